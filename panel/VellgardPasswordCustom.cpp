/*
 * Custom Passwords page: a grouped table kept in editing mode, where section 0 is the "Add New
 * Password" row and each further section is one password with the locked apps that use it. At
 * every appearance the page first asks for the main password. A correct answer schedules loadHud,
 * which shows a busy panel and then has loadAppsAndPassForTable build two parallel arrays:
 * customPassArray holds the passwords, with section k at index k-1, and customArray holds one
 * single-key dictionary per password that maps it to its inventory records. Dragging a row moves
 * its record between those arrays. Save then sets each lock entry's password from the section its
 * app is in, rebuilds the password list in checkForBlanks and leaves. alertViewClicked tells the
 * alerts apart by tag.
 */
#include "panel/VellgardPasswordCustom.h"

#include <algorithm>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/bar_button.h"
#include "panel/leave_panel.h"
#include "panel/observe.h"
#include "panel/panel_constants.h"
#include "panel/pickers/inventory.h"
#include "panel/progress_panel.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_image.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

namespace key = store::key;
using Settings = VellgardProSettingsAppDelegate;
using Self = VellgardPasswordCustom;

Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

// Tags tell the lock screen and the new-password alert apart; the "No Locked Apps" alert has
// neither and falls to the last branch of alertViewClicked.
constexpr long kEnterPasswordTag = 98;
constexpr long kNewPasswordTag = 1882;
// Any non-None marker keeps the stored order of passwords; a None marker makes the load reverse
// it.
constexpr char kNoReverse[] = "NoReverse";
constexpr char kAddRowImage[] =
    "/System/Library/PreferenceBundles/VellgardProSettings8.bundle/VellgardPlus.png";
constexpr double kFooterHeight = 40;
constexpr double kStepDelay = 0.1;

std::string text(const ns::Value& value) { return value.description(); }

// Identifiers and passwords match as "%@" text; an absent value matches nothing.
bool sameText(const ns::Value& value, const std::string& wanted) {
  return !value.isNone() && text(value) == wanted;
}

ns::Value mainPassword() { return Settings::getObjectWithKey(key::kUniversalPassword, false); }

// The keyboard follows the stored password type and is numeric when none is stored.
long keyboardOfPasswordType() {
  return Settings::keyboardForPasswordType(
      Settings::getObjectWithKey(key::kShowNumbers, true).boolValue());
}

// The records shown in section k (k >= 1), or null.
ns::Array* recordsOfSection(Self* page, long section) {
  // Example: section 1 reads customArray[0]; section 0, or a section past the end, gives null.
  const long index = section - 1;
  if (index < 0 || index >= static_cast<long>(page->customArray.size())) return nullptr;
  ns::Dictionary* entry = page->customArray[index].mutableDictionary();
  // Each element is a one-key dictionary, so its first entry's value is the section's record
  // array.
  return entry && !entry->empty() ? entry->begin()->second.mutableArray() : nullptr;
}

objc::id Page_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The class replaces initForContentSize:, so PSViewController's version is looked up and called
  // directly.
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  Self* page = asSelf(self);
  // The table is created here and becomes the page's view; Page_view returns this same table.
  page->homeTable = objc::make<UITableView>();
  objc::send(page->homeTable, sel_initWithFrame_style, CGRect{0, 0, size.width, size.height},
             UITableViewStyleGrouped);
  objc::send(page->homeTable, sel_setDelegate, self);
  objc::send(page->homeTable, sel_setDataSource, self);
  objc::send(page->homeTable, sel_setAllowsSelectionDuringEditing, true);
  // Editing mode shows reorder controls on the movable rows; selection during editing keeps the
  // add row tappable.
  objc::send(page->homeTable, sel_setEditing, true);
  page->view = page->homeTable;
  panel::observe(self, store::inprocess::kVellgardKillAlerts, sel_killAlerts);
  objc::send(self, sel_setTitle, objc::send(self, sel_navigationTitle));
  panel::addSaveAndLeaveButtons(self, "Close");
  return self;
}

