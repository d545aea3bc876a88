/*
 * Lists every locked item that the inventory knows as a table in editing mode, where a row's
 * delete action, titled Unlock, removes that item's lock entries. The page reads the stored lock
 * list into identifiersArray, and findLockedApps matches each entry with its inventory record into
 * lockedApps; the data source methods read both arrays. Unlock All asks through a sheet, shows a
 * progress panel and, after a short delay, runs unlockAll, which clears the stored list and leaves
 * the page. With nothing locked, the table and Unlock All are disabled, and dismissing the alert
 * closes the page.
 */
#include "panel/pickers/VellgardCustomLockedSetupController.h"

#include <algorithm>

#include "panel/bar_button.h"
#include "panel/leave_panel.h"
#include "panel/observe.h"
#include "panel/pickers/AppCell.h"
#include "panel/pickers/inventory.h"
#include "panel/pickers/picker_dialogs.h"
#include "panel/progress_panel.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_image.h"
#include "store/keys.h"
#include "store/panel_settings_file.h"
#include "store/paths.h"
#include "store/signals.h"

namespace {

using store::PanelSettingsFile;
namespace key = store::key;
using Page = VellgardCustomLockedSetupController;

Page* asPage(objc::id self) { return static_cast<Page*>(self); }

constexpr char kCellIdentifier[] = "LockedAppsCell";
constexpr long kUnlockAllSheetTag = 1119994;
// Delay before unlockAll runs, so that the progress panel is already showing.
constexpr double kUnlockAllDelay = 0.5;

std::string text(const ns::Value& value) { return value.description(); }

// Returns the stored array, or an empty one when the key is absent or holds something else, so
// callers can always dereference its array.
ns::Value arrayOrEmpty(const char* arrayKey) {
  const ns::Value stored = PanelSettingsFile::getObjectWithKey(arrayKey, false);
  return stored.isArray() ? stored : ns::Value(ns::Array());
}

objc::Ref<objc::Object> unlockAllButton(objc::id self) {
  return objc::send(objc::send(self, sel_navigationItem), sel_rightBarButtonItem);
}

// Lock entries are read before findLockedApps, which needs them, and lockedApps is filled before
// the table exists, so the first reload already has every row.
objc::id Page_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  Page* page = asPage(self);
  page->lockedApps.clear();
  page->identifiersArray = *arrayOrEmpty(key::kIdentifiers).array();
  objc::send(self, sel_findLockedApps);

  page->appTable = objc::make<UITableView>();
  objc::send(page->appTable, sel_initWithFrame_style, CGRect{0, 0, size.width, size.height},
             UITableViewStylePlain);
  objc::send(page->appTable, sel_setDelegate, self);
  objc::send(page->appTable, sel_setDataSource, self);
  // Editing mode shows each row's delete control, titled Unlock by deleteTitle.
  objc::send(page->appTable, sel_setEditing, true);
  page->view = page->appTable;
  objc::send(self, sel_setTitle, objc::send(self, sel_navigationTitle));
  const ns::Value password = PanelSettingsFile::getObjectWithKey(key::kUniversalPassword, false);
  // An empty uniPass, when no main password is stored, makes every entry with a non-empty password
  // show as custom.
  page->uniPass = password.isNone() ? std::string() : text(password);

  auto item = objc::send(self, sel_navigationItem);
  objc::send(item, sel_setLeftBarButtonItem,
             panel::barButton("Done", UIBarButtonItemStyleDone, self, "doneWithPage").get());
  objc::send(
      item, sel_setRightBarButtonItem,
      panel::barButton("Unlock All", UIBarButtonItemStyleBordered, self, "unlockAllApps").get());
  panel::observe(self, store::inprocess::kVellgardKillAlerts, sel_killAlerts);
  objc::send(page->appTable, sel_reloadData);

  // With no rows, touches and Unlock All are disabled, and the alert's dismissal leaves the page.
  if (page->lockedApps.empty()) {
    objc::send(page->appTable, sel_setUserInteractionEnabled, false);
    objc::send(unlockAllButton(self), sel_setEnabled, false);
    objc::send(self, sel_noLockedAppsAlert);
  }
  return self;
}

