/*
 * Tests the module's Activator actions in a simulated SpringBoard. The library file decides
 * whether two listeners register. The On/Off listener asks for the main password and flips the
 * enable marker. The launcher listener asks for the password unless the grace flag is set, then
 * opens a launcher dialog after a delay. Each test seeds settings through ModuleWorld::start,
 * performs gestures through the simulated Activator and moves the simulated clock with advance.
 * LaunchThenDelete drives the hidden-app launch by writing an app id into the settings file and
 * posting a Darwin notification.
 */
#include "springboard/vellgard_helpers.h"

#include <gtest/gtest.h>

#include "platform/activator/la_activator.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/springboard/sb_away_controller.h"
#include "platform/springboard/sb_bookmark_icon.h"
#include "platform/springboard/user_actions.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_window.h"
#include "springboard/custom_ios7_alert_view.h"
#include "store/paths.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;
using vgp::kHiddenAppsListener;
using vgp::kOnOffListener;

// A hidden-app entry as the settings store it: bundle id, display name under AppName, and never a
// folder.
ns::Value hiddenEntry(const std::string& name, const std::string& id) {
  return ns::Dictionary{{key::kBundleID, id}, {"AppName", name}, {key::kIsFolder, false}};
}

class ActivatorActions : public ModuleWorld {
 protected:
  // Activator installed; settings with the main password and Maps hidden.
  static void startInstalled(ns::Dictionary more = {}, bool enabled = true) {
    // Activator is installed before start, because the first test shows the module ignores
    // Activator when the library file is absent at load.
    installActivator();
    ns::Dictionary settings{{key::kUniversalPassword, kPassword},
                            {key::kHiddenApplications, ns::Array{hiddenEntry("Maps", kMaps)}}};
    // Entries in more override the defaults, so a test can replace the hidden list or add
    // switches.
    for (auto& [k, v] : more) settings[k] = v;
    start(settings, enabled);
  }
  static void installActivator() {
    ns::fs::createDirectories("/Library/MobileSubstrate/DynamicLibraries");
    // The empty file at the library path is what makes the difference; loading the library without
    // it leaves Activator untouched.
    ns::fs::createEmptyFile(activator::kLibraryPath);
    activator::loadLibrary();
  }
  // A person performs the gesture assigned to `listener`; it must be handled.
  static void gesture(const std::string& listener) {
    // done() reports that Activator delivered the gesture, and handled reports that the listener
    // claimed it.
    bool handled = false;
    ASSERT_TRUE(activator::performGesture(listener, &handled).done());
    EXPECT_TRUE(handled);
  }
  // Gives an empty title when no alert is up, so title checks fail instead of dereferencing null.
  static std::string alertTitle() { return visibleAlert() ? visibleAlert()->title : ""; }
  // Finds the launcher as the first CustomIOS7AlertView placed directly in any live window, or
  // nullptr when none is shown.
  static CustomIOS7AlertView* launcher() {
    for (UIWindow* window : UIApplication::shared()->liveWindows())
      for (const auto& view : window->subviews)
        if (auto* dialog = objc::cast<CustomIOS7AlertView>(view.get())) return dialog;
    return nullptr;
  }
  // The listener object kept by Settings is the VellgardHelpers instance whose passField the tests
  // inspect.
  static VellgardHelpers* helpers() {
    return static_cast<VellgardHelpers*>(Settings::listenerObject());
  }
};

TEST_F(ActivatorActions, WithoutTheLibraryFileActivatorIsNotTouched) {
  // The classes are there, the file is not: Activator is not touched.
  activator::loadLibrary();
  start({{key::kUniversalPassword, kPassword}});
  EXPECT_TRUE(activator::registeredListeners().empty());
  EXPECT_FALSE(activator::performGesture(kOnOffListener).done());
}