std::string Page_navigationTitle(objc::id, objc::SEL) { return "Custom Passwords"; }
objc::Ref<objc::Object> Page_view(objc::id self, objc::SEL) { return asSelf(self)->homeTable; }

void Page_viewWillAppear(objc::id self, objc::SEL cmd, bool animated) {
  // The base viewWillAppear: is called only if PSViewController has one.
  if (auto base = PSViewController::cls()->lookup(sel_viewWillAppear)) base(self, cmd, animated);
  objc::send(self, sel_showLockScreen);
}

// --- The main password, at every appearance

void Page_showLockScreen(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // "Enter" is index 0 and "Cancel" index 1. The alert is kept in enterPass so that killAlerts can
  // close it.
  page->enterPass = CustomPassAlertViewSettings::makeSecretQuestion(
      "Enter Your Password", "Please enter your password to continue:", self, {"Enter", "Cancel"},
      "Enter Password", keyboardOfPasswordType());
  objc::send(page->enterPass, sel_setTag, kEnterPasswordTag);
  objc::send(page->enterPass, sel_show);
}

// --- Loading

void Page_loadHud(objc::id self, objc::SEL, ns::Value marker) {
  Self* page = asSelf(self);
  // A marker means the load follows a new password; without one, it follows the unlock.
  const bool adding = !marker.isNone();
  // Any panel still showing is removed first, so only one panel is up at a time.
  panel::removeProgressPanel(page->loadHud);
  page->loadHud = panel::showPageProgressPanel(
      page->homeTable, CGSize{240, 160},
      adding ? "Adding New Password..." : "Loading Locked Applications...");
  objc::send(page->homeTable, sel_bringSubviewToFront, page->loadHud.get());
  // The marker is passed on to decide whether the stored order gets reversed.
  ns::performSelectorWithObjectAfterDelay(self, sel_loadAppsAndPassForTable,
                                          adding ? ns::Value(kNoReverse) : ns::Value(), kStepDelay);
}

// Each password once: a list that holds one twice shows one section for it.
ns::Array withoutRepeats(const ns::Array& passwords) {
  ns::Array once;
  // The first occurrence wins and the order is kept: ["a","b","a"] gives ["a","b"].
  for (const ns::Value& password : passwords)
    if (std::find(once.begin(), once.end(), password) == once.end()) once.push_back(password);
  return once;
}

void Page_loadAppsAndPassForTable(objc::id self, objc::SEL, ns::Value marker) {
  Self* page = asSelf(self);
  ns::Value stored = Settings::getObjectWithKey(key::kCustomPasswords, false);
  // With no stored list but a main password, the list is seeded with that password and saved.
  if (const ns::Value main = mainPassword(); stored.isNone() && !main.isNone()) {
    stored = ns::Array{main};
    Settings::saveOrTellUser(self, {{key::kCustomPasswords, stored}});
  }
  const ns::Array passwords = stored.array() ? *stored.array() : ns::Array();
  // Example: the stored list ["main","x"] shows as ["x","main"] after unlocking. Creating "y"
  // saves ["y","x","main"], and the reload with a marker shows it unreversed, so the new password
  // comes first.
  page->customPassArray =
      withoutRepeats(marker.isNone() ? objc::send(self, sel_reverseArray, passwords) : passwords);

  const ns::Value locks = Settings::getObjectWithKey(key::kIdentifiers, false);
  const ns::Array entries = locks.array() ? *locks.array() : ns::Array();
  const ns::Array inventory = picker::readInventoryRecords().value_or(ns::Array());
  page->customArray.clear();
  for (const ns::Value& password : page->customPassArray) {
    ns::Array records;
    for (const ns::Value& entry : entries) {
      // Only entries whose password text equals this section's password are used.
      if (!sameText(entry[key::kPassword], text(password))) continue;
      const ns::Value* record = picker::findRecord(inventory, text(entry[key::kBundleID]));
      // An entry is skipped when its bundle is not in the inventory or has no AppName.
      if (!record || (*record)["AppName"].isNone()) continue;
      // Each app appears once per section even if several entries name it.
      if (std::find(records.begin(), records.end(), *record) == records.end())
        records.push_back(*record);
    }
    picker::sortByAppName(records);
    // Sections follow customPassArray, one element per password, even for a password no app uses.
    page->customArray.emplace_back(ns::Dictionary{{text(password), std::move(records)}});
  }
  panel::removeProgressPanel(page->loadHud);
  // Shown when there are no lock entries at all; its "Dismiss" answer leaves the page through the
  // last branch of alertViewClicked.
  if (entries.empty()) {
    page->al = CustomPassAlertViewSettings::make(
        "No Locked Apps",
        "You need to lock an application first before setting any custom password.", self,
        {"Dismiss"});
    objc::send(page->al, sel_show);
  }
  objc::send(page->homeTable, sel_reloadData);
}

