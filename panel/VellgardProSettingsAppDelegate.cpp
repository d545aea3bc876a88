/*
 * Runs the root page of the settings panel, a PSListController subclass whose methods are attached
 * to the runtime class built by cls(). On creation it stops at a start-up refusal if a required
 * file is missing or an older edition is installed. Otherwise it subscribes to in-process
 * notifications, writes defaults on first open and copies the main password into the custom
 * password list. It then shows either the start page (no password yet) or, after a short delay,
 * the home page behind the lock gate. Count badges, feature switches, reset-to-defaults and the
 * closing of dialogs when the panel is left all read and write the same settings store through
 * getObjectWithKey and saveOrTellUser.
 */
#include "panel/VellgardProSettingsAppDelegate.h"

#include <algorithm>
#include <cstdio>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/panel_build.h"
#include "panel/panel_constants.h"
#include "panel/toolkit/MNESliderValuePopupView.h"
#include "platform/backboard/user_interface.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_device.h"
#include "platform/uikit/ui_keyboard.h"
#include "store/enable_marker.h"
#include "store/keys.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/signals.h"

namespace {

namespace key = store::key;
namespace build = panel::build;
using Self = VellgardProSettingsAppDelegate;

// The cast holds only for objects of the class built by cls(); every instance method below
// receives such a self.
Self* asSelf(objc::id self) { return static_cast<Self*>(self); }

// Shown once by the phone's viewWillAppear, right after setup finishes and the home page replaces
// the start page.
constexpr char kFeaturesMessage[] =
    "There are 2 features of Vellgard Pro which are available through the use of Activator. "
    "These features are: Turn Vellgard Pro on/off and Show popup view to launch hidden apps "
    "(these can be activated from anywhere on your device). Activator is not a requirement, but "
    "it is recommended.";
// The tablet's counterpart, shown by firstMainSettingsLoad when the same transition comes through
// its notification.
constexpr char kNewFeaturesMessage[] =
    "There are a couple new features of Vellgard Pro which are only available through the use "
    "of Activator. These features are: Turn Vellgard Pro on/off and Show view to launch hidden "
    "apps (both these can be activated from anywhere on your device). Activator is not a "
    "requirement, but it is highly recommended to get the most out of Vellgard Pro.";
// Body of the warning built by showResetToDefaultsAlert; choosing "Continue" leads to the password
// prompt and then to passwordCorrectResetDefaults.
constexpr char kResetWarning[] =
    "If you continue, ALL of your settings will be deleted and reset to the defaults. After you "
    "enter your password on the next screen your device will respring. Then just open up "
    "Vellgard Pro and set everything up again.";
// Shared by saveOrTellUser and by both failure paths of the enable marker.
constexpr char kSaveErrorMessage[] = "Vellgard Pro could not save your settings. Please try again.";
constexpr char kSaveErrorTitle[] = "Save Error";

// Setup counts as finished once the universal password key holds a value; the start page is shown
// until then.
bool hasPassword() { return !Self::getObjectWithKey(key::kUniversalPassword, false).isNone(); }

// The platform's own alert, without delegate: start-up refusals.
void showPlainAlert(std::string title, std::string message, std::string button) {
  // A nil delegate means no tap on this alert ever reaches alertViewClicked, so dismissing it
  // triggers nothing.
  auto alert = objc::make<UIAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::move(title), std::move(message), nullptr, std::move(button),
             std::vector<std::string>{});
  objc::send(alert, sel_show);
}

// Replaces the whole list with the specifiers of the named plist, targeting self so the plist's
// getters and setters resolve to the methods added in cls().
void loadPage(objc::id self, const char* name) {
  ns::Array specifiers =
      objc::send(self, sel_loadSpecifiersFromPlistName_target, std::string(name), self);
  objc::send(self, sel_setSpecifiers, specifiers);
}

void setNavigationTitle(objc::id self) {
  objc::send(objc::send(self, sel_navigationItem), sel_setTitle,
             objc::send(self, sel_navigationTitle));
}

