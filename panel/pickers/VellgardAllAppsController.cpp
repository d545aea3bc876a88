/*
 * Runs the Applications page. After loading, it reads the inventory records, sorts them by name
 * and fills the scroll view with grid items that fade in, dimmed for hidden applications. A
 * touched item's record reaches applicationsAlert, which stores the item's key, folder members and
 * name in the page's fields. In fast mode it then toggles the lock at once; otherwise it asks
 * through a lock or unlock sheet, whose first button calls willLockApplication. Locking and
 * unlocking edit identifiersArray, the page's copy of the stored lock list, save it whole and post
 * reload signals. Warning applications pass through showError first, whose alert replays the held
 * record a moment later.
 */
#include "panel/pickers/VellgardAllAppsController.h"

#include <algorithm>

#include "panel/observe.h"
#include "panel/pickers/inventory.h"
#include "panel/pickers/picker_dialogs.h"
#include "panel/pickers/picker_grid.h"
#include "panel/selectors.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/ui_color.h"
#include "store/keys.h"
#include "store/panel_settings_file.h"
#include "store/signals.h"

namespace {

using store::PanelSettingsFile;
namespace key = store::key;
using Page = VellgardAllAppsController;

constexpr char kTitle[] = "Applications";
constexpr char kFastLockTitle[] = "Fast Lock";
// Length of each item's fade from transparent to its final alpha.
constexpr double kGridFadeSeconds = 0.6;
// Pause between the warning alert's dismissal and the lock or unlock sheet that follows it.
constexpr double kWarningToSheetSeconds = 0.1;

Page* asPage(objc::id self) { return static_cast<Page*>(self); }

std::string text(const ns::Value& value) { return value.description(); }

// True when any lock entry's bundle ID text equals the key, so an application with two entries
// still counts as locked once.
bool hasLockFor(const ns::Array& entries, const std::string& bundleID) {
  return std::any_of(entries.begin(), entries.end(), [&](const ns::Value& entry) {
    return text(entry[key::kBundleID]) == bundleID;
  });
}

// Runs the superclass's implementation, looked up directly, then resets the page's state before
// registering for the three in-process signals that drive loading and alert dismissal.
objc::id Page_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  Page* page = asPage(self);
  page->applicationsArray.clear();
  page->appButtonsArray.clear();
  page->IsFastMode = false;
  page->AppLoading = 0;

  panel::observe(page, store::inprocess::kCheckOnApplicationsVGP, sel_checkApps);
  panel::observe(page, store::inprocess::kCheckOnAppLoading, sel_updateAppLoading);
  panel::observe(page, store::inprocess::kVellgardKillAlerts, sel_killAlerts);

  const ns::Value password = PanelSettingsFile::getObjectWithKey(key::kUniversalPassword, false);
  // With no main password stored, uniPass is empty, and any lock entry made on this page then
  // carries an empty password.
  page->uniPass = password.isNone() ? std::string() : text(password);

  // The Fast Lock button is made only when the page lacks that selector; otherwise fastButton
  // stays unset.
  if (!page->respondsToSelector("showLeftButton:withStyle:rightButton:withStyle:")) {
    page->fastButton = objc::make<UIBarButtonItem>();
    objc::send(page->fastButton, sel_initWithTitle_style_target_action, std::string(kFastLockTitle),
               panel::build::kTablet ? UIBarButtonItemStyleBordered : UIBarButtonItemStylePlain,
               self, std::string(sel_fastHit.name));
    objc::send(objc::send(self, sel_navigationItem), sel_setRightBarButtonItem,
               page->fastButton.get());
  }

  const ns::Value locks = PanelSettingsFile::getObjectWithKey(key::kIdentifiers, false);
  // A lock list that is absent or not an array starts out empty, so the first lock creates it.
  page->identifiersArray = locks.array() ? *locks.array() : ns::Array();

  // The page's view is the wallpaper page holding the scroll view; grid items are added to the
  // scroll view only once the records arrive.
  page->mainAppView = picker::makeWallpaperPage(page->appScrollView, size);
  page->view = page->mainAppView;
  objc::send(self, sel_setTitle, objc::send(self, sel_navigationTitle));