// The array arrives by value, so the caller's copy stays in its order.
ns::Array Page_reverseArray(objc::id, objc::SEL, ns::Array array) {
  std::reverse(array.begin(), array.end());
  return array;
}

ns::Value Page_getAppDataFromID(objc::id, objc::SEL, std::string bundleID) {
  const ns::Array inventory = picker::readInventoryRecords().value_or(ns::Array());
  const ns::Value* record = picker::findRecord(inventory, bundleID);
  // Returns None when the bundle is not in the inventory.
  return record ? *record : ns::Value();
}

// --- Table

long Page_numberOfSections(objc::id self, objc::SEL, objc::id) {
  // One section per password plus section 0 for the add row.
  return static_cast<long>(asSelf(self)->customPassArray.size()) + 1;
}

long Page_numberOfRows(objc::id self, objc::SEL, objc::id, long section) {
  if (section == 0) return 1;
  const ns::Array* records = recordsOfSection(asSelf(self), section);
  return records ? static_cast<long>(records->size()) : 0;
}

objc::Ref<objc::Object> makeCell(objc::id table, const char* identifier) {
  objc::Ref<objc::Object> cell =
      objc::send(table, sel_dequeueReusableCellWithIdentifier, std::string(identifier));
  if (cell) return cell;
  cell = objc::make<UITableViewCell>();
  objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
             std::string(identifier));
  return cell;
}

void showRow(const objc::Ref<objc::Object>& cell, const std::string& label,
             const std::string& imagePath) {
  objc::send(objc::send(cell, sel_textLabel), sel_setText, label);
  objc::send(objc::send(cell, sel_imageView), sel_setImage,
             objc::send(UIImage::cls(), sel_imageWithContentsOfFile, imagePath).get());
}

objc::Ref<objc::Object> Page_cellForRow(objc::id self, objc::SEL, objc::id table,
                                        NSIndexPath path) {
  if (path.section == 0) {
    auto cell = makeCell(table, "AddPasswordCell");
    showRow(cell, "Add New Password", kAddRowImage);
    objc::send(cell, sel_setAccessoryType, UITableViewCellAccessoryDisclosureIndicator);
    objc::send(cell, sel_setSelectionStyle, UITableViewCellSelectionStyleBlue);
    return cell;
  }
  auto cell = makeCell(table, "CustomPasswordAppCell");
  const ns::Array* records = recordsOfSection(asSelf(self), path.section);
  const ns::Value record =
      records && path.row < static_cast<long>(records->size()) ? (*records)[path.row] : ns::Value();
  showRow(cell, text(record["AppName"]), text(record["IconPath"]));
  objc::send(cell, sel_setSelectionStyle, UITableViewCellSelectionStyleNone);
  return cell;
}

std::string Page_titleForHeader(objc::id self, objc::SEL, objc::id, long section) {
  const ns::Array& passwords = asSelf(self)->customPassArray;
  // Section 0 and sections past the passwords have no header.
  if (section < 1 || section > static_cast<long>(passwords.size())) return {};
  return text(passwords[section - 1]);
}

std::string Page_titleForFooter(objc::id, objc::SEL, objc::id, long) { return {}; }

