// The messages of the settings panel's own classes, with their signatures.
// The panel sends these through objc::send (never a C++ call), so a class of
// a later page or a hook sees every call.
//
//   objc::send(VellgardProSettingsAppDelegate::cls(), sel_popAllControllers);
//   objc::send(page, sel_errorAlert_withTitle, std::string("Your password is incorrect."),
//              std::string("Password Error"));
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"

// VellgardProSettingsAppDelegate: class operations.
inline constexpr objc::Selector<void()> sel_popAllControllers{"popAllControllers"};
// This is sent to the class object, not to an instance: Grid_startRunningTable looks the class up
// by name and sends it to ask for a refresh of the inventory.
inline constexpr objc::Selector<void()> sel_delayLoad{"delayLoad"};

// VellgardProSettingsAppDelegate: start-up, pages and badges.
inline constexpr objc::Selector<std::string()> sel_navigationTitle{"navigationTitle"};
// This is a different message from delayLoad above, despite the near-identical name; each class
// answers only the one registered on it.
inline constexpr objc::Selector<void()> sel_delayLoading{"delayLoading"};
inline constexpr objc::Selector<void()> sel_reloadAllCellLabels{"reloadAllCellLabels"};
// The type argument of each Selector is the message's signature, the return type followed by one
// argument per colon in the name; this one has no colon, so it takes no arguments.
inline constexpr objc::Selector<void()> sel_prepareToReloadCellLabels{"prepareToReloadCellLabels"};
inline constexpr objc::Selector<void()> sel_removePhoneCell{"removePhoneCell"};
inline constexpr objc::Selector<void()> sel_showResetToDefaultsAlert{"showResetToDefaultsAlert"};
inline constexpr objc::Selector<void()> sel_passwordCorrectResetDefaults{
    "passwordCorrectResetDefaults"};
inline constexpr objc::Selector<void()> sel_killAlerts{"killAlerts"};
// The message comes first and the title second, the reverse of UIAlertView's initialiser; the
// picker pages' errorAlertWithTitle reorders them.
inline constexpr objc::Selector<void(std::string, std::string)> sel_errorAlert_withTitle{
    "errorAlert:withTitle:"};

// VellgardProSettingsAppDelegate: the tablet build's root page.
inline constexpr objc::Selector<void()> sel_firstMainSettingsLoad{"firstMainSettingsLoad"};
// One colon gives one argument, an object id.
inline constexpr objc::Selector<void(objc::id)> sel_handleKeyboardWillHide{
    "handleKeyboardWillHide:"};
inline constexpr objc::Selector<void()> sel_finalCheckToPop{"finalCheckToPop"};

// VellgardProSettingsAppDelegate: the password gate, checks and Touch ID.
inline constexpr objc::Selector<void()> sel_setupDefaultImage{"setupDefaultImage"};
inline constexpr objc::Selector<void()> sel_showLockScreen{"showLockScreen"};
// The single argument of enterPassword: is a long.
inline constexpr objc::Selector<void(long)> sel_enterPassword{"enterPassword:"};
inline constexpr objc::Selector<void()> sel_changePassword{"changePassword"};
inline constexpr objc::Selector<void()> sel_changeSafetyWord{"changeSafetyWord"};
// forgotPassword and forgotPass, further down, are separate messages and cannot stand in for each
// other.
inline constexpr objc::Selector<void()> sel_forgotPassword{"forgotPassword"};
inline constexpr objc::Selector<void(std::string)> sel_pushNextController{"pushNextController:"};
inline constexpr objc::Selector<void()> sel_saveAndRemoveBioCell{"saveAndRemoveBioCell"};
// The bool return comes straight back from objc::send, with no object to unwrap.
inline constexpr objc::Selector<bool()> sel_isBioAvailable{"isBioAvailable"};
// The platform arrives as a std::string rather than an object.
inline constexpr objc::Selector<std::string()> sel_getPlatform{"getPlatform"};
inline constexpr objc::Selector<void()> sel_bioCheckSuccess{"bioCheckSuccess"};
inline constexpr objc::Selector<void()> sel_bioCheckFailed{"bioCheckFailed"};
inline constexpr objc::Selector<void()> sel_bioFingerPrintSuccess{"bioFingerPrintSuccess"};
inline constexpr objc::Selector<void()> sel_animateToRemoveDefault{"animateToRemoveDefault"};
inline constexpr objc::Selector<void()> sel_forgotPass{"forgotPass"};
inline constexpr objc::Selector<void()> sel_showPassword{"showPassword"};
// popThisController, removeController and the class-level popAllControllers are three distinct
// messages.
inline constexpr objc::Selector<void()> sel_popThisController{"popThisController"};
inline constexpr objc::Selector<void()> sel_showChangePasswordType{"showChangePasswordType"};
inline constexpr objc::Selector<void()> sel_changePasswordToOpposite{"changePasswordToOpposite"};
inline constexpr objc::Selector<void()> sel_setPreferenceBack{"setPreferenceBack"};
// The new password travels as the one string argument.
inline constexpr objc::Selector<void(std::string)> sel_deleteOldPasswordAddNew{
    "deleteOldPasswordAddNew:"};

