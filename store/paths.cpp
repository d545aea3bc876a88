/*
 * Resolves the settings file's device path for each SettingsPath form from this process's home
 * directory.
 */
#include "store/paths.h"

#include <string_view>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"

namespace store {
namespace {
constexpr char kHomeRelativeSettingsFile[] = "Library/Preferences/com.vexa.vellgardpro.ios8.plist";
// Keeps both path forms naming the same file.
static_assert(std::string_view(kHomeRelativeSettingsFile).ends_with(path::kSettingsFileName));
}  // namespace

std::string settingsFilePath(SettingsPath form) {
  const std::string& home = ns::ProcessInfo::homeDirectory();
  // Example: home "/private/var/mobile" with HomeWhenMobile is not exactly kMobileHome, so the
  // absolute path is returned.
  if (form == SettingsPath::Absolute ||
      (form == SettingsPath::HomeWhenMobile && home != path::kMobileHome)) {
    return path::kSettingsFile;
  }
  return ns::fs::join(home, kHomeRelativeSettingsFile);
}

}  // namespace store