// The last section's number equals the password count; with no passwords, that is section 0.
bool isLastSection(objc::id self, long section) {
  return section == static_cast<long>(asSelf(self)->customPassArray.size());
}

objc::Ref<objc::Object> Page_viewForFooter(objc::id self, objc::SEL, objc::id table, long section) {
  if (!isLastSection(self, section)) return nullptr;
  auto footer = objc::make<UIView>();
  const CGRect frame = objc::send(table, sel_frame);
  objc::send(footer, sel_initWithFrame, CGRect{0, 0, frame.size.width, kFooterHeight});
  return footer;
}

double Page_heightForFooter(objc::id self, objc::SEL, objc::id, long section) {
  return isLastSection(self, section) ? kFooterHeight : 0;
}

bool Page_canEditRow(objc::id, objc::SEL, objc::id, NSIndexPath path) { return path.section != 0; }
bool Page_canMoveRow(objc::id, objc::SEL, objc::id, NSIndexPath path) { return path.section != 0; }
// No delete or insert controls are shown; rows can only be moved.
long Page_editingStyle(objc::id, objc::SEL, objc::id, NSIndexPath) {
  return UITableViewCellEditingStyleNone;
}

// Rows change password, never their order within one.
NSIndexPath Page_targetForMove(objc::id, objc::SEL, objc::id, NSIndexPath from,
                               NSIndexPath proposed) {
  // A drop onto rows 0 or 1 of section 0, or within the same section, is sent back to the starting
  // row. For example, moving (2,1) to (2,0) returns (2,1).
  const bool ontoAddRow = proposed.section == 0 && (proposed.row == 0 || proposed.row == 1);
  return ontoAddRow || proposed.section == from.section ? from : proposed;
}

void Page_moveRow(objc::id self, objc::SEL, objc::id table, NSIndexPath from, NSIndexPath to) {
  Self* page = asSelf(self);
  // Any drop in section 0 becomes a drop back at the start, so nothing moves.
  const NSIndexPath destination = to.section == 0 ? from : to;
  if (from.section != destination.section) {
    ns::Array* origin = recordsOfSection(page, from.section);
    ns::Array* target = recordsOfSection(page, destination.section);
    if (origin && target && from.row < static_cast<long>(origin->size())) {
      ns::Value record = (*origin)[from.row];
      origin->erase(origin->begin() + from.row);
      // The row is kept within the target's range. For example, a target with 2 records and row 5
      // inserts at 2, the end.
      const long at = std::clamp(destination.row, 0L, static_cast<long>(target->size()));
      target->insert(target->begin() + at, std::move(record));
    }
  }
  // The table is reloaded after every move, so it always shows the arrays' contents.
  objc::send(table, sel_reloadData);
}

void Page_didSelectRow(objc::id self, objc::SEL, objc::id table, NSIndexPath path) {
  // Only the add row reacts; app rows can only be dragged.
  if (path.section != 0) return;
  objc::send(table, sel_deselectRowAtIndexPath_animated, path, true);
  objc::send(self, sel_addNewPassword);
}

// --- New password

void Page_addNewPassword(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // The alert is kept in a so that killAlerts can close it; "Create" is index 0.
  page->a = CustomPassAlertViewSettings::makeSecretQuestion(
      "New Password", "Create a new password:", self, {"Create", "Cancel"}, "Enter Password",
      keyboardOfPasswordType());
  objc::send(page->a, sel_setTag, kNewPasswordTag);
  objc::send(page->a, sel_show);
}