// The "Reset" button, unless the framework lays out its own bar buttons.
void addResetButton(objc::id self, bool enabled) {
  // When the framework offers its own left/right button layout, no button is added at all, and the
  // reset action is then not reachable from here.
  if (self->respondsToSelector("showLeftButton:withStyle:rightButton:withStyle:")) return;
  auto reset = objc::make<UIBarButtonItem>();
  objc::send(reset, sel_initWithTitle_style_target_action, std::string("Reset"),
             UIBarButtonItemStyleBordered, self, std::string("showResetToDefaultsAlert"));
  objc::send(reset, sel_setEnabled, enabled);
  objc::send(objc::send(self, sel_navigationItem), sel_setRightBarButtonItem,
             static_cast<objc::id>(reset.get()));
}

// Writing kFirstOpened (the device name) is what makes later launches skip the first-open branch,
// since that branch tests this key. kIOS6 stores the system version string as read at first open.
ns::Dictionary firstOpenDefaults() {
  auto device = objc::send(objc::getClass("UIDevice"), sel_currentDevice);
  ns::Dictionary defaults{
      {key::kLaunchButton, false},
      {key::kNoEnterButton, true},
      {key::kLockWiggle, false},
      {key::kLockAppDelete, false},
      {key::kDelayLock, false},
      {key::kLockSelf, true},
      {key::kShowNumbers, true},
      {key::kFastLock, true},
      {key::kHideNotifs, false},
      {key::kLockAllFolder, false},
      {key::kEnableOnPhone, build::kEnableOnPhoneDefault},
      {key::kShowDefaultAppSliderImage, true},
      {key::kHiddenApplications, ns::Array{}},
      {key::kIdentifiers, ns::Array{}},
      {key::kVersion, panel::kVersion},
      {key::kIOS6, objc::send(device, sel_systemVersion)},
      {key::kFirstOpened, objc::send(device, sel_name)},
  };
  // Only builds with the fingerprint option get the scanner key, and it starts switched off.
  if constexpr (build::kTouchID) defaults[key::kBioScanner] = false;
  return defaults;
}

// The block captures self unretained; the destructor's removeObserver(this) is the only removal of
// these registrations.
void observe(objc::id self, const char* name, const objc::Selector<void()>& sel) {
  ns::NotificationCenter::defaultCenter().addObserver(
      self, name, {}, [self, sel](const ns::Notification&) { objc::send(self, sel); });
}

// --- Start-up