std::string Page_navigationTitle(objc::id, objc::SEL) { return "All Locked Apps"; }
// The table stands in as the page's view.
objc::Ref<objc::Object> Page_view(objc::id self, objc::SEL) { return asPage(self)->appTable; }

// One row per lock entry that the inventory lists, by name.
void Page_findLockedApps(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  const std::optional<ns::Array> records = picker::readInventoryRecords();
  // An unreadable inventory leaves lockedApps empty, which init treats as nothing locked.
  if (!records) return;
  // An application with two entries gets two rows; an entry whose key the inventory lacks gets
  // none.
  for (const ns::Value& entry : page->identifiersArray)
    if (const ns::Value* record = picker::findRecord(*records, text(entry[key::kBundleID])))
      page->lockedApps.push_back(*record);
  picker::sortByAppName(page->lockedApps);
}

long Page_numberOfSections(objc::id, objc::SEL, objc::id) { return 1; }
long Page_numberOfRows(objc::id self, objc::SEL, objc::id, long) {
  return static_cast<long>(asPage(self)->lockedApps.size());
}
long Page_editingStyle(objc::id, objc::SEL, objc::id, NSIndexPath) {
  return UITableViewCellEditingStyleDelete;
}
std::string Page_deleteTitle(objc::id, objc::SEL, objc::id, NSIndexPath) { return "Unlock"; }

objc::Ref<objc::Object> Page_cellForRow(objc::id self, objc::SEL, objc::id table,
                                        NSIndexPath path) {
  Page* page = asPage(self);
  // Reuses a free cell by identifier and makes an AppCell only when none is free.
  objc::Ref<objc::Object> cell =
      objc::send(table, sel_dequeueReusableCellWithIdentifier, std::string(kCellIdentifier));
  if (!cell) {
    cell = objc::make<AppCell>();
    objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
               std::string(kCellIdentifier));
  }
  // at() throws for a row beyond lockedApps.
  const ns::Value& record = page->lockedApps.at(path.row);
  const std::string appID = text(record[key::kBundleID]);
  objc::send(cell, sel_setAppName, text(record["AppName"]));
  objc::send(cell, sel_setAppID, appID);
  objc::send(
      cell, sel_setAppIcon,
      objc::send(UIImage::cls(), sel_imageWithContentsOfFile, text(record["IconPath"])).get());
  objc::send(cell, sel_setIsLocked, true);
  objc::send(cell, sel_setIsWarning, false);
  // Custom means the first entry for this key has a password other than the main one; later
  // entries for the same key are not checked.
  const auto& locks = page->identifiersArray;
  auto first = std::find_if(locks.begin(), locks.end(), [&](const ns::Value& entry) {
    return text(entry[key::kBundleID]) == appID;
  });
  objc::send(cell, sel_setIsCustom,
             first != locks.end() && text((*first)[key::kPassword]) != page->uniPass);
  objc::send(cell, sel_setSelectionStyle, UITableViewCellSelectionStyleNone);
  return cell;
}