void createPassword(Self* page, const std::string& password) {
  if (!Settings::secretLengthAllowed(password)) {
    objc::send(page, sel_errorAlert_withTitle,
               std::string("Your password must be between 2 and 15 characters."),
               std::string("Password Error"));
    return;
  }
  auto& passwords = page->customPassArray;
  // An exact value compare against the listed passwords refuses a duplicate before anything is
  // saved.
  if (std::find(passwords.begin(), passwords.end(), ns::Value(password)) != passwords.end()) {
    objc::send(page, sel_errorAlert_withTitle, std::string("You already created this password."),
               std::string("Password Error"));
    return;
  }
  passwords.insert(passwords.begin(), ns::Value(password));
  if (!Settings::saveOrTellUser(page, {{key::kCustomPasswords, passwords}})) return;
  // A non-None marker makes the reload show "Adding New Password..." and keep the new password
  // first.
  ns::performSelectorWithObjectAfterDelay(page, sel_loadHud, ns::Value("Passwords"), kStepDelay);
}

void Page_alertViewClicked(objc::id self, objc::SEL, objc::id alert, long index) {
  const long tag = objc::send(alert, sel_tag);
  // The new-password alert is handled first, so its "Cancel" (index 1) closes only that alert and
  // does not leave the page.
  if (tag == kNewPasswordTag) {
    if (index == 0) createPassword(asSelf(self), Settings::typedText(alert));
  } else if (index != 0) {
    // Any other alert answered with a nonzero index, such as the lock screen's "Cancel", leaves
    // the page.
    objc::send(self, sel_doneWithPage);
  } else if (tag == kEnterPasswordTag) {
    // A wrong password brings the lock screen back until it is answered correctly or cancelled.
    if (Settings::typedTextMatches(alert, key::kUniversalPassword))
      ns::performSelectorWithObjectAfterDelay(self, sel_loadHud, ns::Value(), kStepDelay);
    else
      objc::send(self, sel_showLockScreen);
  } else {
    objc::send(self, sel_doneWithPage);  // "No Locked Apps"
  }
}

// --- Saving

void Page_saveInformation(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // A save panel that is already showing is reused instead of adding a second one.
  if (!page->saveHud) {
    page->saveHud =
        panel::showPageProgressPanel(page->homeTable, CGSize{200, 160}, "Saving Information...");
    objc::send(page->homeTable, sel_bringSubviewToFront, page->saveHud.get());
  }
  ns::performSelectorAfterDelay(self, sel_actuallySaveData, kStepDelay);
}

void Page_actuallySaveData(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  ns::Value locks = Settings::getObjectWithKey(key::kIdentifiers, false);
  ns::Array entries = locks.array() ? *locks.array() : ns::Array();
  // Example: the record for app "com.x" sits in the section of password "x", so its lock entry's
  // Password becomes "x".
  for (std::size_t i = 0; i < page->customPassArray.size(); ++i) {
    const ns::Value& password = page->customPassArray[i];
    const ns::Array* records = recordsOfSection(page, static_cast<long>(i) + 1);
    if (!records) continue;
    for (const ns::Value& record : *records)
      for (ns::Value& entry : entries)
        if (entry.isDictionary() && sameText(entry[key::kBundleID], text(record[key::kBundleID])) &&
            text(entry[key::kPassword]) != text(password))
          (*entry.mutableDictionary())[key::kPassword] = password;
  }
  // If the save fails, the panel is removed and the page stays open.
  if (!Settings::saveOrTellUser(self, {{key::kIdentifiers, entries}})) {
    objc::send(self, sel_killSaveHud);
    return;
  }
  // This runs after the identifiers are saved, because checkForBlanks reads them back from the
  // store.
  objc::send(self, sel_checkForBlanks);
  objc::send(self, sel_killSaveHud);
  objc::send(self, sel_doneWithPage);
}

// The main password first, then every password a lock entry uses, in lock
// order; a custom password no entry uses is dropped.
void Page_checkForBlanks(objc::id self, objc::SEL) {
  ns::Array passwords;
  // Example: main "1234" and entry passwords ["9","1234","9","7"] give ["1234","9","7"].
  if (const ns::Value main = mainPassword(); !main.isNone()) passwords.push_back(main);
  const ns::Value locks = Settings::getObjectWithKey(key::kIdentifiers, false);
  if (const ns::Array* entries = locks.array())
    for (const ns::Value& entry : *entries) {
      const ns::Value& password = entry[key::kPassword];
      if (!password.isNone() &&
          std::find(passwords.begin(), passwords.end(), password) == passwords.end())
        passwords.push_back(password);
    }
  Settings::saveOrTellUser(self, {{key::kCustomPasswords, passwords}});
}

