/*
 * Runs the Hide Apps picker. At init it reads the saved hidden list and subscribes to three
 * in-process notifications. Once doneLoadingApps runs, it merges the inventory with that list,
 * sorts it and builds the grid. buttonWasHit keeps the touched record in appDictionary and opens a
 * hide or show sheet; the answer comes back through actionSheetClicked, routed by sheet tag, into
 * hideApplication or showAll. Those write the whole hidden list to the settings file and post the
 * reload and relayout signals. killAlerts closes every held sheet unanswered.
 */
#include "panel/pickers/VellgardHideAppsController.h"

#include <algorithm>

#include "panel/bar_button.h"
#include "panel/observe.h"
#include "panel/pickers/inventory.h"
#include "panel/pickers/picker_dialogs.h"
#include "panel/pickers/picker_grid.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/toolkit_selectors.h"
#include "store/keys.h"
#include "store/panel_settings_file.h"
#include "store/paths.h"
#include "store/signals.h"

namespace {

using store::PanelSettingsFile;
namespace key = store::key;
using Page = VellgardHideAppsController;

Page* asPage(objc::id self) { return static_cast<Page*>(self); }

std::string text(const ns::Value& value) { return value.description(); }

// Unhide All is usable only while the hidden list has at least one entry. This runs after each
// single hide or show and after the grid is built.
void enableUnhideAll(Page* page) {
  objc::send(page->unhideButton, sel_setEnabled, !page->identifiersArray.empty());
}

objc::id Page_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // PSViewController's own initForContentSize runs on this object first, so the inherited setup is
  // done before any field here is set.
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  Page* page = asPage(self);
  page->applicationsArray.clear();
  page->appButtonsArray.clear();
  page->AppLoading = 0;

  // Each notification name is routed to a selector on this page: the applications check, the
  // loading progress, and the order to close open sheets.
  panel::observe(page, store::inprocess::kCheckOnApplicationsVGP, sel_checkApps);
  panel::observe(page, store::inprocess::kCheckOnAppLoading, sel_updateAppLoading);
  panel::observe(page, store::inprocess::kVellgardKillAlerts, sel_killAlerts);

  if (!page->respondsToSelector("showLeftButton:withStyle:rightButton:withStyle:")) {
    page->unhideButton =
        panel::barButton("Unhide All", UIBarButtonItemStyleBordered, self, sel_unhideClicked.name);
    // The button starts disabled; enableUnhideAll turns it on once the grid exists and the hidden
    // list is non-empty.
    objc::send(page->unhideButton, sel_setEnabled, false);
    objc::send(objc::send(self, sel_navigationItem), sel_setRightBarButtonItem,
               page->unhideButton.get());
  }

  const ns::Value hidden = PanelSettingsFile::getObjectWithKey(key::kHiddenApplications, false);
  // A missing key or a non-array value leaves an empty hidden list rather than failing.
  page->identifiersArray = hidden.array() ? *hidden.array() : ns::Array();

  page->mainAppView = picker::makeWallpaperPage(page->appScrollView, size);
  page->view = page->mainAppView;
  objc::send(self, sel_setTitle, objc::send(self, sel_navigationTitle));

  objc::send(self, sel_startRunningTable);
  return self;
}

std::string Page_navigationTitle(objc::id, objc::SEL) { return "Hide Apps"; }

// A tablet never offers Settings or Cydia: hiding either could leave the owner
// without a way back.
bool neverHidden(const ns::Value& record) {
  if constexpr (!panel::build::kHidePickerNotice) return false;
  const ns::Value& name = record["AppName"];
  return name.isString() && (name.description() == "Settings" || name.description() == "Cydia");
}

// Applications and the Newsstand folder, and every hidden entry even when the
// inventory no longer lists it.
void Page_doneLoadingApps(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // Without the inventory file the list stays as it was, which after init is empty, so
  // finishTableInit shows the loading error.
  if (!ns::fs::fileExists(store::path::kInventoryFile)) {
    objc::send(self, sel_finishTableInit);
    return;
  }
  page->applicationsArray = picker::readInventoryRecords().value_or(ns::Array());
  // Drops every folder except Newsstand and, on builds with the notice, Settings and Cydia.
  std::erase_if(page->applicationsArray, [](const ns::Value& record) {
    return (record[key::kIsFolder].boolValue() && !picker::isNewsstandFolder(record)) ||
           neverHidden(record);
  });
  // Hidden entries are matched by whole-record equality. For example, inventory [Mail, Notes] with
  // hidden [Notes, Old] gives [Mail, Notes, Old], so an entry gone from the inventory can still be
  // touched and unhidden.
  for (const ns::Value& hidden : page->identifiersArray)
    if (std::find(page->applicationsArray.begin(), page->applicationsArray.end(), hidden) ==
        page->applicationsArray.end())
      page->applicationsArray.push_back(hidden);
  picker::sortByAppName(page->applicationsArray);
  objc::send(self, sel_finishTableInit);
}

// Once per settings file, on a tablet: where an unhidden application comes back.
void explainUnhidingOnce(objc::id self) {
  if constexpr (panel::build::kHidePickerNotice)
    picker::explainOnce(self, key::kFirstOpenHideApps, "Initiated", "Warning",
                        "After an application is hidden, when you unhide that app it will not "
                        "appear in the same location (on your home page) that it was in prior to "
                        "you hiding it.");
}

