/*
 * Implements the page that changes either the main password or the safety word; its behaviour is
 * attached as methods to the PasswordSettingsView class inside cls(). Initialization picks the
 * specifier plist and the keyboard from listName. The return key, or "Save" on a numeric keyboard,
 * dispatches to saveNewSafety or saveNewPassword. The password path is deferred: saveNewPassword
 * shows a busy panel and schedules actuallySavePassword, which validates, rewrites the lock
 * entries and the custom password list, then stores the new main password. An answer to a success
 * alert schedules removeController, and the kill-alerts signal closes both success alerts without
 * an answer.
 */
#include "panel/PasswordSettingsView.h"

#include <algorithm>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/bar_button.h"
#include "panel/leave_panel.h"
#include "panel/observe.h"
#include "panel/panel_constants.h"
#include "panel/progress_panel.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/preferences/selectors.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

namespace key = store::key;
using Settings = VellgardProSettingsAppDelegate;
using Self = PasswordSettingsView;

Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

// A listName equal to this selects the safety word plist and save path; any other name gets the
// password plist and the deferred password save.
constexpr char kSafetyWordName[] = "Safety Word";
constexpr char kPasswordSpecifierID[] = "Password";
// The password save runs 0.1 s after the progress panel is shown, on a later pass of the run loop.
constexpr double kSaveDelay = 0.1;
constexpr double kLeaveDelay = 0.1;

// The page's one text cell, row 0 of section 0, while it is on screen.
objc::Ref<objc::Object> textCell(objc::id self) {
  return objc::send(objc::send(self, sel_table), sel_cellForRowAtIndexPath, NSIndexPath{0, 0});
}

std::string typedValue(objc::id self) {
  auto cell = textCell(self);
  // With no cell the result is empty text, so the save checks an empty value instead of failing
  // outright.
  return cell ? objc::send(cell, sel_value).description() : std::string();
}

void endEditing(objc::id self) {
  auto cell = textCell(self);
  if (!cell) return;
  auto field = objc::send(cell, sel_textField);
  if (objc::send(field, sel_isFirstResponder)) objc::send(field, sel_resignFirstResponder);
}

objc::id Page_initForContentSizeAndName(objc::id self, objc::SEL, CGSize size, std::string name) {
  // Sent to self, this reaches the inherited initForContentSize:, because the class adds only
  // initForContentSize:andName:.
  objc::send(self, sel_initForContentSize, size);
  Self* page = asSelf(self);
  page->listName = std::move(name);
  // Registered here and removed in the destructor; the kill-alerts signal then calls killAlerts on
  // this page.
  panel::observe(self, store::inprocess::kVellgardKillAlerts, sel_killAlerts);
  const char* definition =
      page->listName == kSafetyWordName ? panel::kSafetyWordPage : panel::kPasswordPage;
  objc::send(
      self, sel_setSpecifiers,
      objc::send(self, sel_loadSpecifiersFromPlistName_target, std::string(definition), self));
  // Skipped when the loaded plist has no specifier with ID "Password", which leaves the default
  // keyboard and no "Save" button.
  if (auto specifier = objc::send(self, sel_specifierForID, std::string(kPasswordSpecifierID))) {
    // When kShowNumbers has never been stored, the default true gives the number pad.
    const bool numeric = Settings::getObjectWithKey(key::kShowNumbers, true).boolValue();
    objc::send(specifier, sel_setKeyboardType_autoCaps_autoCorrection,
               numeric ? UIKeyboardTypeNumberPad : UIKeyboardTypeASCIICapable,
               UITextAutocapitalizationTypeNone, UITextAutocorrectionTypeDefault);
    // Reloading the specifier makes its cell pick up the new keyboard settings.
    objc::send(self, sel_reloadSpecifier, specifier.get());
    // The number pad has no return key: "Save" does what return does, so a
    // numeric password can be changed at all.
    if (numeric)
      objc::send(
          objc::send(self, sel_navigationItem), sel_setRightBarButtonItem,
          panel::barButton("Save", UIBarButtonItemStyleDone, self, sel__returnKeyPressed.name)
              .get());
  }
  return self;
}

// For example, listName "Safety Word" gives "Change Safety Word".
std::string Page_navigationTitle(objc::id self, objc::SEL) {
  return "Change " + asSelf(self)->listName;
}