TEST_F(ActivatorActions, WithTheLibraryBothListenersRegisterWithTitlesDescriptionsAndIcon) {
  ns::fs::createDirectories("/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle");
  // The settings bundle gets a four-byte icon file. Each listener later reports 4 icon bytes,
  // which shows both read this file.
  ns::fs::writeAtomically(
      "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/"
      "VellgardProSettingsIcon.png",
      ns::Data{0x89, 'P', 'N', 'G'});
  startInstalled();
  std::vector<activator::ListenerInfo> listeners = activator::registeredListeners();
  // The On/Off listener registers first, then the launcher.
  ASSERT_EQ(listeners.size(), 2u);
  EXPECT_EQ(listeners[0].name, kOnOffListener);
  EXPECT_EQ(listeners[0].title, "Vellgard Pro On/Off");
  EXPECT_EQ(listeners[0].description, "Enable or disable Vellgard Pro");
  EXPECT_EQ(listeners[1].name, kHiddenAppsListener);
  EXPECT_EQ(listeners[1].title, "Vellgard Pro App Launch");
  EXPECT_EQ(listeners[1].description, "Shows view to launch hidden apps");
  EXPECT_EQ(listeners[0].iconBytes, 4u);
  EXPECT_EQ(listeners[1].iconBytes, 4u);
}

TEST_F(ActivatorActions, OnOffAsksTheMainPasswordAndTogglesTheMarkerBothWays) {
  startInstalled();
  gesture(kOnOffListener);
  // While the module is enabled, the title offers to disable it.
  EXPECT_EQ(alertTitle(), "Disable Vellgard Pro");
  EXPECT_EQ(visibleAlert()->message, "Please enter your password:");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Cancel"});
  EXPECT_EQ(helpers()->passField->placeholder, "Enter Password");
  EXPECT_EQ(helpers()->passField->keyboardType, UIKeyboardTypeNumberPad);
  // With no Enter button, the password is checked as it is typed. '123' changes nothing, and the
  // fourth digit completes '1234', closes the alert and disables.
  type("123");
  EXPECT_TRUE(Settings::isVellgardProEnabled());
  type("4");
  EXPECT_FALSE(visibleAlert());
  EXPECT_FALSE(Settings::isVellgardProEnabled());

  gesture(kOnOffListener);
  // Now that the module is disabled, the same gesture offers to activate it.
  EXPECT_EQ(alertTitle(), "Activate Vellgard Pro");
  type(kPassword);
  EXPECT_TRUE(Settings::isVellgardProEnabled());
}

TEST_F(ActivatorActions, WithEnterAWrongPasswordShowsWrongPasswordAndChangesNothing) {
  // kLaunchButton adds an Enter button and kShowNumbers false gives the default keyboard. Typing
  // alone then checks nothing.
  startInstalled({{key::kLaunchButton, true}, {key::kShowNumbers, false}});
  gesture(kOnOffListener);
  EXPECT_EQ(visibleAlert()->buttonTitles, (std::vector<std::string>{"Cancel", "Enter"}));
  EXPECT_EQ(helpers()->passField->keyboardType, UIKeyboardTypeDefault);
  type(kPassword);
  EXPECT_TRUE(Settings::isVellgardProEnabled());  // nothing until "Enter"
  // Deleting the last digit and typing 5 leaves '1235', which Enter rejects.
  ui::user::deleteInAlert();
  type("5");
  ui::user::tapAlertButton("Enter");
  EXPECT_EQ(alertTitle(), "Wrong Password!");
  EXPECT_EQ(visibleAlert()->message, "You entered the incorrect password.");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Dismiss"});
  EXPECT_TRUE(Settings::isVellgardProEnabled());
  ui::user::tapAlertButton("Dismiss");

  gesture(kOnOffListener);
  type(kPassword);
  ui::user::tapAlertButton("Enter");
  EXPECT_FALSE(visibleAlert());
  EXPECT_FALSE(Settings::isVellgardProEnabled());
}

