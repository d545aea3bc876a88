// The preference bundles a package install puts on the simulated device: the
// built executable as "/System/Library/PreferenceBundles/<Name>.bundle/<Name>",
// the bundle's resources and extra images beside it, its entry in Settings'
// list in "/Library/PreferenceLoader/Preferences/<Name>.plist", and the other
// files its package places elsewhere on the device (the phone panel's default
// saved wallpaper). The simulator installs every built bundle when it makes a
// device.
//
//   sim::installPreferenceBundles();   // the device root is already set
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct PreferenceBundleInstall {
  std::string name;                           // "VellgardProSettings8"
  std::filesystem::path builtFile;            // the executable in the build tree
  std::filesystem::path resources;            // a folder whose files go into the bundle
  std::filesystem::path settingsEntry;        // the entry property list
  std::vector<std::filesystem::path> images;  // more files that go into the bundle
  struct DeviceFile {
    std::filesystem::path from;
    std::string devicePath;
  };
  std::vector<DeviceFile> deviceFiles;  // files of the package outside the bundle
};

// Throws SimError when a built bundle cannot be installed.
void installPreferenceBundle(const PreferenceBundleInstall& bundle);
// Every built bundle; those not built are left out.
void installPreferenceBundles();

}  // namespace sim