objc::id Panel_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The inherited initializer runs first so the list controller is fully set up before any early
  // return.
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);

  // Each refusal returns before observers, defaults or pages are set up, so the panel stays empty
  // apart from the alert.
  if (!ns::fs::fileExists(panel::kInventoryComponentFile)) {
    showPlainAlert("Missing Requirement!",
                   "You must have Rostrix installed via Cydia to use Vellgard Pro! If you have "
                   "uninstalled it, please reinstall then setup Vellgard Pro again.",
                   "I Understand");
    return self;
  }
  if (ns::fs::fileExists(panel::kOlderEditionFile)) {
    showPlainAlert("Error!",
                   "You must uninstall Vellgard Lite before you can safely setup and run "
                   "Vellgard Pro. Please go into Cydia now and uninstall Vellgard Lite.",
                   "Close");
    return self;
  }

  if constexpr (build::kTabletRootPage) {
    observe(self, store::inprocess::kVellgardLoadMainSettings, sel_firstMainSettingsLoad);
    observe(self, store::inprocess::kVellgardReloadCells, sel_reloadAllCellLabels);
  }
  observe(self, store::inprocess::kVellgardKillAlerts, sel_killAlerts);
  if constexpr (build::kTabletRootPage) {
    // Keyboard hiding is forwarded to handleKeyboardWillHide with a null argument in place of the
    // notification.
    ns::NotificationCenter::defaultCenter().addObserver(
        self, UIKeyboardDidHideNotification, {},
        [self](const ns::Notification&) { objc::send(self, sel_handleKeyboardWillHide, nullptr); });
  }
  if constexpr (build::kTouchID) {
    observe(self, store::inprocess::kVellgardProBioCheckFailed, sel_bioCheckFailed);
    observe(self, store::inprocess::kVellgardProBioCheckSuccess, sel_bioCheckSuccess);
    observe(self, store::inprocess::kVellgardProBioFingerPrintSuccess, sel_bioFingerPrintSuccess);
  }

  // First open: the enable marker is created and the defaults are written. A failed marker only
  // raises the save error, and the defaults are still written.
  if (Self::getObjectWithKey(key::kFirstOpened, false).isNone()) {
    if (!store::createEnableMarker())
      objc::send(self, sel_errorAlert_withTitle, std::string(kSaveErrorMessage),
                 std::string(kSaveErrorTitle));
    Self::saveOrTellUser(self, firstOpenDefaults());
  } else if (build::kTouchID && !Self::doesObjectExistInSettingsForKey(key::kBioScanner)) {
    Self::saveOrTellUser(self, {{key::kBioScanner, false}});
  }

  // The first time a password exists without a custom password list, the list is seeded with that
  // password alone, so the custom password page starts with the main password as its only entry.
  const ns::Value password = Self::getObjectWithKey(key::kUniversalPassword, false);
  if (Self::getObjectWithKey(key::kCustomPasswords, false).isNone() && !password.isNone())
    Self::saveOrTellUser(self, {{key::kCustomPasswords, ns::Array{password}}});

  // A missing kLockSelf reads as true, so the panel locks itself unless the user turned that off.
  const bool lockSelf = Self::getObjectWithKey(key::kLockSelf, true).boolValue();
  if (lockSelf && !password.isNone()) {
    // The default image is set up at 0.1 s, before the lock screen appears at 0.2 s.
    ns::performSelectorAfterDelay(self, sel_showLockScreen, 0.2);
    ns::performSelectorAfterDelay(self, sel_setupDefaultImage, 0.1);
  }
  // Example: a tablet with lockSelf on gets a disabled "Reset" button and loads the home page at
  // 0.2 s, together with the lock screen. With lockSelf off, the button is enabled and loading
  // happens at 0.1 s.
  if (!password.isNone()) {
    if constexpr (build::kTabletRootPage) {
      // "Reset" waits for the gate to be passed when the panel locks itself.
      addResetButton(self, !lockSelf);
      ns::performSelectorAfterDelay(self, sel_delayLoading, lockSelf ? 0.2 : 0.1);
    } else {
      addResetButton(self, true);
      ns::performSelectorAfterDelay(self, sel_delayLoading, 0.1);
    }
  } else {
    // Without a password only the start page is shown, and locking is forced on for when setup
    // completes.
    loadPage(self, panel::kStartPage);
    Self::saveOrTellUser(self, {{key::kLockSelf, true}, {key::kLaunchButton, false}});
  }
  return self;
}

std::string Panel_navigationTitle(objc::id, objc::SEL) { return build::kNavigationTitle; }

// Run through the delayed perform scheduled at start-up. The page must be loaded before the phone
// and fingerprint cells can be removed from it, and the badges are reloaded after a further 0.1 s.
void Panel_delayLoading(objc::id self, objc::SEL) {
  loadPage(self, panel::kHomePage);
  if constexpr (build::kPhoneCell) objc::send(self, sel_removePhoneCell);
  if constexpr (build::kTouchID) objc::send(self, sel_saveAndRemoveBioCell);
  objc::send(self, sel_prepareToReloadCellLabels);
  setNavigationTitle(self);
}

// --- Return from setup

// When setup has just finished (the start page shows and a password exists):
// the home page takes the start page's place. True when it did.
bool showHomePageAfterSetup(objc::id self) {
  // The setup specifier being present means the start page is still on screen. Without a password,
  // setup has not finished and nothing changes.
  if (!objc::send(self, sel_specifierForID, std::string(panel::kSetupID)) || !hasPassword())
    return false;
  for (const char* id : {panel::kSetupID, panel::kTitleID, panel::kEmailID})
    objc::send(self, sel_removeSpecifierID, std::string(id));
  loadPage(self, panel::kHomePage);
  if constexpr (build::kPhoneCell) objc::send(self, sel_removePhoneCell);
  // The button is always enabled here, since the user has just set the password.
  addResetButton(self, true);
  setNavigationTitle(self);
  return true;
}

