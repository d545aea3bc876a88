/*
 * Registers a listener class that guards two Activator actions with the main password: switching
 * locking on or off, and opening the hidden-apps launcher. receiveEvent closes any open prompt,
 * sets IsMiniAppsView, then either shows the password alert through loadAAWithActivateVGP or shows
 * a setup error. The alert checks the password at each keystroke or on Enter, and both paths end
 * in finallyActivate, which reads IsMiniAppsView and WillActivate. Settings holds the shared
 * state: the password, the options, and the flags that say whether the launcher or an alert is
 * open.
 */
#include "springboard/vellgard_helpers.h"

#include "platform/activator/la_activator.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/springboard/selectors.h"
#include "springboard/vellgard_hidden_apps_alert_view.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

using Settings = VellgardProAppDelegate6;

// Cancel is added first, so it gets index 0, and Enter is added second, so it gets index 1.
constexpr long kEnterIndex = 1;
// Used when code closes the alert itself; since it is neither 0 nor 1, willDismiss ignores it and
// nothing is activated twice.
constexpr long kClosedByItselfIndex = 2;
constexpr double kNoticeDelay = 0.1;
constexpr double kWebClipLaunchDelay = 0.6;

constexpr char kListenerIcon[] =
    "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/VellgardProSettingsIcon.png";
constexpr char kNoticeMessage[] =
    "You have a new button on the corner of all your icons, this allows you to quickly "
    "lock/unlock applications and folders. After you enter your password once, you wont have to "
    "enter it again until the home button is pressed. You can disable this feature in the "
    "settings.";

VellgardHelpers* asHelpers(objc::id self) { return static_cast<VellgardHelpers*>(self); }

objc::Ref<objc::Object> shared(const char* className) {
  return objc::send(objc::getClass(className), sel_sharedInstance);
}

// Needs the settings file and a password of at least two UTF-16 units, so a one-character password
// such as "7" counts as not set up.
bool isSetUp() {
  return Settings::doesVGPPlistFileExist() &&
         ns::utf16Length(Settings::getUniversalPassword()) >= 2;
}

objc::Ref<CustomPassAlertView> messageAlert(const std::string& title, const std::string& message,
                                            const std::string& button) {
  auto alert = objc::make<CustomPassAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles, title,
             message, nullptr, button, std::vector<std::string>{});
  return alert;
}

objc::id Helpers_init(objc::id self, objc::SEL) {
  objc::send(self, sel_reloadIsActive);
  return self;
}

// IsMiniAppsView must already be set by the caller. In launcher mode nothing is shown while the
// lock screen is visible, and WillActivate is left unchanged because finallyActivate does not read
// it in that mode.
void Helpers_loadAAWithActivateVGP(objc::id self, objc::SEL, bool activate) {
  VellgardHelpers* helpers = asHelpers(self);
  if (helpers->IsMiniAppsView) {
    auto lockScreen = objc::send(shared("SBLockScreenManager"), sel_lockScreenViewController);
    if (objc::send(lockScreen, sel_isLockScreenVisible)) return;
  } else {
    helpers->WillActivate = activate;
  }

  auto alert = objc::make<CustomPassAlertView>();
  objc::send(alert, sel_init);
  helpers->activatorAlert = alert;
  // The listener lives as long as SpringBoard: one observation serves every alert.
  if (!std::exchange(helpers->observesSuicide, true)) {
    // The observer captures a weak pointer, so the notification centre does not keep the helpers
    // alive.
    objc::WeakPtr<objc::Object> weak(self);
    ns::NotificationCenter::defaultCenter().addObserver(
        self, store::inprocess::kVellgardSuicide, {},
        [weak](const ns::Notification&) { objc::send(weak.lock(), sel_commitSuicide); });
  }
  // The password is copied when the alert is made, so a password change made while the alert is
  // open does not affect it.
  helpers->pasString = Settings::getUniversalPassword();

  objc::send(alert, sel_setDelegate, self);
  objc::send(alert, sel_addButtonWithTitle, std::string("Cancel"));
  const char* title = helpers->IsMiniAppsView ? "Vellgard Pro Launcher"
                      : helpers->WillActivate ? "Activate Vellgard Pro"
                                              : "Disable Vellgard Pro";
  objc::send(alert, sel_setTitle, std::string(title));
  objc::send(alert, sel_setMessage, std::string("Please enter your password:"));
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  helpers->passField = objc::cast<UITextField>(field.get());
  objc::send(field, sel_setPlaceholder, std::string("Enter Password"));
  objc::send(field, sel_setKeyboardType,
             Settings::getShowNumbers() ? UIKeyboardTypeNumberPad : UIKeyboardTypeDefault);
  // With an Enter button the text is checked in willDismiss. Without one, the field's delegate is
  // self and each keystroke goes to shouldChangeCharacters.
  if (Settings::getLaunchButton())
    objc::send(alert, sel_addButtonWithTitle, std::string("Enter"));
  else
    objc::send(field, sel_setDelegate, self);
  objc::send(alert, sel_show);
}