  // Starts the load, so this returns before any grid exists.
  objc::send(self, sel_startRunningTable);
  return self;
}

std::string Page_navigationTitle(objc::id, objc::SEL) { return kTitle; }

void Page_doneLoadingApps(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // An unreadable inventory leaves applicationsArray empty, as init set it, and finishTableInit
  // then reports a loading error.
  if (std::optional<ns::Array> records = picker::readInventoryRecords()) {
    page->applicationsArray = std::move(*records);
    picker::sortByAppName(page->applicationsArray);
  }
  objc::send(self, sel_finishTableInit);
}

void Page_finishTableInit(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // The grid is built once.
  if (!picker::removeLoadingDisplay(page->waitHud, page->loadingLabel, page->loadingView)) return;

  if (!page->applicationsArray.empty())
    objc::send(self, sel_showMiniAppsInScrollView);
  else
    objc::send(self, sel_errorAlert_withTitle,
               std::string("Applications could not be loaded, please try again."),
               std::string("Loading Error"));

  // Two or more passwords in use: some application has one of its own.
  const ns::Value passwords = PanelSettingsFile::getObjectWithKey(key::kCustomPasswords, false);
  if (passwords.count() >= 2)
    picker::explainOnce(self, key::kCustomApps, "Yes", "Custom Passwords",
                        "If you have a custom password set for an application then an icon will "
                        "appear on that app. If no custom password is set then that application "
                        "will unlock with your main password.");
}

// Items are added fully transparent and laid out to the main view's width. Each then animates to
// 0.5 alpha when its application is hidden, or to 1.0 otherwise.
void Page_showMiniAppsInScrollView(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  page->appButtonsArray = picker::addGridItems(page->appScrollView, page->applicationsArray, self);
  for (const auto& item : page->appButtonsArray) objc::send(item, sel_setAlpha, 0.0);
  picker::layOutGrid(page->appScrollView, objc::send(page->mainAppView, sel_frame).size.width);

  for (const auto& item : page->appButtonsArray) {
    const double alpha = objc::send(item, sel_getIfAppIsHidden) ? 0.5 : 1.0;
    // The animation block holds the item weakly, so an item released before the block runs is left
    // alone.
    objc::WeakPtr<objc::Object> weak(item.get());
    objc::send(UIView::cls(), sel_animateWithDuration_animations_completion, kGridFadeSeconds,
               UIAnimations([weak, alpha] {
                 if (auto me = weak.lock()) objc::send(me, sel_setAlpha, alpha);
               }),
               UIAnimationCompletion{});
  }
}

// Records the decision target. A folder is keyed by its AppName and carries its members' bundle
// IDs as text. An application is keyed by its bundle ID and clears any members left from an
// earlier folder.
void Page_applicationsAlert(objc::id self, objc::SEL, ns::Dictionary recordDict) {
  Page* page = asPage(self);
  const ns::Value record(std::move(recordDict));
  page->IsFolder = record[key::kIsFolder].boolValue();
  if (page->IsFolder) {
    page->bundleID = text(record["AppName"]);
    ns::Array members;
    if (const ns::Array* listed = record["BundleIDs"].array())
      for (const ns::Value& member : *listed) members.emplace_back(text(member));
    page->bundleIDS = std::move(members);
  } else {
    page->bundleID = text(record[key::kBundleID]);
    page->bundleIDS = std::nullopt;
  }
  page->appNameFinal = text(record["AppName"]);

  // Fast mode toggles at once, except for warning names, which still get a sheet. For example, a
  // locked item touched in fast mode calls willLockApplication with false.
  const bool locked = hasLockFor(page->identifiersArray, page->bundleID);
  if (page->IsFastMode && !picker::isWarningName(page->appNameFinal)) {
    objc::send(self, sel_willLockApplication, !locked);
    return;
  }
  if (locked)
    page->unlockSheet = picker::showSheet(page, page->mainAppView,
                                          "Would you like to unlock " + page->appNameFinal + "?",
                                          "Unlock", picker::kUnlockSheetTag);
  else
    page->lockSheet = picker::showSheet(page, page->mainAppView,
                                        "Would you like to lock " + page->appNameFinal + "?",
                                        "Lock", picker::kLockSheetTag);
}

