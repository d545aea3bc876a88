/*
 * Tests VellgardProPCDeleteAlert, the password prompt. It covers the title, buttons and field of
 * the Photos and Camera variants, and acceptance on the last matching keystroke or on Enter. It
 * also covers which password is checked, the delayed black cover, and which single action a denial
 * takes. open builds a prompt from a PromptSpec. openBrowser gives Camera a presented browser for
 * a denial to take away. cover searches every live window for the black cover.
 */
#include "photos_camera/vellgard_pro_pc_delete_alert.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/photos/camera_application.h"
#include "platform/springboard/application_termination.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_color.h"
#include "store/signals.h"
#include "tests/photos_camera/photos_camera_world.h"

namespace {

using namespace pcm_test;

// Defaults: a Photos prompt shown at once that dismisses the top view controller on denial, with
// no wallpaper view and no application to end.
struct PromptSpec {
  bool photos = true;
  bool showDelay = false;
  bool killTop = true;
  objc::id wallpaper = nullptr;
  ns::Value application = {};
};

class PhotosCameraPrompt : public PhotosCameraWorld {
 protected:
  static objc::Ref<VellgardProPCDeleteAlert> open(const PromptSpec& s = {}) {
    auto p = objc::make<VellgardProPCDeleteAlert>();
    objc::send(
        p, sel_initWithPhotos_showDelay_killTopViewController_killWallpaperView_killApplicationID,
        s.photos, s.showDelay, s.killTop, s.wallpaper, s.application);
    return p;
  }
  // Camera's picture browser is open: what the prompt takes away on denial.
  static void openBrowser() {
    photos::bootCameraApplication();
    objc::send(photos::cameraController(), objc::Selector<void()>{"openPictureBrowser"});
  }
  static bool browserOpen() { return photos::cameraController()->presented != nullptr; }
  // The black cover, in whichever window is key (an alert's own, while one shows).
  static UIView* cover() {
    // Every live window is searched, since the cover goes into whichever window is key, an alert's
    // own included; the first black-backed subview found is returned.
    for (UIWindow* window : UIApplication::shared()->liveWindows())
      for (const auto& view : window->subviews)
        if (auto* color = objc::cast<UIColor>(view->backgroundColor.get()))
          if (color->components() == gfx::Color::white(0, 1) ||
              color->components() == gfx::Color::rgb(0, 0, 0, 1))
            return view.get();
    return nullptr;
  }
  // Counts one fixed line that is logged after each denial.
  static int loggedFailures() {
    int n = 0;
    for (const std::string& line : ns::loggedLines()) n += line == "Vellgard Pro :-)";
    return n;
  }
};

TEST_F(PhotosCameraPrompt, ShowsItsTitleMessageFieldAndButtons) {
  struct Case {
    bool photos, launchButton, showNumbers;
    const char* title;
    std::vector<std::string> buttons;
    long keyboard;
  };
  // The Camera variant with the launch button and show-numbers flags gets an Enter button and a
  // number pad. Without the launch button, the prompt is the field's delegate and checks each
  // keystroke.
  const Case cases[] = {
      {true, false, false, "To Access Photos", {"Cancel"}, UIKeyboardTypeDefault},
      {false, true, true, "To Access Camera", {"Cancel", "Enter"}, UIKeyboardTypeNumberPad},
  };
  for (const Case& c : cases) {
    // Removing the settings file makes each case start from its own settings only.
    ns::fs::removeItem(store::path::kSettingsFile);
    start(kCamera, locking({kPhotos}, {{key::kLaunchButton, c.launchButton},
                                       {key::kShowNumbers, c.showNumbers}}));
    auto p = open({.photos = c.photos});
    ASSERT_EQ(visibleAlert(), p.get());
    EXPECT_EQ(p->title, c.title);
    EXPECT_EQ(p->message, "Please enter your password:");
    EXPECT_EQ(p->buttonTitles, c.buttons);
    EXPECT_EQ(p->passField->placeholder, "Enter Password");
    EXPECT_TRUE(p->passField->secureTextEntry);
    EXPECT_EQ(p->passField->keyboardType, c.keyboard);
    EXPECT_EQ(p->passField->delegate.get(), c.launchButton ? nullptr : p.get());
    // Button 0 is Cancel, which closes the prompt before the next case.
    p->tapButton(0);
  }
}

TEST_F(PhotosCameraPrompt, TheLastMatchingKeystrokeClosesItAndTheScreenStays) {
  start(kCamera, locking({kPhotos}));
  openBrowser();
  open();
  // "123" is only a prefix of "1234", so the prompt stays until the fourth key completes the
  // match.
  type("123");
  EXPECT_NE(prompt(), nullptr);
  type("4");
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_TRUE(browserOpen());
  // The grace does not start because delay lock is off.
  EXPECT_FALSE(grace());  // delay lock is off
}

TEST_F(PhotosCameraPrompt, AWrongPasswordDeniesAtOnceAndSaysSo) {
  start(kCamera, locking({kPhotos}, {{key::kLaunchButton, true}}));
  openBrowser();
  open();
  type("9999");
  ui::user::tapAlertButton("Enter");
  EXPECT_FALSE(browserOpen());
  ASSERT_NE(visibleAlert(), nullptr);
  EXPECT_EQ(alertTitle(), "Wrong Password!");
  EXPECT_EQ(visibleAlert()->message, "You entered the incorrect password.");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Dismiss"});
  // The failure line is logged 0.2 s after the denial: none at 0.19 s, one at 0.20 s.
  advance(0.19);
  EXPECT_EQ(loggedFailures(), 0);
  advance(0.01);
  EXPECT_EQ(loggedFailures(), 1);
}

TEST_F(PhotosCameraPrompt, EnterWithTheRightPasswordKeepsTheScreen) {
  start(kCamera, locking({kPhotos}, {{key::kLaunchButton, true}}));
  openBrowser();
  open();
  type(kPassword);
  // With the launch button, keystrokes alone never close the prompt; the password is checked on
  // Enter.
  EXPECT_NE(prompt(), nullptr);
  ui::user::tapAlertButton("Enter");
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_TRUE(browserOpen());
}

TEST_F(PhotosCameraPrompt, ACustomPasswordReplacesTheMainOne) {
  // Photos' own entry carries the password "777", which overrides the main "1234".
  ns::Dictionary settings =
      locking({}, {{key::kIdentifiers, ns::Array{lockEntry(kPhotos, "777")}}});
  settings[key::kLaunchButton] = true;
  start(kCamera, settings);
  openBrowser();
  open();
  type(kPassword);
  ui::user::tapAlertButton("Enter");
  EXPECT_EQ(alertTitle(), "Wrong Password!");
  ui::user::tapAlertButton("Dismiss");
  openBrowser();
  open();
  type("777");
  ui::user::tapAlertButton("Enter");
  EXPECT_EQ(visibleAlert(), nullptr);
}

// The panel changes passwords without a signal this module hears: the prompt
// reads the password the settings file holds when it opens.
TEST_F(PhotosCameraPrompt, APasswordChangedSinceLoadIsTheOneItAccepts) {
  start(kCamera, locking({kPhotos}));
  // This is written after load with no reload signal, yet the prompt uses "5678", because it reads
  // the file each time it opens.
  Settings::writeDictToSave(
      ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kPhotos, "5678")}}});
  open();
  type(kPassword);
  EXPECT_NE(prompt(), nullptr);
  ui::user::tapAlertButton("Cancel");
  open();
  type("5678");
  EXPECT_EQ(visibleAlert(), nullptr);

  // Without an entry of its own, the main password as it is now.
  Settings::writeDictToSave(
      ns::Dictionary{{key::kIdentifiers, ns::Array{}}, {key::kUniversalPassword, "2468"}});
  open();
  type("2468");
  EXPECT_EQ(visibleAlert(), nullptr);
}

