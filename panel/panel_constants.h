// Files, texts and numbers the settings panel's pages share.
#pragma once

namespace panel {

inline constexpr char kVersion[] = "1.0";
inline constexpr char kBundlePath[] =
    "/System/Library/PreferenceBundles/VellgardProSettings8.bundle";

// The outside inventory component must be installed; the older edition must not.
inline constexpr char kInventoryComponentFile[] =
    "/Library/MobileSubstrate/DynamicLibraries/Rostrix.dylib";
inline constexpr char kOlderEditionFile[] =
    "/Library/MobileSubstrate/DynamicLibraries/VellgardLite.dylib";

// Page definitions of the bundle.
inline constexpr char kStartPage[] = "LPStartView";
inline constexpr char kHomePage[] = "LPHomeView";
inline constexpr char kSetupPage[] = "LPSetupView";
inline constexpr char kSettingsPage[] = "LPSettingsView";
inline constexpr char kPasswordPage[] = "LPPasswordView";
inline constexpr char kSafetyWordPage[] = "LPSafetyView";

// Specifier identifiers the code relies on.
inline constexpr char kSetupID[] = "Setup";
inline constexpr char kTitleID[] = "Title";
inline constexpr char kEmailID[] = "Email";
inline constexpr char kLockAppsID[] = "LockAppsID";
inline constexpr char kHideAppsID[] = "HideAppsID";
inline constexpr char kPhoneCallID[] = "PhoneCall";
inline constexpr char kBioSwitchID[] = "BioSwitchID";
inline constexpr char kBioInfoID[] = "BioInfoID";
inline constexpr char kPasswordID[] = "PasswordID";
inline constexpr char kConfirmPasswordID[] = "ConfirmPasswordID";

// Tags of the count badges on the "LockAppsID" and "HideAppsID" cells.
inline constexpr long kLockedBadgeTag = 1264;
inline constexpr long kHiddenBadgeTag = 1928;

// The button index of a dismissal that answers nothing.
inline constexpr long kDismissWithoutAnswer = 5;

// The tags of the password check (enterPassword:) before each sensitive action.
inline constexpr long kChangeSafetyWordTag = 64;
inline constexpr long kChangePasswordTag = 73;
inline constexpr long kResetDefaultsTag = 01636;  // 926, an octal literal
// The reset warning's tag, told apart from the password checks.
inline constexpr long kResetWarningTag = 7;

// Passwords and safety words are 2 to 15 characters (UTF-16 units).
inline constexpr unsigned long kMinSecretLength = 2;
inline constexpr unsigned long kMaxSecretLength = 15;

}  // namespace panel