// A tablet's return from setup comes through "VellgardLoadMainSettings".
void Panel_viewWillAppear(objc::id self, objc::SEL cmd, bool animated) {
  // On a tablet only the badges are refreshed; its page switch waits for the notification handled
  // by firstMainSettingsLoad.
  PSListController::cls()->lookup(sel_viewWillAppear)(self, cmd, animated);
  if constexpr (build::kTabletRootPage) {
    objc::send(self, sel_prepareToReloadCellLabels);
    return;
  }
  // The features dialog appears only on the call that performs the switch, because the setup
  // specifier is gone afterwards.
  if (showHomePageAfterSetup(self))
    objc::send(self, sel_errorAlert_withTitle, std::string(kFeaturesMessage),
               std::string("Features"));
  objc::send(self, sel_reloadAllCellLabels);
}

// The tablet's setup-finished transition ("VellgardLoadMainSettings").
void Panel_firstMainSettingsLoad(objc::id self, objc::SEL) {
  if (showHomePageAfterSetup(self))
    objc::send(self, sel_errorAlert_withTitle, std::string(kNewFeaturesMessage),
               std::string("New Features"));
  objc::send(self, sel_reloadAllCellLabels);
}

// --- Count badges

unsigned long countOf(const char* arrayKey) {
  const ns::Value list = Self::getObjectWithKey(arrayKey, false);
  // A missing key or a value that is not an array counts as zero.
  return list.isArray() ? list.array()->size() : 0;
}

// A phone's badge is placed once; a tablet's moves with its cell's width.
void updateBadge(objc::Object* cell, long tag, unsigned long count, CGRect frame) {
  // 24 bytes hold any unsigned long in decimal, which needs at most 20 digits plus the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%lu", count);
  // The badge is found again by its tag, so repeated reloads update a single badge per cell
  // instead of stacking new ones.
  objc::Ref<objc::Object> badge = objc::send(cell, sel_viewWithTag, tag);
  if (!badge) {
    badge = objc::make<MNESliderValuePopupView>();
    objc::send(badge, sel_initWithFrame, frame);
    objc::send(badge, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
    objc::send(badge, sel_setTextToDraw, std::string(text));
    objc::send(badge, sel_setTag, tag);
    // An empty list hides the badge instead of showing "0".
    objc::send(badge, sel_setHidden, count == 0);
    objc::send(cell, sel_addSubview, badge.get());
  } else {
    if constexpr (build::kFixedLayout) objc::send(badge, sel_setFrame, frame);
    objc::send(badge, sel_setTextToDraw, std::string(text));
    objc::send(badge, sel_setHidden, count == 0);
  }
}

void Panel_reloadAllCellLabels(objc::id self, objc::SEL) {
  const unsigned long locked = countOf(key::kIdentifiers);
  const unsigned long hidden = countOf(key::kHiddenApplications);
  auto lockCell = objc::send(self, sel_cachedCellForSpecifierID, std::string(panel::kLockAppsID));
  auto hideCell = objc::send(self, sel_cachedCellForSpecifierID, std::string(panel::kHideAppsID));
  // Both badges take their geometry from the lock cell. Example: a 320×44 cell gives {243, 11, 37,
  // 32} with the fixed layout and {245, 11, 35, 30} without it.
  const CGRect cell = lockCell ? objc::send(lockCell, sel_frame) : CGRect{};
  const CGRect frame = build::kFixedLayout
                           ? CGRect{cell.size.width - 77, cell.size.height * 0.25, 37, 32}
                           : CGRect{cell.size.width - 75, cell.size.height * 0.25, 35, 30};
  if (lockCell) updateBadge(lockCell, panel::kLockedBadgeTag, locked, frame);
  if (hideCell) updateBadge(hideCell, panel::kHiddenBadgeTag, hidden, frame);
}

void Panel_prepareToReloadCellLabels(objc::id self, objc::SEL) {
  // Defers reloadAllCellLabels by 0.1 s; delayLoading and the tablet's viewWillAppear call this
  // instead of reloading at once.
  ns::performSelectorAfterDelay(self, sel_reloadAllCellLabels, 0.1);
}

// --- Switches

ns::Value Panel_getPhoneStatus(objc::id, objc::SEL, objc::id) {
  // A missing key reads as true, so the feature starts enabled on the phone.
  return Self::getObjectWithKey(key::kEnableOnPhone, true);
}
void Panel_phoneStatus(objc::id self, objc::SEL, ns::Value value, objc::id) {
  Self::saveOrTellUser(self, {{key::kEnableOnPhone, value}});
}

void Panel_removePhoneCell(objc::id self, objc::SEL) {
  auto device = objc::send(objc::getClass("UIDevice"), sel_currentDevice);
  // Any model string other than exactly "iPhone" loses the phone call cell.
  if (objc::send(device, sel_model) != "iPhone")
    objc::send(self, sel_removeSpecifierID, std::string(panel::kPhoneCallID));
}

ns::Value Panel_getDylibSettings(objc::id, objc::SEL, objc::id) {
  // The switch reflects whether the enable marker file exists, not a value stored in the settings.
  return ns::fs::fileExists(store::path::kEnableMarker) ? "1" : "0";
}
void Panel_vellgardDylib(objc::id self, objc::SEL, ns::Value value, objc::id specifier) {
  // Turning the switch on creates the marker and turning it off deletes it; only a failed file
  // operation goes on to the error alert.
  const bool done = value.boolValue() ? store::createEnableMarker()
                                      : ns::fs::removeItem(store::path::kEnableMarker);
  if (done) return;
  objc::send(self, sel_errorAlert_withTitle, std::string(kSaveErrorMessage),
             std::string(kSaveErrorTitle));
  objc::send(self, sel_reloadSpecifier, specifier);  // the switch shows the marker as it is
}

ns::Value Panel_getLockSettings(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kLockSelf, true);
}
void Panel_lockSettings(objc::id self, objc::SEL, ns::Value value, objc::id) {
  Self::saveOrTellUser(self, {{key::kLockSelf, value}});
}