template <typename T>
void addOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Unlocks the row's item, and with "LockAllFolder" the members of a folder.
// Every row whose record goes leaves the table, so the rows always match
// the records even when one application had two lock entries.
void Page_commitEditingStyle(objc::id self, objc::SEL, objc::id table, long style,
                             NSIndexPath path) {
  Page* page = asPage(self);
  // Any other style, or a row past the end, does nothing.
  if (style != UITableViewCellEditingStyleDelete ||
      path.row >= static_cast<long>(page->lockedApps.size()))
    return;
  const ns::Value record = page->lockedApps[path.row];
  const std::string itemKey = text(record[key::kBundleID]);
  std::vector<ns::Value> recordsToDrop{record};
  ns::Array removals, changed;
  // Only a folder record has BundleIDs, so an application's member list is empty and only its own
  // entries go.
  const ns::Array* listed = record["BundleIDs"].array();
  const ns::Array members = listed ? *listed : ns::Array();
  const bool wholeFolder =
      PanelSettingsFile::getObjectWithKey(key::kLockAllFolder, true).boolValue();

  // All entries for the item's key are removed and reported. With LockAllFolder, member entries
  // are removed too, but a member is reported, and its row dropped, only when it has a row of its
  // own. Example: folder F with members a and b, entries F, a, b, and a row only for a gives
  // removals F, a, b, changed F, a, and drops rows F and a.
  for (const ns::Value& entry : page->identifiersArray) {
    const std::string id = text(entry[key::kBundleID]);
    if (id == itemKey) {
      addOnce(removals, entry);
      changed.push_back(entry[key::kBundleID]);
    } else if (wholeFolder && std::any_of(members.begin(), members.end(),
                                          [&](const ns::Value& m) { return text(m) == id; })) {
      addOnce(removals, entry);
      const ns::Value* memberRow = picker::findRecord(page->lockedApps, id);
      if (memberRow) {
        addOnce(changed, ns::Value(id));
        addOnce(recordsToDrop, *memberRow);
      }
    }
  }
  // Saving, reporting and the reload signal happen only when some entry was removed.
  if (!removals.empty()) {
    std::erase_if(page->identifiersArray, [&](const ns::Value& entry) {
      return std::find(removals.begin(), removals.end(), entry) != removals.end();
    });
    PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kIdentifiers, page->identifiersArray}});
    PanelSettingsFile::writeTempLockApps(changed, true);
    ns::darwin::post(store::darwin::kReloadPhotoCamera);
  }

  // Row indices are gathered before lockedApps shrinks, so they name the table's rows as they were
  // before deletion.
  std::vector<NSIndexPath> rows;
  for (long row = 0; row < static_cast<long>(page->lockedApps.size()); ++row)
    if (std::find(recordsToDrop.begin(), recordsToDrop.end(), page->lockedApps[row]) !=
        recordsToDrop.end())
      rows.push_back({0, row});
  std::erase_if(page->lockedApps, [&](const ns::Value& r) {
    return std::find(recordsToDrop.begin(), recordsToDrop.end(), r) != recordsToDrop.end();
  });
  // Holds the page while its rows go and it may leave.
  objc::Ref<objc::Object> keep(self);
  objc::send(table, sel_deleteRowsAtIndexPaths_withRowAnimation, rows, UITableViewRowAnimationFade);
  // Removing the last row closes the page.
  if (page->lockedApps.empty()) objc::send(self, sel_doneWithPage);
}

// --- Unlock all

void Page_unlockAllApps(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  page->unlockAllSheet = picker::showSheet(self, page->appTable, "Unlock All Applications?",
                                           "Unlock All", kUnlockAllSheetTag);
}

// Only the first button of the Unlock All sheet starts the work.
void Page_actionSheetClicked(objc::id self, objc::SEL, objc::id sheet, long index) {
  if (index == 0 && objc::send(sheet, sel_tag) == kUnlockAllSheetTag)
    objc::send(self, sel_initUnlockAll);
}

void Page_initUnlockAll(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  if (page->unlockHud) return;  // already under way
  // The table stops taking touches while the panel shows, and unlockAll follows after the delay.
  page->unlockHud = panel::showPageProgressPanel(page->appTable, CGSize{200, 160},
                                                 "Unlocking All Applications...");
  objc::send(page->appTable, sel_setUserInteractionEnabled, false);
  ns::performSelectorAfterDelay(self, sel_unlockAll, kUnlockAllDelay);
}