// A load still under way stops (its "No Locked Apps" alert would come after
// the panel was left); a save under way still saves.
void Page_killAlerts(objc::id self, objc::SEL) {
  Self* page = asSelf(self);
  // Both pending load steps are cancelled, which also drops a "No Locked Apps" alert they would
  // have shown.
  ns::cancelPreviousPerformRequests(self, sel_loadHud.name);
  ns::cancelPreviousPerformRequests(self, sel_loadAppsAndPassForTable.name);
  for (UIAlertView* alert : {page->a.get(), page->al.get(), page->enterPass.get()})
    objc::send(alert, sel_dismissWithClickedButtonIndex_animated, panel::kDismissWithoutAnswer,
               false);
}

void Page_killSaveHud(objc::id self, objc::SEL) {
  panel::removeProgressPanel(asSelf(self)->saveHud);
}

}  // namespace

VellgardPasswordCustom::~VellgardPasswordCustom() {
  // Removes the kill-alerts observer that was registered in initForContentSize:.
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

objc::Class* VellgardPasswordCustom::cls() {
  static objc::Class* c = objc::defineClass<VellgardPasswordCustom>(
      "VellgardPasswordCustom", PSViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_view, &Page_view);
        k->addMethod(sel_viewWillAppear, &Page_viewWillAppear);
        k->addMethod(sel_showLockScreen, &Page_showLockScreen);
        k->addMethod(sel_loadHud, &Page_loadHud);
        k->addMethod(sel_loadAppsAndPassForTable, &Page_loadAppsAndPassForTable);
        k->addMethod(sel_reverseArray, &Page_reverseArray);
        k->addMethod(sel_getAppDataFromID, &Page_getAppDataFromID);
        k->addMethod(sel_numberOfSectionsInTableView, &Page_numberOfSections);
        k->addMethod(sel_tableView_numberOfRowsInSection, &Page_numberOfRows);
        k->addMethod(sel_tableView_cellForRowAtIndexPath, &Page_cellForRow);
        k->addMethod(sel_tableView_titleForHeaderInSection, &Page_titleForHeader);
        k->addMethod(sel_tableView_titleForFooterInSection, &Page_titleForFooter);
        k->addMethod(sel_tableView_viewForFooterInSection, &Page_viewForFooter);
        k->addMethod(sel_tableView_heightForFooterInSection, &Page_heightForFooter);
        k->addMethod(sel_tableView_canEditRowAtIndexPath, &Page_canEditRow);
        k->addMethod(sel_tableView_canMoveRowAtIndexPath, &Page_canMoveRow);
        k->addMethod(sel_tableView_editingStyleForRowAtIndexPath, &Page_editingStyle);
        k->addMethod(sel_tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath,
                     &Page_targetForMove);
        k->addMethod(sel_tableView_moveRowAtIndexPath_toIndexPath, &Page_moveRow);
        k->addMethod(sel_tableView_didSelectRowAtIndexPath, &Page_didSelectRow);
        k->addMethod(sel_addNewPassword, &Page_addNewPassword);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Page_alertViewClicked);
        k->addMethod(sel_saveInformation, &Page_saveInformation);
        k->addMethod(sel_actuallySaveData, &Page_actuallySaveData);
        k->addMethod(sel_checkForBlanks, &Page_checkForBlanks);
        // doneWithPage leaves this page through panel::leaveModalPage.
        k->addMethod(sel_doneWithPage, &panel::leaveModalPage);
        k->addMethod(sel_killAlerts, &Page_killAlerts);
        k->addMethod(sel_killSaveHud, &Page_killSaveHud);
        k->addMethod(sel_errorAlert_withTitle, &CustomPassAlertViewSettings::errorAlertWithTitle);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardPasswordCustomRegistered =
    VellgardPasswordCustom::cls();
