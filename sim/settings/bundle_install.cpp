/*
 * Installs the preference bundles listed at build time into the simulated device. Each bundle's
 * resources, images and executable go under its bundle folder, its Settings entry and its
 * package's other files go to their device paths, all through installFile.
 * installPreferenceBundles walks the list and installs only those bundles whose executable exists
 * in the build tree.
 */
#include "sim/settings/bundle_install.h"

#include <system_error>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "sim/simulator/device_layout.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

namespace stdfs = std::filesystem;

#ifdef VGP_PICKER_RESOURCES
// The application pickers' artwork, shared by the panels.
stdfs::path pickerFile(const char* name) { return stdfs::path(VGP_PICKER_RESOURCES) / name; }
#endif

// Built once, on the first call. It is empty when VGP_PHONE_PANEL_EXECUTABLE is not defined, and
// then installPreferenceBundles does nothing.
const std::vector<PreferenceBundleInstall>& builtBundles() {
  static const std::vector<PreferenceBundleInstall> bundles = {
#ifdef VGP_PHONE_PANEL_EXECUTABLE
      {"VellgardProSettings8",
       VGP_PHONE_PANEL_EXECUTABLE,
       VGP_PHONE_PANEL_RESOURCES,
       VGP_PHONE_PANEL_ENTRY,
       {pickerFile("VellgardLock2.png"), pickerFile("VellgardPassword.png"),
        pickerFile("VellgardWarning.png"), pickerFile("FolderBackground.png")},
       {{pickerFile("SavedWallpaperDefault.png"),
         "/Library/Application Support/VellgardPro/SavedWallpaperDefault.png"}}},
#endif
  };
  return bundles;
}

}  // namespace

void installPreferenceBundle(const PreferenceBundleInstall& bundle) {
  const std::string folder = "/System/Library/PreferenceBundles/" + bundle.name + ".bundle";
  std::error_code ec;
  for (const auto& file : stdfs::directory_iterator(bundle.resources, ec))
    if (file.is_regular_file(ec))
      installFile(file.path(), folder + "/" + file.path().filename().string());
  // The iteration and each is_regular_file test share ec, so an unreadable resources folder, which
  // ends the loop at once, throws here.
  if (ec) throw SimError("cannot read the resources " + bundle.resources.string());
  for (const stdfs::path& image : bundle.images)
    installFile(image, folder + "/" + image.filename().string());
  installFile(bundle.builtFile, folder + "/" + bundle.name);
  installFile(bundle.settingsEntry,
              "/Library/PreferenceLoader/Preferences/" + bundle.name + ".plist");
  for (const auto& file : bundle.deviceFiles) installFile(file.from, file.devicePath);
}

void installPreferenceBundles() {
  std::error_code ec;
  // With an error code, a missing executable gives false instead of throwing, so that bundle is
  // skipped.
  for (const PreferenceBundleInstall& bundle : builtBundles())
    if (stdfs::is_regular_file(bundle.builtFile, ec)) installPreferenceBundle(bundle);
}

}  // namespace sim