// Dismisses with kClosedByItselfIndex, so willDismiss returns early without checking the text.
void Helpers_commitSuicide(objc::id self, objc::SEL) {
  objc::send(asHelpers(self)->activatorAlert, sel_dismissWithClickedButtonIndex_animated,
             kClosedByItselfIndex, true);
}

// After the right password for the launcher with delay lock on, later
// launcher gestures skip the password until the display changes state.
void startGraceForLauncher(VellgardHelpers* helpers) {
  // The dontShowPass flag makes showPassAlertOrNot skip the password and open the launcher
  // directly.
  if (Settings::getDelayLock() && helpers->IsMiniAppsView) Settings::setDontShowPass(true);
}

// The candidate is the field's text with the replacement appended, and the range is not used. For
// example, with text "123" and "4" typed, the candidate is "1234"; if that is the password,
// activation runs before the keystroke lands. Returning true always lets the edit through.
bool Helpers_shouldChangeCharacters(objc::id self, objc::SEL, objc::id field, NSRange,
                                    std::string replacement) {
  VellgardHelpers* helpers = asHelpers(self);
  const std::string candidate = objc::send(field, sel_text) + replacement;
  if (candidate == helpers->pasString) {
    // Holds a reference to self while the alert is activated and then dismissed.
    objc::Ref<objc::Object> keep(self);
    objc::send(self, sel_finallyActivate);
    // Dismissing after activating uses index 2, so willDismiss does not activate a second time.
    objc::send(self, sel_commitSuicide);
    startGraceForLauncher(helpers);
  }
  return true;
}

// Only Enter is acted on; Cancel (0) and a dismissal made by code (2) return here. A wrong
// password shows a separate alert, since this prompt is already closing.
void Helpers_willDismiss(objc::id self, objc::SEL, objc::id, long index) {
  VellgardHelpers* helpers = asHelpers(self);
  if (index != kEnterIndex) return;
  if (objc::send(helpers->passField, sel_text) != helpers->pasString) {
    objc::send(messageAlert("Wrong Password!", "You entered the incorrect password.", "Dismiss"),
               sel_show);
    return;
  }
  objc::send(self, sel_finallyActivate);
  startGraceForLauncher(helpers);
}

// In launcher mode it opens the launcher; otherwise it switches locking to WillActivate.
void Helpers_finallyActivate(objc::id self, objc::SEL) {
  VellgardHelpers* helpers = asHelpers(self);
  if (helpers->IsMiniAppsView)
    objc::send(self, sel_makeMiniAppsView);
  else
    Settings::toEnableVellgardPro(helpers->WillActivate);
}

void Helpers_makeMiniAppsView(objc::id, objc::SEL) {
  // The launcher keeps itself alive until it closes.
  objc::send(objc::make<VellgardHiddenAppsAlertView>(), sel_init);
}

void Helpers_showAlert(objc::id, objc::SEL) {
  objc::send(messageAlert("Error", "You need to setup Vellgard Pro first.", "Okay"), sel_show);
}

void Helpers_reloadIsActive(objc::id self, objc::SEL) {
  asHelpers(self)->IsVGPEnabled = Settings::isVellgardProEnabled();
}

// Does nothing while Settings says an alert is open. During the delay-lock grace it opens the
// launcher with no prompt.
void Helpers_showPassAlertOrNot(objc::id self, objc::SEL) {
  if (Settings::getAlertIsOpen()) return;
  if (!Settings::getDontShowPass())
    objc::send(self, sel_loadAAWithActivateVGP, false);
  else
    objc::send(self, sel_makeMiniAppsView);
}

// Any listener name other than the two known ones gets an empty string, here and in the
// description.
std::string Helpers_title(objc::id, objc::SEL, objc::id, std::string name) {
  if (name == vgp::kOnOffListener) return "Vellgard Pro On/Off";
  if (name == vgp::kHiddenAppsListener) return "Vellgard Pro App Launch";
  return {};
}

std::string Helpers_description(objc::id, objc::SEL, objc::id, std::string name) {
  if (name == vgp::kOnOffListener) return "Enable or disable Vellgard Pro";
  if (name == vgp::kHiddenAppsListener) return "Shows view to launch hidden apps";
  return {};
}

// Returns an empty value for unknown listeners, and also when the icon file cannot be read.
ns::Value Helpers_smallIcon(objc::id, objc::SEL, objc::id, std::string name, double*) {
  if (name != vgp::kOnOffListener && name != vgp::kHiddenAppsListener) return {};
  std::optional<ns::Data> png = ns::fs::readFile(kListenerIcon);
  return png ? ns::Value(std::move(*png)) : ns::Value();
}