void Page_showError(objc::id self, objc::SEL, ns::Dictionary record) {
  Page* page = asPage(self);
  // Holds the record so that openAlert can replay it after the warning; the alert has only a
  // Dismiss button, with this page as delegate.
  page->saveDict = std::move(record);
  page->errorAlert = picker::makeSystemAlert();
  objc::send(page->errorAlert,
             sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Warning!"),
             std::string("If you lock this application and you lose your password there can be "
                         "serious consequences. If you wish to lock this application anyway, "
                         "please don't forget your password or you may not be able to access "
                         "that app without help."),
             self, std::string("Dismiss"), std::vector<std::string>{});
  objc::send(page->errorAlert, sel_show);
}

void Page_openAlert(objc::id self, objc::SEL) {
  objc::send(self, sel_applicationsAlert, asPage(self)->saveDict);
}

// Appends one entry for the item with the main password. With LockAllFolder (default true) and a
// non-empty member list, each member gets a non-folder entry unless an identical one exists.
// Example: folder F with members a and b, where an identical entry for a already exists, gains
// entries F and b, and changed lists F, a, b.
void lock(Page* page) {
  const bool wholeFolder =
      PanelSettingsFile::getObjectWithKey(key::kLockAllFolder, true).boolValue();
  ns::Array changed;
  page->identifiersArray.emplace_back(ns::Dictionary{{key::kBundleID, page->bundleID},
                                                     {key::kPassword, page->uniPass},
                                                     {key::kIsFolder, page->IsFolder}});
  changed.emplace_back(page->bundleID);
  if (wholeFolder && page->bundleIDS && !page->bundleIDS->empty()) {
    for (const ns::Value& member : *page->bundleIDS) {
      changed.push_back(member);
      ns::Value entry = ns::Dictionary{
          {key::kBundleID, member}, {key::kIsFolder, false}, {key::kPassword, page->uniPass}};
      auto& locks = page->identifiersArray;
      if (std::find(locks.begin(), locks.end(), entry) == locks.end()) locks.push_back(entry);
    }
  }
  // Changed keys are reported with false (unlock passes true), then the whole lock list is saved.
  PanelSettingsFile::writeTempLockApps(changed, false);
  PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kIdentifiers, page->identifiersArray}});
}

// Removes every entry keyed by the item or, with LockAllFolder, by one of its members. Identical
// entries collapse in removed, while changed gets one key per matching entry. The list is saved
// only when something was removed, but the changed keys are reported either way.
void unlock(Page* page) {
  const bool wholeFolder =
      PanelSettingsFile::getObjectWithKey(key::kLockAllFolder, true).boolValue();
  const bool withMembers = wholeFolder && page->bundleIDS && !page->bundleIDS->empty();
  auto isMember = [&](const std::string& id) {
    return withMembers && std::any_of(page->bundleIDS->begin(), page->bundleIDS->end(),
                                      [&](const ns::Value& m) { return text(m) == id; });
  };
  ns::Array changed;
  ns::Array removed;
  for (const ns::Value& entry : page->identifiersArray) {
    const std::string id = text(entry[key::kBundleID]);
    if (id != page->bundleID && !isMember(id)) continue;
    if (std::find(removed.begin(), removed.end(), entry) == removed.end()) removed.push_back(entry);
    changed.push_back(entry[key::kBundleID]);
  }
  if (!removed.empty()) {
    std::erase_if(page->identifiersArray, [&](const ns::Value& entry) {
      return std::find(removed.begin(), removed.end(), entry) != removed.end();
    });
    PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kIdentifiers, page->identifiersArray}});
  }
  PanelSettingsFile::writeTempLockApps(changed, true);
}