// PasswordSettingsView (the password and safety-word pages).
inline constexpr objc::Selector<objc::id(CGSize, std::string)> sel_initForContentSize_andName{
    "initForContentSize:andName:"};
inline constexpr objc::Selector<void()> sel_saveNewSafety{"saveNewSafety"};
inline constexpr objc::Selector<void()> sel_saveNewPassword{"saveNewPassword"};
inline constexpr objc::Selector<void()> sel_actuallySavePassword{"actuallySavePassword"};
inline constexpr objc::Selector<void()> sel_removeController{"removeController"};

// Accessors named by the page definitions: getter(specifier) and
// setter(value, specifier).
using PanelGetter = objc::Selector<ns::Value(objc::id)>;
using PanelSetter = objc::Selector<void(ns::Value, objc::id)>;
inline constexpr PanelGetter sel_getDylibSettings{"getDylibSettings:"};
// Setter names do not mirror their getters' names (getDylibSettings: pairs with
// vellgardDylib:specifier:), so the pairs are read by their position in this list.
inline constexpr PanelSetter sel_vellgardDylib_specifier{"vellgardDylib:specifier:"};
inline constexpr PanelGetter sel_getLockSettings{"getLockSettings:"};
inline constexpr PanelSetter sel_lockSettings_specifier{"lockSettings:specifier:"};
inline constexpr PanelGetter sel_getFastSettings{"getFastSettings:"};
inline constexpr PanelSetter sel_vellgardFast_specifier{"vellgardFast:specifier:"};
inline constexpr PanelGetter sel_getPhoneStatus{"getPhoneStatus:"};
inline constexpr PanelSetter sel_phoneStatus_specifier{"phoneStatus:specifier:"};
inline constexpr PanelGetter sel_getPasswordType{"getPasswordType:"};
inline constexpr PanelSetter sel_setPasswordType_specifier{"setPasswordType:specifier:"};
inline constexpr PanelGetter sel_getBioStatus{"getBioStatus:"};
inline constexpr PanelSetter sel_setBioStatus_specifier{"setBioStatus:specifier:"};
inline constexpr PanelGetter sel_getSettingsStatus{"getSettingsStatus:"};
inline constexpr PanelSetter sel_willSetSettings_specifier{"willSetSettings:specifier:"};

// VellgardCustomSetupController
inline constexpr objc::Selector<void()> sel_turnKeyboard{"turnKeyboard"};
inline constexpr objc::Selector<void(bool)> sel_turnToNumeric{"turnToNumeric:"};
inline constexpr objc::Selector<void()> sel_saveInformation{"saveInformation"};
// The strings come back together as one ns::Dictionary.
inline constexpr objc::Selector<ns::Dictionary()> sel_grabStrings{"grabStrings"};
inline constexpr objc::Selector<void()> sel_actuallySaveData{"actuallySaveData"};
inline constexpr objc::Selector<void()> sel_killLoadHud{"killLoadHud"};
inline constexpr objc::Selector<void()> sel_doneWithPage{"doneWithPage"};

// VellgardPasswordCustom (sel_showLockScreen, sel_saveInformation,
// sel_actuallySaveData and sel_doneWithPage as above). The optional marker is
// a string or none.
inline constexpr objc::Selector<void(ns::Value)> sel_loadHud{"loadHud:"};
inline constexpr objc::Selector<void(ns::Value)> sel_loadAppsAndPassForTable{
    "loadAppsAndPassForTable:"};
// The argument and the result are both ns::Array values.
inline constexpr objc::Selector<ns::Array(ns::Array)> sel_reverseArray{"reverseArray:"};
// The result is a general ns::Value, not a dictionary, so a caller checks what it holds before
// using it.
inline constexpr objc::Selector<ns::Value(std::string)> sel_getAppDataFromID{"getAppDataFromID:"};
inline constexpr objc::Selector<void()> sel_addNewPassword{"addNewPassword"};
inline constexpr objc::Selector<void()> sel_checkForBlanks{"checkForBlanks"};
// killSaveHud and the setup controller's killLoadHud are separate messages registered on different
// classes.
inline constexpr objc::Selector<void()> sel_killSaveHud{"killSaveHud"};