void Page_viewWillAppear(objc::id self, objc::SEL cmd, bool animated) {
  // This class replaces viewWillAppear:, so the PSListController implementation is looked up and
  // called directly. The title is set afterwards, so it wins over anything the base sets.
  PSListController::cls()->lookup(sel_viewWillAppear)(self, cmd, animated);
  objc::send(objc::send(self, sel_navigationItem), sel_setTitle,
             objc::send(self, sel_navigationTitle));
}

void Page_viewDidAppear(objc::id self, objc::SEL, bool) {
  // Focusing the field opens the keyboard as soon as the page is shown; if row 0 is not on screen,
  // nothing happens.
  if (auto cell = textCell(self))
    objc::send(objc::send(cell, sel_textField), sel_becomeFirstResponder);
}

void Page_returnKeyPressed(objc::id self, objc::SEL, objc::id) {
  objc::send(self,
             asSelf(self)->listName == kSafetyWordName ? sel_saveNewSafety : sel_saveNewPassword);
}

void Page_saveNewSafety(objc::id self, objc::SEL) {
  // Unlike the password, the safety word is checked and saved at once, with no progress panel or
  // delay.
  const std::string word = typedValue(self);
  if (!Settings::secretLengthAllowed(word)) {
    objc::send(self, sel_errorAlert_withTitle,
               std::string("Your safety word must be between 2 and 15 characters."),
               std::string("Safety Word Error"));
    return;
  }
  // If the save returns false, the method stops here and shows no success alert.
  if (!Settings::saveOrTellUser(self, {{key::kSafetyWord, word}})) return;
  Self* page = asSelf(self);
  // With the page as delegate, the answer reaches alertViewClicked, which leaves the page.
  page->suc = CustomPassAlertViewSettings::make("Success", "Safety Word Successfully Changed", self,
                                                {"Dismiss"});
  objc::send(page->suc, sel_show);
}

// A second return press while a save is pending adds nothing: the one save
// reads the field when it runs.
void Page_saveNewPassword(objc::id self, objc::SEL) {
  endEditing(self);
  Self* page = asSelf(self);
  if (page->loadHud) return;
  page->loadHud = panel::showPageProgressPanel(objc::send(self, sel_view).get(), CGSize{200, 160},
                                               "Saving Information...");
  // The save reads the field only when this fires, so a value typed until then is still included.
  ns::performSelectorAfterDelay(self, sel_actuallySavePassword, kSaveDelay);
}

void Page_actuallySavePassword(objc::id self, objc::SEL) {
  const std::string password = typedValue(self);
  if (!Settings::secretLengthAllowed(password)) {
    objc::send(self, sel_errorAlert_withTitle,
               std::string("Your password must be between 2 and 15 characters."),
               std::string("Password Error"));
    // Both exits remove the progress panel: this one after the length error, the other at the end.
    objc::send(self, sel_killLoadHud);
    return;
  }
  // The lists must be rewritten before the new main password is stored, because
  // deleteOldPasswordAddNew reads the old one back from the store to find the entries to change.
  // Done the other way round, it would find the new password as the old one.
  objc::send(self, sel_deleteOldPasswordAddNew, password);
  // This is a second, separate save: the lists may already be written when this one fails, and
  // then no success alert is shown.
  if (Settings::saveOrTellUser(self, {{key::kUniversalPassword, password}})) {
    Self* page = asSelf(self);
    page->suca = CustomPassAlertViewSettings::make("Success!", "Password Successfully Changed",
                                                   self, {"Dismiss"});
    objc::send(page->suca, sel_show);
  }
  objc::send(self, sel_killLoadHud);
}

