/*
 * Implements the first-time setup page as methods attached in cls(). Initialization loads the
 * setup plist and adds "Save" and "Cancel". Half a second later it switches both password fields
 * to the number pad and sets the title. The type control reads through getPasswordType and writes
 * through setPasswordType, which retypes both password fields. saveInformation ends editing, shows
 * a progress panel and schedules actuallySaveData 0.1 s later. That step has grabStrings collect
 * the three fields plus the type, and checkAndSave validates them, writes three keys and closes
 * the page only when the save succeeds.
 */
#include "panel/VellgardCustomSetupController.h"

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/bar_button.h"
#include "panel/panel_build.h"
#include "panel/panel_constants.h"
#include "panel/progress_panel.h"
#include "panel/setup_container.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

using Self = VellgardCustomSetupController;

Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

// Rows of section 1.
constexpr long kDetailsSection = 1;
constexpr long kSafetyWordRow = 0;
constexpr long kPasswordRow = 1;
constexpr long kConfirmRow = 2;

// What grabStrings hands to the save step.
constexpr char kPassword[] = "Password";
constexpr char kConfirmPassword[] = "ConfirmPassword";
constexpr char kSafetyWord[] = "SafetyWord";
constexpr char kShowNumber[] = "ShowNumber";

// The text cell of a row of section 1, when it is on screen.
objc::Ref<objc::Object> textCell(objc::id self, long row) {
  auto table = objc::send(self, sel_table);
  // Null when the row is off screen, which every helper below treats as "no field".
  return objc::send(table, sel_cellForRowAtIndexPath, NSIndexPath{kDetailsSection, row});
}

objc::Ref<objc::Object> fieldOf(const objc::Ref<objc::Object>& cell) {
  // A null cell gives a null field, so isEditing reports false for rows that are not on screen.
  return cell ? objc::send(cell, sel_textField) : nullptr;
}

bool isEditing(const objc::Ref<objc::Object>& cell) {
  auto field = fieldOf(cell);
  return field && objc::send(field, sel_isFirstResponder);
}

void endEditing(const objc::Ref<objc::Object>& cell) {
  objc::send(fieldOf(cell), sel_resignFirstResponder);
}

objc::id Setup_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The class replaces initForContentSize:, so PSListController's version is looked up and called
  // directly; sending the message to self would run this method again.
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  objc::send(self, sel_setSpecifiers,
             objc::send(self, sel_loadSpecifiersFromPlistName_target,
                        std::string(panel::kSetupPage), self));
  panel::addSaveAndLeaveButtons(self, "Cancel");
  // The type starts as numeric, matching the "1" that getPasswordType always reports.
  asSelf(self)->IsNumber = true;
  // The block holds a strong reference, which keeps the page alive until turnKeyboard runs.
  objc::Ref<objc::Object> page(self);
  ns::RunLoop::main().schedule(0.5, [page] { objc::send(page, sel_turnKeyboard); });
  return self;
}

std::string Setup_navigationTitle(objc::id, objc::SEL) { return "Setup Vellgard"; }

void Setup_turnKeyboard(objc::id self, objc::SEL) {
  // Forces the numeric type, so IsNumber and both keyboards agree with the control's "1".
  objc::send(self, sel_turnToNumeric, true);
  objc::send(objc::send(self, sel_navigationItem), sel_setTitle,
             objc::send(self, sel_navigationTitle));
}

// This always answers "1", even after the owner picks text; IsNumber, not this getter, holds the
// choice that is saved.
ns::Value Setup_getPasswordType(objc::id, objc::SEL, objc::id) { return "1"; }
void Setup_setPasswordType(objc::id self, objc::SEL, ns::Value value, objc::id) {
  objc::send(self, sel_turnToNumeric, value.boolValue());
}

void Setup_turnToNumeric(objc::id self, objc::SEL, bool numeric) {
  asSelf(self)->IsNumber = numeric;
  auto password = textCell(self, kPasswordRow);
  auto confirm = textCell(self, kConfirmRow);
  // Focus is dropped only when both password cells are on screen. Confirm is checked first, so at
  // most one field is resigned.
  if (password && confirm) {
    if (isEditing(confirm))
      endEditing(confirm);
    else if (isEditing(password))
      endEditing(password);
  }
  const long keyboard = numeric ? UIKeyboardTypeNumberPad : UIKeyboardTypeASCIICapable;
  for (const char* id : {panel::kPasswordID, panel::kConfirmPasswordID}) {
    auto specifier = objc::send(self, sel_specifierForID, std::string(id));
    objc::send(specifier, sel_setKeyboardType_autoCaps_autoCorrection, keyboard,
               UITextAutocapitalizationTypeNone, UITextAutocorrectionTypeDefault);
    // Reloading each specifier makes its cell use the new keyboard type.
    objc::send(self, sel_reloadSpecifier, specifier.get());
  }
}