TEST_F(PhotosCameraPrompt, TheRightPasswordWithDelayLockStartsTheGraceAndEndsCamera) {
  std::vector<std::string> ended;
  sb::setProcessTerminator([&](const std::string& id, int) { ended.push_back(id); });
  start(kSpringBoard, locking({kPhotos}, {{key::kDelayLock, true}}));
  objc::send(SBUIController::shared(), sel_activateApplicationAnimated,
             static_cast<objc::id>(app(kCamera)));
  // Accepting with delay lock on starts the grace, and that change of grace makes SpringBoard end
  // the running Camera.
  open({.killTop = false});
  type(kPassword);
  settle();
  EXPECT_TRUE(grace());
  EXPECT_EQ(ended, std::vector<std::string>{kCamera});
}

TEST_F(PhotosCameraPrompt, TheCoverComesLateAndGoesWheneverThePromptCloses) {
  start(kCamera, locking({kPhotos}));
  openBrowser();
  struct Case {
    const char* title;
    double coverAfter;
    std::function<void()> close;
  };
  // In every case the cover appears 0.1 s after opening and disappears as the prompt closes: by
  // Cancel, by a correct password, or by the in-process suicide notification.
  const Case cases[] = {
      {"cancel", 0.1, [] { ui::user::tapAlertButton("Cancel"); }},
      {"keystroke", 0.1, [] { type(kPassword); }},
      {"suicide", 0.1,
       [] { ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    open();
    EXPECT_EQ(cover(), nullptr);
    advance(c.coverAfter);
    ASSERT_NE(cover(), nullptr);
    // The cover spans the full width of Camera's view.
    EXPECT_EQ(cover()->frame.size.width, photos::cameraController()->view->frame.size.width);
    c.close();
    EXPECT_EQ(cover(), nullptr);
  }
  // Closed before its cover was due: none comes.
  open();
  ui::user::tapAlertButton("Cancel");
  advance(1);
  EXPECT_EQ(cover(), nullptr);
}

TEST_F(PhotosCameraPrompt, AProcessWithoutWindowsGetsNoCoverAndNothingToDismiss) {
  start(kJournal, locking({kPhotos}));
  // With no windows, the cover has nowhere to go; Cancel then has no view controller to dismiss
  // but still closes the prompt.
  Settings::createBlackViewNow();
  EXPECT_EQ(cover(), nullptr);
  open();
  ui::user::tapAlertButton("Cancel");
  EXPECT_EQ(visibleAlert(), nullptr);
}

TEST_F(PhotosCameraPrompt, DenialTakesTheFirstApplicableWayOnly) {
  start(kCamera, locking({kPhotos}));
  openBrowser();
  // With both killTop and an application set, only the top view is dismissed and no request to end
  // the application is written.
  open({.killTop = true, .application = ns::Value(kCamera)});
  ui::user::tapAlertButton("Cancel");
  EXPECT_FALSE(browserOpen());
  EXPECT_TRUE(Settings::getToDeleteAppIDAndDelete().isNone());

  openBrowser();
  // Without killTop the browser stays, and the application identifier is left for SpringBoard
  // instead.
  open({.killTop = false, .application = ns::Value(kCamera)});
  ui::user::tapAlertButton("Cancel");
  EXPECT_TRUE(browserOpen());
  EXPECT_EQ(Settings::getToDeleteAppIDAndDelete(), ns::Value(kCamera));
  advance(0.25);
  // Two denials so far, each logging the failure line once after its delay.
  EXPECT_EQ(loggedFailures(), 2);
}

TEST_F(PhotosCameraPrompt, SuicideBeforeADelayedShowDeniesAndNeverShows) {
  start(kCamera, locking({kPhotos}));
  open({.showDelay = true, .killTop = false, .application = ns::Value(kCamera)});
  // The notification arrives before the delayed show. The prompt is denied and writes the request,
  // but it never appears and adds no cover.
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  advance(1);
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_EQ(Settings::getToDeleteAppIDAndDelete(), ns::Value(kCamera));
  EXPECT_EQ(cover(), nullptr);
}

}  // namespace