void Page_finishTableInit(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // The grid is built once.
  if (!picker::removeLoadingDisplay(page->waitHud, page->loadingLabel, page->loadingView)) return;
  // An empty list, whether from a missing inventory or from filtering, is reported as a load
  // failure; the once-only notice follows either way.
  if (!page->applicationsArray.empty())
    objc::send(self, sel_showMiniAppsInScrollView);
  else
    objc::send(self, sel_errorAlert_withTitle,
               std::string("Applications could not be loaded, please try again."),
               std::string("Loading Error"));
  explainUnhidingOnce(self);
}

// Placed at once: each item keeps the opacity its hidden state gave it.
void Page_showMiniAppsInScrollView(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // The created items replace any earlier set held in appButtonsArray.
  page->appButtonsArray = picker::addGridItems(page->appScrollView, page->applicationsArray, self);
  // Layout uses the page view's width, so the columns match the visible page.
  picker::layOutGrid(page->appScrollView, objc::send(page->mainAppView, sel_frame).size.width);
  enableUnhideAll(page);
}

void Page_buttonWasHit(objc::id self, objc::SEL, ns::Dictionary record, bool hidden) {
  Page* page = asPage(self);
  // The record is held until the sheet is answered, and hideApplication reads it from here. A
  // second touch before answering replaces what the sheet will act on.
  page->appDictionary = std::move(record);
  const std::string name = text(ns::Value(page->appDictionary)["AppName"]);
  // The hidden flag is the item's current state: a hidden item offers Show, a visible one Hide,
  // each with its own tag for actionSheetClicked.
  if (hidden)
    page->unlockSheet =
        picker::showSheet(self, page->mainAppView, "Would you like to unhide " + name + "?", "Show",
                          picker::kShowSheetTag);
  else
    page->lockSheet =
        picker::showSheet(self, page->mainAppView, "Would you like to hide " + name + "?", "Hide",
                          picker::kHideSheetTag);
}

void tellHiddenListChanged(const std::string& object) {
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kReloadAppHiddenOrNot, object);
  ns::darwin::post(store::darwin::kRelayoutScreen);
}

void Page_hideApplication(objc::id self, objc::SEL, bool hide) {
  Page* page = asPage(self);
  const ns::Value record(page->appDictionary);
  // Hiding appends the record; showing removes every entry equal to it.
  if (hide)
    page->identifiersArray.push_back(record);
  else
    std::erase(page->identifiersArray, record);
  // The full list is written each time, replacing the saved value rather than sending a change.
  PanelSettingsFile::writeDictToSave(
      ns::Dictionary{{key::kHiddenApplications, page->identifiersArray}});
  // The notification carries the app's name as its object; showAll sends kReloadAllObject instead.
  tellHiddenListChanged(text(record["AppName"]));
  enableUnhideAll(page);
}

void Page_unhideClicked(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  page->showAllSheet = picker::showSheet(self, page->mainAppView,
                                         "Would you like to unhide all of your applications?",
                                         "Show All", picker::kShowAllSheetTag);
}

void showAll(Page* page) {
  // Memory and the saved list are cleared together, then Unhide All is disabled directly because
  // the list is known to be empty.
  page->identifiersArray.clear();
  PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kHiddenApplications, ns::Array()}});
  tellHiddenListChanged(store::inprocess::kReloadAllObject);
  objc::send(page->unhideButton, sel_setEnabled, false);
}

void Page_actionSheetClicked(objc::id self, objc::SEL, objc::id sheet, long index) {
  // Only button index 0 does anything; every other index returns at once.
  if (index != 0) return;
  switch (objc::send(sheet, sel_tag)) {
    case picker::kHideSheetTag:
      objc::send(self, sel_hideApplication, true);
      break;
    case picker::kShowSheetTag:
      objc::send(self, sel_hideApplication, false);
      break;
    case picker::kShowAllSheetTag:
      showAll(asPage(self));
      break;
    default:
      break;
  }
}

void Page_killAlerts(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // All three held sheets are dismissed without animation using kDismissWithoutAction, whether or
  // not each was ever shown.
  for (UIActionSheet* sheet :
       {page->lockSheet.get(), page->unlockSheet.get(), page->showAllSheet.get()})
    objc::send(sheet, sel_dismissWithClickedButtonIndex_animated, picker::kDismissWithoutAction,
               false);
}

}  // namespace

objc::Class* VellgardHideAppsController::cls() {
  // The function-local static defines the class once, on the first call; the shared grid methods
  // are added before this page's own.
  static objc::Class* c = objc::defineClass<VellgardHideAppsController>(
      "VellgardHideAppsController", PSViewController::cls(), [](objc::Class* k) {
        picker::addSharedGridMethods<VellgardHideAppsController>(k);
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_doneLoadingApps, &Page_doneLoadingApps);
        k->addMethod(sel_finishTableInit, &Page_finishTableInit);
        k->addMethod(sel_showMiniAppsInScrollView, &Page_showMiniAppsInScrollView);
        k->addMethod(sel_buttonWasHit_withHidden, &Page_buttonWasHit);
        k->addMethod(sel_hideApplication, &Page_hideApplication);
        k->addMethod(sel_unhideClicked, &Page_unhideClicked);
        k->addMethod(sel_actionSheet_clickedButtonAtIndex, &Page_actionSheetClicked);
        k->addMethod(sel_killAlerts, &Page_killAlerts);
      });
  return c;
}

// Calling cls() from a static initialiser defines the class during static initialisation rather
// than waiting for a first call.
[[maybe_unused]] static objc::Class* const kVellgardHideAppsControllerRegistered =
    VellgardHideAppsController::cls();
