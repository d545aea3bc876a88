#include "store/paths.h"

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"

namespace store {

std::string settingsFilePath(SettingsPath form) {
  const std::string& home = ns::ProcessInfo::homeDirectory();
  if (form == SettingsPath::Absolute ||
      (form == SettingsPath::HomeWhenMobile && home != path::kMobileHome)) {
    return path::kSettingsFile;
  }
  return ns::fs::join(ns::fs::join(ns::fs::join(home, "Library"), "Preferences"),
                      path::kSettingsFileName);
}

}  // namespace store