ns::Value Panel_getFastSettings(objc::id, objc::SEL, objc::id) {
  return Self::getObjectWithKey(key::kFastLock, true);
}
void Panel_vellgardFast(objc::id self, objc::SEL, ns::Value value, objc::id) {
  Self::saveOrTellUser(self, {{key::kFastLock, value}});
}

// --- Reset

void Panel_showResetToDefaultsAlert(objc::id self, objc::SEL) {
  // Kept in a field so killAlerts can close it. The tag lets alertViewClicked tell it apart from
  // the gate's dialogs.
  Self* page = asSelf(self);
  page->resetWarning =
      CustomPassAlertViewSettings::make("Warning", kResetWarning, self, {"Continue", "Cancel"});
  objc::send(page->resetWarning, sel_setTag, panel::kResetWarningTag);
  objc::send(page->resetWarning, sel_show);
}

// No shell: the folder goes through the file layer and the user interface is
// restarted by the platform, so every module starts again with no settings.
void Panel_passwordCorrectResetDefaults(objc::id, objc::SEL) {
  // The settings, the marker and the inventory folder are all removed before the user interface
  // restart, which comes last.
  store::SettingsFile(store::path::kSettingsFile).removeWithTraces();
  ns::fs::removeItem(store::path::kEnableMarker);
  ns::fs::removeItem(store::path::kInventoryFolder);
  backboard::restartUserInterface();
}

// --- Dialogs

void Panel_alertViewClicked(objc::id self, objc::SEL, objc::id alertView, long index) {
  Self* page = asSelf(self);
  auto* alert = objc::cast<UIAlertView>(alertView);
  // killAlerts closes dialogs with kDismissWithoutAnswer, so those closings neither start the
  // reset nor answer the gate.
  if (alert && index != panel::kDismissWithoutAnswer) {
    if (objc::send(alert, sel_tag) == panel::kResetWarningTag) {
      // Index 0 is "Continue"; the password prompt carries the reset tag. "Cancel" does nothing.
      if (index == 0) objc::send(self, sel_enterPassword, panel::kResetDefaultsTag);
    } else {
      Self::answerGateAlert(page, alert, index);
    }
  }
  // The scanner is deactivated after every dialog closes, including closings without an answer,
  // whenever the scanner setting is on.
  if (build::kTouchID && Self::getObjectWithKey(key::kBioScanner, true).boolValue())
    ns::darwin::post(store::darwin::kBioDeactivate);
}

// Dismisses the dialog with no answer; false when there was none to dismiss
// (a tablet leaves a dialog that is not on screen alone).
bool dismissWithoutAnswer(objc::Object* dialog) {
  // Null fields and objects that cannot be dismissed count as nothing closed.
  if (!dialog || !dialog->respondsToSelector(sel_dismissWithClickedButtonIndex_animated.name))
    return false;
  if (build::kTabletRootPage && !objc::send(dialog, sel_isVisible)) return false;
  // Dismissing with this index sends alertViewClicked an index it ignores, apart from the scanner
  // notification.
  objc::send(dialog, sel_dismissWithClickedButtonIndex_animated, panel::kDismissWithoutAnswer,
             false);
  return true;
}