TEST_F(ActivatorActions, NotSetUpBothActionsShowOnlyTheError) {
  auto bothShowTheError = [] {
    for (const char* listener : {kOnOffListener, kHiddenAppsListener}) {
      gesture(listener);
      EXPECT_EQ(alertTitle(), "Error");
      EXPECT_EQ(visibleAlert()->message, "You need to setup Vellgard Pro first.");
      EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Okay"});
      ui::user::tapAlertButton("Okay");
    }
    EXPECT_FALSE(visibleAlert());
    EXPECT_TRUE(Settings::isVellgardProEnabled());
  };
  installActivator();
  start({});
  ns::fs::removeItem(store::path::kSettingsFile);  // start-up wrote the grace flag
  {
    SCOPED_TRACE("no settings file");
    // Both gestures must show the setup error and leave the module enabled.
    bothShowTheError();
  }
  // A one-character main password also counts as not set up. updateAllSettings rereads the file
  // written just before.
  Settings::writeDictToSave(ns::Dictionary{{key::kUniversalPassword, "1"}});
  Settings::updateAllSettings();
  {
    SCOPED_TRACE("a one-character password");
    bothShowTheError();
  }
}

TEST_F(ActivatorActions, TheLauncherAsksUnlessTheGraceRunsAndStartsItWithDelayLock) {
  // After the right password the grace flag is set, and the launcher appears within 0.6 s of
  // simulated time.
  startInstalled({{key::kDelayLock, true}});
  gesture(kHiddenAppsListener);
  EXPECT_EQ(alertTitle(), "Vellgard Pro Launcher");
  type(kPassword);
  EXPECT_TRUE(grace());
  advance(0.6);
  ASSERT_TRUE(launcher());
  // The in-process suicide notification closes the launcher within 0.2 s.
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  advance(0.2);
  ASSERT_FALSE(launcher());

  gesture(kHiddenAppsListener);  // the grace: no password
  EXPECT_FALSE(visibleAlert());
  advance(0.6);
  EXPECT_TRUE(launcher());
}

TEST_F(ActivatorActions, OverTheLockScreenTheLauncherDoesNotAskButOpensDuringTheGrace) {
  startInstalled();
  // On the lock screen the launcher gesture shows no password alert and, without the grace flag,
  // opens nothing even after a second.
  SBAwayController::shared()->locked = true;
  gesture(kHiddenAppsListener);
  EXPECT_FALSE(visibleAlert());
  advance(1);
  EXPECT_FALSE(launcher());

  // With the grace flag set, the same gesture opens the launcher.
  Settings::setDontShowPass(true);
  gesture(kHiddenAppsListener);
  advance(0.6);
  EXPECT_TRUE(launcher());
}

TEST_F(ActivatorActions, WhileTheLauncherIsOpenEveryGestureIsHandledAndIgnored) {
  startInstalled();
  Settings::setDontShowPass(true);
  gesture(kHiddenAppsListener);
  advance(0.6);
  ASSERT_TRUE(launcher());
  // While the launcher is open, both gestures are still handled, as gesture() checks, but they
  // show no alert and leave the module enabled.
  for (const char* listener : {kOnOffListener, kHiddenAppsListener}) {
    gesture(listener);
    EXPECT_FALSE(visibleAlert());
  }
  EXPECT_TRUE(Settings::isVellgardProEnabled());
}

