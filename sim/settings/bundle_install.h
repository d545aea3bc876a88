// The preference bundles a package install puts on the simulated device: the
// built executable as "/System/Library/PreferenceBundles/<Name>.bundle/<Name>",
// the bundle's resources beside it, and its entry in Settings' list in
// "/Library/PreferenceLoader/Preferences/<Name>.plist". The simulator installs
// every built bundle when it makes a device.
//
//   sim::installPreferenceBundles();   // the device root is already set
#pragma once

#include <filesystem>
#include <string>

namespace sim {

struct PreferenceBundleInstall {
  std::string name;                     // "VellgardProSettings8"
  std::filesystem::path builtFile;      // the executable in the build tree
  std::filesystem::path resources;      // a folder whose files go into the bundle
  std::filesystem::path settingsEntry;  // the entry property list
};

// Throws SimError when a built bundle cannot be installed.
void installPreferenceBundle(const PreferenceBundleInstall& bundle);
// Every built bundle; those not built are left out.
void installPreferenceBundles();

}  // namespace sim