// The lock list empties; with an inventory file, the custom passwords give way
// to the main password and every application it lists (none when it cannot be
// read) is reported unlocked. With no main password stored, the password list
// is left as it is.
void Page_unlockAll(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // The empty list is saved first, whether or not the inventory file exists.
  PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array()}});
  if (ns::fs::fileExists(store::path::kInventoryFile)) {
    const ns::Array records = picker::readInventoryRecords().value_or(ns::Array());
    const ns::Value password = PanelSettingsFile::getObjectWithKey(key::kUniversalPassword, false);
    // The password list becomes a one-element list holding the main password.
    if (!password.isNone())
      PanelSettingsFile::writeDictToSave(
          ns::Dictionary{{key::kCustomPasswords, ns::Array{password}}});
    ns::Array identifiers;
    // Every inventory record's key is reported, locked or not.
    for (const ns::Value& record : records) identifiers.push_back(record[key::kBundleID]);
    PanelSettingsFile::writeTempLockApps(identifiers, true);
  }
  // The reload signal is posted and the page closes even without an inventory file.
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  panel::removeProgressPanel(page->unlockHud);
  objc::send(page->appTable, sel_setUserInteractionEnabled, true);
  objc::send(self, sel_doneWithPage);
}

// --- Closing

void Page_noLockedAppsAlert(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  page->nothingLockedAlert = picker::makeSystemAlert();
  objc::send(page->nothingLockedAlert,
             sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Nothing Locked"),
             std::string("You do not have any applications or folders locked."), self,
             std::string("Dismiss"), std::vector<std::string>{});
  objc::send(page->nothingLockedAlert, sel_show);
}

// Any button of the nothing-locked alert closes the page.
void Page_alertViewClicked(objc::id self, objc::SEL, objc::id, long) {
  objc::send(self, sel_doneWithPage);
}

// A tablet's root page reloads its badges on "VellgardReloadCells", as the
// whole panel is left.
void Page_doneWithPage(objc::id self, objc::SEL cmd) {
  if constexpr (panel::build::kLeavesPanel)
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardReloadCells);
  panel::leaveModalPage(self, cmd);
}

// Answers the kill-alerts signal by dismissing the Unlock All sheet and the nothing-locked alert
// without action.
void Page_killAlerts(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  objc::send(page->unlockAllSheet, sel_dismissWithClickedButtonIndex_animated,
             picker::kDismissWithoutAction, false);
  objc::send(page->nothingLockedAlert, sel_dismissWithClickedButtonIndex_animated,
             picker::kDismissWithoutAction, false);
}

}  // namespace

VellgardCustomLockedSetupController::~VellgardCustomLockedSetupController() {
  // Drops this page's notification registrations, among them the kill-alerts observer added in
  // init.
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

// Registers the class once with its table, sheet, alert and closing methods; the static below
// triggers registration at load.
objc::Class* VellgardCustomLockedSetupController::cls() {
  static objc::Class* c = objc::defineClass<VellgardCustomLockedSetupController>(
      "VellgardCustomLockedSetupController", PSViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_findLockedApps, &Page_findLockedApps);
        k->addMethod(sel_view, &Page_view);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_numberOfSectionsInTableView, &Page_numberOfSections);
        k->addMethod(sel_tableView_numberOfRowsInSection, &Page_numberOfRows);
        k->addMethod(sel_tableView_editingStyleForRowAtIndexPath, &Page_editingStyle);
        k->addMethod(sel_tableView_titleForDeleteConfirmationButtonForRowAtIndexPath,
                     &Page_deleteTitle);
        k->addMethod(sel_tableView_cellForRowAtIndexPath, &Page_cellForRow);
        k->addMethod(sel_tableView_commitEditingStyle_forRowAtIndexPath, &Page_commitEditingStyle);
        k->addMethod(sel_unlockAllApps, &Page_unlockAllApps);
        k->addMethod(sel_actionSheet_clickedButtonAtIndex, &Page_actionSheetClicked);
        k->addMethod(sel_initUnlockAll, &Page_initUnlockAll);
        k->addMethod(sel_unlockAll, &Page_unlockAll);
        k->addMethod(sel_noLockedAppsAlert, &Page_noLockedAppsAlert);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Page_alertViewClicked);
        k->addMethod(sel_doneWithPage, &Page_doneWithPage);
        k->addMethod(sel_killAlerts, &Page_killAlerts);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardCustomLockedSetupControllerRegistered =
    VellgardCustomLockedSetupController::cls();