// Both actions are ignored while the launcher is open. The event is marked handled in every case,
// including unknown names.
void Helpers_receiveEvent(objc::id self, objc::SEL, objc::id activator, objc::id event) {
  VellgardHelpers* helpers = asHelpers(self);
  const std::string name = objc::send(activator, sel_assignedListenerNameForEvent, event);
  const bool launcherOpen = Settings::getHiddenAppsAlertViewIsOpen();
  if (name == vgp::kOnOffListener && !launcherOpen) {
    // Any previous prompt is closed before a new one is made.
    objc::send(self, sel_commitSuicide);
    helpers->IsMiniAppsView = false;
    // The state is refreshed first so the alert offers the opposite of it: when locking is on,
    // false is passed and the title reads "Disable Vellgard Pro".
    objc::send(self, sel_reloadIsActive);
    if (isSetUp())
      objc::send(self, sel_loadAAWithActivateVGP, !helpers->IsVGPEnabled);
    else
      objc::send(self, sel_showAlert);
  } else if (name == vgp::kHiddenAppsListener && !launcherOpen) {
    objc::send(self, sel_commitSuicide);
    helpers->IsMiniAppsView = true;
    if (isSetUp())
      objc::send(self, sel_showPassAlertOrNot);
    else
      objc::send(self, sel_showAlert);
  }
  objc::send(event, sel_setHandled, true);
}

// The notice is built now but shown after kNoticeDelay by showTheAlert.
void Helpers_loadQuickAlert(objc::id self, objc::SEL) {
  asHelpers(self)->showAlert = messageAlert("Vellgard Pro", kNoticeMessage, "Okay");
  ns::performSelectorAfterDelay(self, sel_showTheAlert, kNoticeDelay);
}

void Helpers_showTheAlert(objc::id self, objc::SEL) {
  objc::send(asHelpers(self)->showAlert, sel_show);
  // The reference is dropped once the notice is shown, so the notice is shown at most once per
  // load.
  asHelpers(self)->showAlert = nullptr;
}

// Reads the bundle ID that the launcher's buttonWasHit writes, then removes it at once, so each
// request launches at most once. The ID is read through description().
void Helpers_loadLaunchThenDelete(objc::id, objc::SEL) {
  if (!Settings::doesVGPPlistFileExist()) return;
  const ns::Value requested = Settings::getObjectWithKey(store::key::kLaunchThenDeleteAppID, false);
  if (requested.isNone()) return;
  const std::string identifier = requested.description();
  Settings::removeObjectForMyKey(store::key::kLaunchThenDeleteAppID);
  Settings::reloadAllIdentifiers();

  auto ui = shared("SBUIController");
  auto app = objc::send(shared("SBApplicationController"), sel_applicationWithBundleIdentifier,
                        identifier);
  // An installed application is activated directly.
  if (app) {
    objc::send(ui, sel_activateApplicationAnimated, app.get());
    return;
  }
  // Otherwise the ID is treated as a web clip: the menu button is pressed first, and the clip is
  // launched after kWebClipLaunchDelay. An unknown ID does nothing.
  auto model = objc::send(shared("SBIconController"), sel_iconModel);
  auto clip = objc::send(model, sel_leafIconForWebClipIdentifier, identifier);
  if (!clip) return;
  objc::send(ui, sel_clickedMenuButton);
  ns::performSelectorAfterDelay(clip, sel_launch, kWebClipLaunchDelay);
}

}  // namespace

// The function-local static defines the class once, on first call.
objc::Class* VellgardHelpers::cls() {
  static objc::Class* c =
      objc::defineClass<VellgardHelpers>("VellgardHelpers", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Helpers_init);
        k->addMethod(sel_loadAAWithActivateVGP, &Helpers_loadAAWithActivateVGP);
        k->addMethod(sel_commitSuicide, &Helpers_commitSuicide);
        k->addMethod(sel_textField_shouldChangeCharactersInRange_replacementString,
                     &Helpers_shouldChangeCharacters);
        k->addMethod(sel_alertView_willDismissWithButtonIndex, &Helpers_willDismiss);
        k->addMethod(sel_finallyActivate, &Helpers_finallyActivate);
        k->addMethod(sel_makeMiniAppsView, &Helpers_makeMiniAppsView);
        k->addMethod(sel_showAlert, &Helpers_showAlert);
        k->addMethod(sel_reloadIsActive, &Helpers_reloadIsActive);
        k->addMethod(sel_showPassAlertOrNot, &Helpers_showPassAlertOrNot);
        k->addMethod(sel_activator_requiresLocalizedTitleForListenerName, &Helpers_title);
        k->addMethod(sel_activator_requiresLocalizedDescriptionForListenerName,
                     &Helpers_description);
        k->addMethod(sel_activator_requiresSmallIconDataForListenerName_scale, &Helpers_smallIcon);
        k->addMethod(sel_activator_receiveEvent, &Helpers_receiveEvent);
        k->addMethod(sel_loadQuickAlert, &Helpers_loadQuickAlert);
        k->addMethod(sel_showTheAlert, &Helpers_showTheAlert);
        k->addMethod(sel_loadLaunchThenDelete, &Helpers_loadLaunchThenDelete);
      });
  return c;
}

// Calling cls() at static initialisation registers the class before any code looks it up by name.
[[maybe_unused]] static objc::Class* const kVellgardHelpersRegistered = VellgardHelpers::cls();