// Every dialog field, in the order they are closed.
std::vector<objc::Object*> dialogsOf(Self* page) {
  // Fields never created are null here; dismissWithoutAnswer skips them.
  return {page->passwordSheet.get(),    page->pas.get(),
          page->passwordSheetNum.get(), page->passwordNum.get(),
          page->enterPass.get(),        page->enterPassq.get(),
          page->forgotSheet.get(),      page->showPasswordSheet.get(),
          page->resetWarning.get()};
}

// Nothing the page still had scheduled (the gate, its cover, the home page)
// comes after the panel was left. A tablet closes only the dialogs on screen,
// and each one closed brings up the next in line: passes repeat until one
// closes nothing, so no dialog outlives the panel. Then the page is covered
// again.
void Panel_killAlerts(objc::id self, objc::SEL) {
  objc::Ref<Self> page(asSelf(self));
  // Drops every delayed perform still pending on this page, such as showLockScreen, delayLoading
  // and reloadAllCellLabels.
  ns::cancelPreviousPerformRequests(self);
  // At most one pass more than there are dialog fields (ten), so the loop ends even if dialogs
  // keep replacing each other. Example: a tablet showing one gate dialog that brings up another
  // needs three passes, the last closing nothing. A phone always stops after the first pass.
  for (std::size_t pass = 0; pass <= dialogsOf(page.get()).size(); ++pass) {
    bool closed = false;
    for (objc::Object* dialog : dialogsOf(page.get())) closed |= dismissWithoutAnswer(dialog);
    if (!build::kTabletRootPage || !closed) break;
  }
  if constexpr (build::kTabletRootPage) {
    // The tablet's page is disabled again, and a fully transparent cover is stretched back over it
    // at full opacity, so the page stays hidden until the gate is passed.
    Self::setPageEnabled(self, false);
    auto cover = objc::send(objc::send(self, sel_view), sel_viewWithTag, Self::kCoverTag);
    if (cover && objc::send(cover, sel_alpha) == 0) {
      objc::send(cover, sel_setFrame, Self::coverFrame());
      objc::send(cover, sel_setAlpha, 1.0);
    }
  }
}

// --- Class operations

// Leaving: every module re-reads the settings, the dialogs close, Settings
// goes back to its list.
void leavePanel(objc::Object* app, objc::Object* root) {
  // The in-process post runs killAlerts on every page still observing it, before any controller is
  // dismissed or popped.
  ns::darwin::post(store::darwin::kUpdateAllSettings);
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
  if (objc::send(root, sel_presentedViewController)) {
    objc::send(root, sel_dismissViewControllerAnimated_completion, false, UICompletion{});
    objc::send(app, sel__clearSavedPositionURL);
    objc::send(app, sel_popToRootOfSettingsSelectGeneral, false);
    const ns::Array remaining = objc::send(root, sel_viewControllers);
    // Only the first remaining controller is reloaded, and only when something was presented.
    if (!remaining.empty()) objc::send(remaining.front().object(), sel_reloadSpecifiers);
  } else {
    objc::send(app, sel__clearSavedPositionURL);
    objc::send(app, sel_popToRootOfSettingsSelectGeneral, false);
  }
}

void Panel_popAllControllers(objc::id, objc::SEL) {
  auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
  // Without an application that has a root controller there is nothing to leave; this return also
  // skips the tablet's General selection.
  if (!app || !app->respondsToSelector(sel_rootController.name)) return;
  auto root = objc::send(app, sel_rootController);
  const ns::Array pages = objc::send(root, sel_viewControllers);
  // The panel is left only when one of its pages is in the navigation stack.
  const bool panelOpen = std::any_of(pages.begin(), pages.end(), [](const ns::Value& page) {
    return page.object() && page.object()->isKindOfClass(Self::cls());
  });
  if (panelOpen) leavePanel(app, root);
  if constexpr (build::kTablet) {
    // The tablet's Settings shows General again beside its list, panel or not.
    if (!root->respondsToSelector(sel_rootListController.name)) return;
    // Each check returns quietly when the tablet's Settings lacks the expected list or category
    // selection.
    auto list = objc::send(root, sel_rootListController);
    if (!list || !list->respondsToSelector(sel_selectGeneralCategory.name)) return;
    objc::send(list, sel_clearCache);
    objc::send(list, sel_selectGeneralCategory);
  }
}