// Entries of the old main password follow it; custom passwords stay, and the
// new main password goes last in the password list. With no main password
// stored, no entry or list element is taken for it.
void Page_deleteOldPasswordAddNew(objc::id self, objc::SEL, std::string password) {
  // Example: the old main password is "1234", the entries are [{Password "1234"}, {Password "99"}]
  // and the list is ["99","1234"]. A new "5555" gives the entries [{Password "5555"}, {Password
  // "99"}] and the list ["99","5555"].
  const ns::Value old = Settings::getObjectWithKey(key::kUniversalPassword, false);
  const bool hasOld = !old.isNone();
  ns::Value locks = Settings::getObjectWithKey(key::kIdentifiers, false);
  // Entries are changed in place inside locks, which is written back below only if it is an array.
  if (ns::Array* entries = locks.mutableArray())
    for (ns::Value& entry : *entries)
      if (hasOld && entry.isDictionary() &&
          entry[key::kPassword].description() == old.description())
        (*entry.mutableDictionary())[key::kPassword] = password;
  ns::Value listed = Settings::getObjectWithKey(key::kCustomPasswords, false);
  // With no stored list, the list written is just the new password.
  ns::Array passwords = listed.array() ? *listed.array() : ns::Array();
  if (hasOld)
    std::erase_if(passwords,
                  [&](const ns::Value& p) { return p.description() == old.description(); });
  // If the new password is already in the list as a custom password, it is now listed twice; the
  // custom page shows one section for it.
  passwords.emplace_back(password);
  ns::Dictionary changes{{key::kCustomPasswords, passwords}};
  // Identifiers are written only when they were stored as an array; otherwise only the password
  // list changes.
  if (locks.isArray()) changes[key::kIdentifiers] = locks;
  Settings::saveOrTellUser(self, changes);
}

void Page_alertViewClicked(objc::id self, objc::SEL, objc::id alert, long index) {
  // An alert closed with kDismissWithoutAnswer, as killAlerts and the code below do, never leaves
  // the page.
  if (index == panel::kDismissWithoutAnswer) return;
  endEditing(self);
  // Removal is scheduled before the alert is dismissed, and it runs after kLeaveDelay.
  ns::performSelectorAfterDelay(self, sel_removeController, kLeaveDelay);
  objc::send(alert, sel_dismissWithClickedButtonIndex_animated, panel::kDismissWithoutAnswer, true);
}

// Only while this page is on top: a late second answer never pops the page
// under it. A tablet leaves the whole panel.
void Page_removeController(objc::id self, objc::SEL) {
  auto root = objc::send(self, sel_rootController);
  if (objc::send(root, sel_topViewController).get() != self) return;
  if constexpr (panel::build::kLeavesPanel)
    panel::leaveWholePanel();
  else
    objc::send(root, sel_popViewControllerAnimated, true);
}

void Page_killAlerts(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // Both alerts are closed without animation and without an answer, so neither one leaves the
  // page.
  for (UIAlertView* alert : {page->suc.get(), page->suca.get()})
    objc::send(alert, sel_dismissWithClickedButtonIndex_animated, panel::kDismissWithoutAnswer,
               false);
}

void Page_killLoadHud(objc::id self, objc::SEL) {
  panel::removeProgressPanel(asSelf(self)->loadHud);
}

}  // namespace

PasswordSettingsView::~PasswordSettingsView() {
  // Removes the kill-alerts observer that was registered in initForContentSize:andName:.
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

objc::Class* PasswordSettingsView::cls() {
  static objc::Class* c = objc::defineClass<PasswordSettingsView>(
      "PasswordSettingsView", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize_andName, &Page_initForContentSizeAndName);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_viewWillAppear, &Page_viewWillAppear);
        k->addMethod(sel_viewDidAppear, &Page_viewDidAppear);
        k->addMethod(sel__returnKeyPressed, &Page_returnKeyPressed);
        k->addMethod(sel_saveNewSafety, &Page_saveNewSafety);
        k->addMethod(sel_saveNewPassword, &Page_saveNewPassword);
        k->addMethod(sel_actuallySavePassword, &Page_actuallySavePassword);
        k->addMethod(sel_deleteOldPasswordAddNew, &Page_deleteOldPasswordAddNew);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Page_alertViewClicked);
        k->addMethod(sel_removeController, &Page_removeController);
        k->addMethod(sel_killAlerts, &Page_killAlerts);
        k->addMethod(sel_killLoadHud, &Page_killLoadHud);
        // Pages share the one alert method, which ignores its receiver.
        k->addMethod(sel_errorAlert_withTitle, &CustomPassAlertViewSettings::errorAlertWithTitle);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPasswordSettingsViewRegistered =
    PasswordSettingsView::cls();
