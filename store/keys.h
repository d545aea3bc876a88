// Names of the settings keys and of the keys inside their entries. Every
// reader and writer spells a key through these constants.
//
//   store::ModuleSettingsFile::getObjectWithKey(store::key::kDelayLock, true).boolValue();
//   ns::Dictionary entry{{store::key::kBundleID, id}, {store::key::kPassword, pw},
//                        {store::key::kIsFolder, false}};
#pragma once

namespace store::key {

// Settings dictionary.
inline constexpr char kUniversalPassword[] = "UniversalPassword";
inline constexpr char kSafetyWord[] = "SafetyWord";
inline constexpr char kShowNumbers[] = "ShowNumbers";
inline constexpr char kIdentifiers[] = "Identifiers";  // the lock list
inline constexpr char kCustomPasswords[] = "CustomPasswords";
inline constexpr char kHiddenApplications[] = "HiddenApplications";
inline constexpr char kFastLock[] = "FastLock";
inline constexpr char kLockWiggle[] = "LockWiggle";
inline constexpr char kLockAppDelete[] = "LockAppDelete";
inline constexpr char kLockAllFolder[] = "LockAllFolder";
inline constexpr char kLaunchButton[] = "LaunchButton";
inline constexpr char kNoEnterButton[] = "NoEnterButton";
inline constexpr char kDelayLock[] = "DelayLock";
inline constexpr char kHideNotifs[] = "HideNotifs";
inline constexpr char kShowDefaultAppSliderImage[] = "ShowDefaultAppSliderImage";
inline constexpr char kEnableOnPhone[] = "EnableOnPhone";
inline constexpr char kLockSelf[] = "LockSelf";
inline constexpr char kBioScanner[] = "BioScanner";
inline constexpr char kFirstOpened[] = "FirstOpened";
inline constexpr char kVersion[] = "Version";
inline constexpr char kIOS6[] = "iOS6";  // the system version at first run
inline constexpr char kDontShowPasswordDelayBool[] = "DontShowPasswordDelayBool";
inline constexpr char kIconCaches[] = "IconCaches";
inline constexpr char kLaunchThenDeleteAppID[] = "LaunchThenDeleteAppID";
inline constexpr char kTempUnlock[] = "TempUnlock";
inline constexpr char kTempAppCheck[] = "TempAppCheck";
inline constexpr char kFastModeApps[] = "FastModeApps";
inline constexpr char kCustomApps[] = "CustomApps";
inline constexpr char kFirstOpenHideApps[] = "FirstOpenHideApps";

// Lock entry, one element of kIdentifiers.
inline constexpr char kBundleID[] = "BundleID";
inline constexpr char kPassword[] = "Password";
inline constexpr char kIsFolder[] = "IsFolder";

// Temporary kill file.
inline constexpr char kKillApplicationBundleID[] = "KillApplicationBundleID";

}  // namespace store::key
