// The messages of the Preferences stand-in (specifiers, list pages, setup
// containers and the Settings application), with their signatures.
// Conventions as in platform/uikit/selectors.h.
//
//   auto specifiers = objc::send(page, sel_loadSpecifiersFromPlistName_target,
//                           std::string("LPHomeView"), page);
//   objc::send(page, sel_setSpecifiers, specifiers);
//   objc::send(page, sel_removeSpecifierID, std::string("PhoneCall"));
//   auto cell = objc::send(page, sel_cachedCellForSpecifierID, std::string("LockAppsID"));
//
// Accessors named by a page definition are found at run time by their
// selector name and have one of two shapes (see getterSelector and
// setterSelector below):
//   ns::Value getter(PSSpecifier* specifier)                   "getLockSettings:"
//   void setter(ns::Value value, PSSpecifier* specifier)       "lockSettings:specifier:"
// A button's action takes nothing ("changePassword") or the specifier
// ("showHelp:").
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/table_selectors.h"

// PSSpecifier
inline constexpr objc::Selector<std::string()> sel_identifier{"identifier"};
inline constexpr objc::Selector<void(std::string)> sel_setIdentifier{"setIdentifier:"};
inline constexpr objc::Selector<void(std::string)> sel_setName{"setName:"};  // name: sel_name
inline constexpr objc::Selector<long()> sel_cellType{"cellType"};
inline constexpr objc::Selector<ns::Value(std::string)> sel_propertyForKey{"propertyForKey:"};
inline constexpr objc::Selector<void(ns::Value, std::string)> sel_setProperty_forKey{
    "setProperty:forKey:"};
inline constexpr objc::Selector<void(long, long, long)> sel_setKeyboardType_autoCaps_autoCorrection{
    "setKeyboardType:autoCaps:autoCorrection:"};

// PSViewController
inline constexpr objc::Selector<objc::id(CGSize)> sel_initForContentSize{"initForContentSize:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_parentController{"parentController"};
inline constexpr objc::Selector<void(objc::id)> sel_setParentController{"setParentController:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_rootController{"rootController"};
inline constexpr objc::Selector<void(objc::id)> sel_setRootController{"setRootController:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_specifier{"specifier"};
inline constexpr objc::Selector<void(objc::id)> sel_setSpecifier{"setSpecifier:"};
// The device path of the bundle the page's resources come from ("" when none).
inline constexpr objc::Selector<std::string()> sel_bundle{"bundle"};
inline constexpr objc::Selector<void(objc::id, bool)> sel_pushController_animate{
    "pushController:animate:"};

// PSListController
inline constexpr objc::Selector<ns::Array()> sel_specifiers{"specifiers"};
inline constexpr objc::Selector<void(ns::Array)> sel_setSpecifiers{"setSpecifiers:"};
inline constexpr objc::Selector<ns::Array(std::string, objc::id)>
    sel_loadSpecifiersFromPlistName_target{"loadSpecifiersFromPlistName:target:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)> sel_specifierForID{
    "specifierForID:"};
inline constexpr objc::Selector<void(std::string)> sel_removeSpecifierID{"removeSpecifierID:"};
inline constexpr objc::Selector<void(std::string, bool)> sel_removeSpecifierID_animated{
    "removeSpecifierID:animated:"};
inline constexpr objc::Selector<void(objc::id)> sel_removeSpecifier{"removeSpecifier:"};
inline constexpr objc::Selector<void(objc::id, std::string)> sel_insertSpecifier_afterSpecifierID{
    "insertSpecifier:afterSpecifierID:"};
inline constexpr objc::Selector<void(objc::id)> sel_reloadSpecifier{"reloadSpecifier:"};
inline constexpr objc::Selector<void(std::string)> sel_reloadSpecifierID{"reloadSpecifierID:"};
inline constexpr objc::Selector<void()> sel_reloadSpecifiers{"reloadSpecifiers"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(objc::id)> sel_cachedCellForSpecifier{
    "cachedCellForSpecifier:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)> sel_cachedCellForSpecifierID{
    "cachedCellForSpecifierID:"};
inline constexpr objc::Selector<ns::Value(objc::id)> sel_readPreferenceValue{
    "readPreferenceValue:"};
inline constexpr objc::Selector<void(ns::Value, objc::id)> sel_setPreferenceValue_specifier{
    "setPreferenceValue:specifier:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_table{"table"};

// PSTableCell
inline constexpr objc::Selector<ns::Value()> sel_value{"value"};
inline constexpr objc::Selector<void(ns::Value)> sel_setValue{"setValue:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_textField{"textField"};
// Sent by a text cell to its specifier's target when the keyboard's return key
// is pressed in its field (the sender: the field). A list page ends editing.
inline constexpr objc::Selector<void(objc::id)> sel__returnKeyPressed{"_returnKeyPressed:"};
inline constexpr objc::Selector<void(objc::id)> sel_refreshCellContentsWithSpecifier{
    "refreshCellContentsWithSpecifier:"};

// PSSetupController
inline constexpr objc::Selector<void(objc::id, long)> sel_navigationBar_buttonClicked{
    "navigationBar:buttonClicked:"};
inline constexpr objc::Selector<void()> sel_dismiss{"dismiss"};

// PreferencesAppController (the Settings application; its root navigation
// controller: sel_rootController)
inline constexpr objc::Selector<void()> sel__clearSavedPositionURL{"_clearSavedPositionURL"};
inline constexpr objc::Selector<void(bool)> sel_popToRootOfSettingsSelectGeneral{
    "popToRootOfSettingsSelectGeneral:"};
// PSRootController: the list of every setting; PrefsListController: forgets
// the pages it opened, and shows General.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_rootListController{
    "rootListController"};
inline constexpr objc::Selector<void()> sel_clearCache{"clearCache"};
inline constexpr objc::Selector<void()> sel_selectGeneralCategory{"selectGeneralCategory"};

namespace ps {

// The selector of a getter or setter named in a page definition.
inline objc::Selector<ns::Value(objc::id)> getterSelector(const std::string& name) {
  return {name.c_str()};
}
inline objc::Selector<void(ns::Value, objc::id)> setterSelector(const std::string& name) {
  return {name.c_str()};
}

}  // namespace ps
