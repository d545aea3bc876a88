// Where the store's files live on the device, and which form of the settings
// file's path an operation uses.
//
//   std::string file = store::settingsFilePath(store::SettingsPath::HomeWhenMobile);
#pragma once

#include <string>

namespace store {

namespace path {
inline constexpr char kSettingsFile[] =
    "/var/mobile/Library/Preferences/com.vexa.vellgardpro.ios8.plist";
inline constexpr char kPreferencesFolder[] = "/var/mobile/Library/Preferences";
inline constexpr char kSettingsFileName[] = "com.vexa.vellgardpro.ios8.plist";
inline constexpr char kEnableMarker[] = "/var/mobile/Library/Preferences/VellgardDylibEnabled";
inline constexpr char kTempKillFile[] = "/var/mobile/Library/Preferences/VGPTempFile.plist";
inline constexpr char kMobileHome[] = "/var/mobile";
// The outside inventory component's data folder and the inventory it writes there.
inline constexpr char kInventoryFolder[] = "/var/mobile/Library/Rostrix";
inline constexpr char kInventoryFile[] = "/var/mobile/Library/Rostrix/com.vexa.rostrix.plist";
}  // namespace path

enum class SettingsPath {
  Absolute,        // path::kSettingsFile
  HomeRelative,    // <home>/Library/Preferences/<file name>
  HomeWhenMobile,  // home-relative when the home is exactly "/var/mobile", else absolute
};

// The device path of the settings file for `form`, with this process's home.
std::string settingsFilePath(SettingsPath form);

}  // namespace store