TEST_F(ActivatorActions, ANewGestureReplacesTheAlertAndDisplayChangesCloseItOnce) {
  startInstalled();
  int suicides = 0;
  // The hook counts calls to commitSuicide and passes each on to the original method. The lambda
  // must not capture, so the counter and the original pointer live in statics.
  static int* counter = nullptr;
  counter = &suicides;
  static void (*origCommit)(objc::id, objc::SEL) = nullptr;
  MSHookMessageEx(
      VellgardHelpers::cls(), sel_commitSuicide,
      +[](objc::id self, objc::SEL cmd) {
        ++*counter;
        origCommit(self, cmd);
      },
      &origCommit);
  gesture(kOnOffListener);
  gesture(kOnOffListener);  // the first alert goes
  // Only the second alert is shown, and none waits behind it.
  ASSERT_TRUE(visibleAlert());
  EXPECT_TRUE(ui::AlertPresenter::shared().waitingAlerts().empty());
  // The count is reset so only calls caused by the notification are counted. Exactly one is
  // expected, and it closes the alert without changing the enable marker.
  suicides = 0;
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  EXPECT_EQ(suicides, 1);
  EXPECT_FALSE(visibleAlert());
  EXPECT_TRUE(Settings::isVellgardProEnabled());
}

TEST_F(ActivatorActions, TheQuickNoticeShowsATenthLaterAndOnlyOnce) {
  startInstalled();
  // The notice is scheduled 0.1 s later, so nothing shows until the clock advances.
  Settings::testAndShowQuickAlert();
  EXPECT_FALSE(visibleAlert());
  advance(0.1);
  ASSERT_TRUE(visibleAlert());
  EXPECT_EQ(alertTitle(), "Vellgard Pro");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Okay"});
  // Showing the notice stores '420' under kIconCaches. After updateAllSettings rereads the file, a
  // second call shows nothing even a second later.
  EXPECT_EQ(stored(key::kIconCaches), ns::Value("420"));
  ui::user::tapAlertButton("Okay");
  Settings::updateAllSettings();
  Settings::testAndShowQuickAlert();
  advance(1);
  EXPECT_FALSE(visibleAlert());
}

class LaunchThenDelete : public ActivatorActions {
 protected:
  // Writes the id into the settings file, posts the Darwin launch notification, then settles the
  // simulated world.
  static void request(const std::string& id) {
    Settings::writeDictToSave(ns::Dictionary{{key::kLaunchThenDeleteAppID, id}});
    ns::darwin::post(store::darwin::kLaunchHiddenApp);
    settle();
  }
};

TEST_F(LaunchThenDelete, ActivatesTheApplicationAndRemovesTheKey) {
  startInstalled();
  request(kMaps);
  // A known app comes to the front, and the request key is gone from the settings afterwards.
  EXPECT_EQ(front(), kMaps);
  EXPECT_TRUE(stored(key::kLaunchThenDeleteAppID).isNone());
}

TEST_F(LaunchThenDelete, AWebClipLaunchesThroughItsIcon06AfterHome) {
  startInstalled();
  sb::user::activateApplication(kMaps);
  const int homes = SBUIController::shared()->homePresses;
  // 'clip-support' launches as a web clip. First comes one Home press, with nothing in front. At
  // 0.59 s nothing is in front yet, and at 0.60 s Safari opens the clip's URL.
  request("clip-support");
  EXPECT_EQ(SBUIController::shared()->homePresses, homes + 1);
  EXPECT_EQ(front(), "");
  advance(0.59);
  EXPECT_EQ(front(), "");
  advance(0.01);
  EXPECT_EQ(front(), kSafariBundleIdentifier);
  EXPECT_EQ(app(kSafariBundleIdentifier)->openedURL, "https://support.example/");
}

TEST_F(LaunchThenDelete, AnUnknownIdentifierIsDroppedAfterItsKeyIsRemoved) {
  startInstalled();
  // An unknown id still has its key removed and brings nothing to the front.
  request("com.example.gone");
  advance(1);
  EXPECT_EQ(front(), "");
  EXPECT_TRUE(stored(key::kLaunchThenDeleteAppID).isNone());
}

TEST_F(LaunchThenDelete, ALockedHiddenApplicationStillAsksItsPassword) {
  startInstalled({{key::kIdentifiers, ns::Array{lockEntry(kMaps)}}});
  // A hidden app that is also locked shows its password prompt, titled with the app's name, by
  // 0.42 s.
  request(kMaps);
  advance(0.42);
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->title, "Maps");
}

}  // namespace