void Setup_saveInformation(objc::id self, objc::SEL) {
  // Focus is searched for in the order password, confirm, safety word, and the loop stops at the
  // first field that is editing.
  for (long row : {kPasswordRow, kConfirmRow, kSafetyWordRow}) {
    auto cell = textCell(self, row);
    if (isEditing(cell)) {
      endEditing(cell);
      break;
    }
  }
  Self* page = asSelf(self);
  // A panel that is already showing is reused, so repeated presses add no second panel.
  if (!page->loadHud) {
    auto view = objc::send(self, sel_view);
    // A tablet's panel has its place fixed; a phone's is centred.
    if constexpr (panel::build::kFixedLayout)
      page->loadHud =
          panel::showProgressPanel(view.get(), CGRect{160, 230, 200, 160}, "Saving Information...");
    else
      page->loadHud =
          panel::showProgressPanel(view.get(), CGSize{200, 160}, "Saving Information...");
  }
  // The strong capture keeps the page alive until actuallySaveData runs.
  objc::Ref<objc::Object> keep(self);
  ns::RunLoop::main().schedule(0.1, [keep] { objc::send(keep, sel_actuallySaveData); });
}

ns::Dictionary Setup_grabStrings(objc::id self, objc::SEL) {
  ns::Dictionary record;
  auto take = [&](long row, const char* key) {
    auto cell = textCell(self, row);
    if (!cell) return;
    ns::Value value = objc::send(cell, sel_value);
    // A missing cell or a None value leaves its key out, which makes the record smaller than four
    // entries.
    if (!value.isNone()) record[key] = std::move(value);
  };
  take(kPasswordRow, kPassword);
  take(kConfirmRow, kConfirmPassword);
  take(kSafetyWordRow, kSafetyWord);
  // ShowNumber is always present, so the record has four entries only when all three rows gave a
  // value. For example, a safety word row scrolled off screen gives three entries, and the save is
  // refused as missing.
  record[kShowNumber] = asSelf(self)->IsNumber;
  return record;
}

void refuse(objc::id self, const char* message, const char* title) {
  objc::send(self, sel_errorAlert_withTitle, std::string(message), std::string(title));
}

void checkAndSave(objc::id self) {
  const ns::Dictionary record = objc::send(self, sel_grabStrings);
  if (record.size() != 4) {
    refuse(self, "You must fill out all of the text fields.", "Missing Error");
    return;
  }
  const std::string password = record.at(kPassword).description();
  const std::string confirm = record.at(kConfirmPassword).description();
  const std::string safetyWord = record.at(kSafetyWord).description();
  // The checks run in a fixed order: the safety word's length, then the password's length, then
  // the match. For example, password "1" with confirm "2" gets the length error, not the mismatch
  // error.
  if (!VellgardProSettingsAppDelegate::secretLengthAllowed(safetyWord)) {
    refuse(self, "Your safety word must be between 2 and 15 characters.", "Safety Word Error");
    return;
  }
  if (!VellgardProSettingsAppDelegate::secretLengthAllowed(password)) {
    refuse(self, "Your password must be between 2 and 15 characters.", "Password Error");
    return;
  }
  if (password != confirm) {
    refuse(self, "Your passwords do not match up, please re-enter them both.", "Password Error");
    return;
  }
  // The safety word, the main password and the type are written in one save.
  const bool saved = VellgardProSettingsAppDelegate::saveOrTellUser(
      self, {{store::key::kSafetyWord, safetyWord},
             {store::key::kUniversalPassword, password},
             {store::key::kShowNumbers, asSelf(self)->IsNumber}});
  if (!saved) return;
  // Only tablet builds post the load-main-settings signal, and it is posted before the page
  // closes.
  if constexpr (panel::build::kTabletRootPage)
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardLoadMainSettings);
  // The page closes only after a successful save; every refusal leaves it open for another try.
  objc::send(self, sel_doneWithPage);
}

void Setup_actuallySaveData(objc::id self, objc::SEL) {
  objc::Ref<objc::Object> keep(self);  // the page may be dismissed on the way
  checkAndSave(self);
  // The panel is removed whatever checkAndSave did, including after a refusal.
  objc::send(self, sel_killLoadHud);
}

void Setup_killLoadHud(objc::id self, objc::SEL) {
  panel::removeProgressPanel(asSelf(self)->loadHud);
}

}  // namespace

objc::Class* VellgardCustomSetupController::cls() {
  static objc::Class* c = objc::defineClass<VellgardCustomSetupController>(
      "VellgardCustomSetupController", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Setup_initForContentSize);
        k->addMethod(sel_navigationTitle, &Setup_navigationTitle);
        k->addMethod(sel_turnKeyboard, &Setup_turnKeyboard);
        k->addMethod(sel_getPasswordType, &Setup_getPasswordType);
        k->addMethod(sel_setPasswordType_specifier, &Setup_setPasswordType);
        k->addMethod(sel_turnToNumeric, &Setup_turnToNumeric);
        k->addMethod(sel_saveInformation, &Setup_saveInformation);
        k->addMethod(sel_grabStrings, &Setup_grabStrings);
        k->addMethod(sel_actuallySaveData, &Setup_actuallySaveData);
        k->addMethod(sel_killLoadHud, &Setup_killLoadHud);
        // doneWithPage closes the setup page through panel::dismissModalPage.
        k->addMethod(sel_doneWithPage, &panel::dismissModalPage);
        k->addMethod(sel_errorAlert_withTitle, &CustomPassAlertViewSettings::errorAlertWithTitle);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardCustomSetupControllerRegistered =
    VellgardCustomSetupController::cls();