void Page_willLockApplication(objc::id self, objc::SEL, bool locking) {
  Page* page = asPage(self);
  if (locking)
    lock(page);
  else
    unlock(page);
  // After the lock list changes, a Darwin signal and an in-process notification carrying the
  // display name tell other parts to reload.
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kReloadAppLockedOrNot,
                                               page->appNameFinal);
}

void Page_actionSheetClicked(objc::id self, objc::SEL, objc::id sheet, long index) {
  // Only the first button acts; the tag tells a lock sheet from an unlock sheet, and any other tag
  // does nothing.
  if (index != 0) return;
  const long tag = objc::send(sheet, sel_tag);
  if (tag == picker::kLockSheetTag) objc::send(self, sel_willLockApplication, true);
  if (tag == picker::kUnlockSheetTag) objc::send(self, sel_willLockApplication, false);
}

void Page_alertViewClicked(objc::id self, objc::SEL, objc::id, long) {
  // Any button of the warning alert leads to openAlert after the pause; the weak reference skips
  // the call if the page has gone.
  objc::WeakPtr<objc::Object> weak(self);
  ns::RunLoop::main().schedule(kWarningToSheetSeconds, [weak] {
    if (auto me = weak.lock()) objc::send(me, sel_openAlert);
  });
}

void Page_fastHit(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  // Toggles fast mode. The explanation shows only while kFastModeApps is unset, and storing
  // "Touched" keeps it from showing again.
  page->IsFastMode = !page->IsFastMode;
  if (PanelSettingsFile::getObjectWithKey(key::kFastModeApps, false).isNone()) {
    objc::send(self, sel_errorAlert_withTitle,
               std::string("When enabled, just touch an application to lock or unlock it without "
                           "having a confirmation alert appear."),
               std::string("Fast Lock Mode"));
    PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kFastModeApps, "Touched"}});
  }
  // When fast mode is on, the button turns orange; when it is off, the button takes the left bar
  // button's tint.
  objc::Ref<objc::Object> tint;
  if (page->IsFastMode)
    tint = objc::send(UIColor::cls(), sel_colorWithRed_green_blue_alpha, 0.75, 0.511, 0.1, 1.0);
  else
    tint = objc::send(objc::send(objc::send(self, sel_navigationItem), sel_leftBarButtonItem),
                      sel_tintColor);
  objc::send(page->fastButton, sel_setTintColor, tint.get());
}

// Answers the kill-alerts signal by dismissing both sheets and the warning alert without running
// their actions.
void Page_killAlerts(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  objc::send(page->unlockSheet, sel_dismissWithClickedButtonIndex_animated,
             picker::kDismissWithoutAction, false);
  objc::send(page->lockSheet, sel_dismissWithClickedButtonIndex_animated,
             picker::kDismissWithoutAction, false);
  objc::send(page->errorAlert, sel_dismissWithClickedButtonIndex_animated,
             picker::kDismissWithoutAction, false);
}

}  // namespace

// Registers the class once, adding the shared grid methods before this page's own methods; the
// static below triggers registration at load.
objc::Class* VellgardAllAppsController::cls() {
  static objc::Class* c = objc::defineClass<VellgardAllAppsController>(
      "VellgardAllAppsController", PSViewController::cls(), [](objc::Class* k) {
        picker::addSharedGridMethods<VellgardAllAppsController>(k);
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_doneLoadingApps, &Page_doneLoadingApps);
        k->addMethod(sel_finishTableInit, &Page_finishTableInit);
        k->addMethod(sel_showMiniAppsInScrollView, &Page_showMiniAppsInScrollView);
        k->addMethod(sel_applicationsAlert, &Page_applicationsAlert);
        k->addMethod(sel_showError, &Page_showError);
        k->addMethod(sel_openAlert, &Page_openAlert);
        k->addMethod(sel_willLockApplication, &Page_willLockApplication);
        k->addMethod(sel_actionSheet_clickedButtonAtIndex, &Page_actionSheetClicked);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Page_alertViewClicked);
        k->addMethod(sel_fastHit, &Page_fastHit);
        k->addMethod(sel_killAlerts, &Page_killAlerts);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardAllAppsControllerRegistered =
    VellgardAllAppsController::cls();