// Only forwards a system-wide reload request; the page's own state is untouched.
void Panel_delayLoad(objc::id, objc::SEL) { ns::darwin::post(store::darwin::kInventoryReload); }

}  // namespace

VellgardProSettingsAppDelegate::~VellgardProSettingsAppDelegate() {
  // Pairs with the observe registrations made in initForContentSize.
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

bool VellgardProSettingsAppDelegate::saveOrTellUser(objc::Object* page,
                                                    const ns::Dictionary& entries) {
  // The write's result is returned as is; the start-up callers ignore it and rely on the alert
  // shown to the user on failure.
  if (writeDictToSave(entries)) return true;
  objc::send(page, sel_errorAlert_withTitle, std::string(kSaveErrorMessage),
             std::string(kSaveErrorTitle));
  return false;
}

objc::Class* VellgardProSettingsAppDelegate::cls() {
  // The function-local static builds the class once, with PSListController as its superclass.
  // Methods for phone cells, tablet pages and the fingerprint option exist only in the builds that
  // enable them, matching the specifiers those builds load.
  static objc::Class* c = objc::defineClass<VellgardProSettingsAppDelegate>(
      "VellgardProSettingsAppDelegate", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Panel_initForContentSize);
        k->addMethod(sel_navigationTitle, &Panel_navigationTitle);
        k->addMethod(sel_delayLoading, &Panel_delayLoading);
        k->addMethod(sel_viewWillAppear, &Panel_viewWillAppear);
        if constexpr (build::kTabletRootPage)
          k->addMethod(sel_firstMainSettingsLoad, &Panel_firstMainSettingsLoad);
        k->addMethod(sel_reloadAllCellLabels, &Panel_reloadAllCellLabels);
        k->addMethod(sel_prepareToReloadCellLabels, &Panel_prepareToReloadCellLabels);
        if constexpr (build::kPhoneCell) {
          k->addMethod(sel_getPhoneStatus, &Panel_getPhoneStatus);
          k->addMethod(sel_phoneStatus_specifier, &Panel_phoneStatus);
          k->addMethod(sel_removePhoneCell, &Panel_removePhoneCell);
        }
        k->addMethod(sel_getDylibSettings, &Panel_getDylibSettings);
        k->addMethod(sel_vellgardDylib_specifier, &Panel_vellgardDylib);
        k->addMethod(sel_getLockSettings, &Panel_getLockSettings);
        k->addMethod(sel_lockSettings_specifier, &Panel_lockSettings);
        k->addMethod(sel_getFastSettings, &Panel_getFastSettings);
        k->addMethod(sel_vellgardFast_specifier, &Panel_vellgardFast);
        k->addMethod(sel_showResetToDefaultsAlert, &Panel_showResetToDefaultsAlert);
        k->addMethod(sel_passwordCorrectResetDefaults, &Panel_passwordCorrectResetDefaults);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Panel_alertViewClicked);
        k->addMethod(sel_killAlerts, &Panel_killAlerts);
        // The error alert is the shared implementation from CustomPassAlertViewSettings, used by
        // every save failure above.
        k->addMethod(sel_errorAlert_withTitle, &CustomPassAlertViewSettings::errorAlertWithTitle);
        // Class methods: they need no page instance and are called on the class itself.
        k->addClassMethod(sel_popAllControllers, &Panel_popAllControllers);
        k->addClassMethod(sel_delayLoad, &Panel_delayLoad);
        // The gate's methods (lock screen, password prompts, answerGateAlert) are added after the
        // page's own methods.
        addGateMethods(k);
        if constexpr (build::kTabletRootPage) addTabletMethods(k);
      });
  return c;
}

// Building the class at static initialisation means it is registered before anything asks the
// runtime for it by name.
[[maybe_unused]] static objc::Class* const kVellgardProSettingsAppDelegateRegistered =
    VellgardProSettingsAppDelegate::cls();
