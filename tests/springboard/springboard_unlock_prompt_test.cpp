/*
 * Tests the password prompt (VellgardDeleteAlert) and its lock-toggle use. UnlockPrompt::open
 * builds a prompt from a PromptSpec the way the module does, setting AlertIsOpen first. The tests
 * then type, tap buttons or post the suicide notice, and check what launches and what is shown.
 * They also check how OpenSecond, the grace, AlertIsOpen, the black cover and Home presses end up.
 * LockToggle reuses the same prompt with a swap holder, a locked state and folder members. With
 * these, the right password adds or removes lock entries instead of launching.
 */
#include "springboard/vellgard_delete_alert.h"

#include <gtest/gtest.h>

#include "platform/foundation/notification_center.h"
#include "platform/springboard/sb_folder_icon.h"
#include "platform/springboard/user_actions.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;

// The lock button of an icon, as far as the prompt needs it.
class FakeLockButton : public NSObject {
 public:
  // Registers the class once and adds swapImages, which only counts calls in swaps, so tests can
  // see how often the prompt flips the button.
  static objc::Class* cls();
  int swaps = 0;
};
objc::Class* FakeLockButton::cls() {
  static objc::Class* c =
      objc::defineClass<FakeLockButton>("TestLockButton", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(
            sel_swapImages,
            +[](objc::id self, objc::SEL) { ++static_cast<FakeLockButton*>(self)->swaps; });
      });
  return c;
}

// Defaults describe Mail under the universal password, with a number pad, no Enter button, no
// return home and no delay.
struct PromptSpec {
  ns::Value password = kPassword;
  bool showNumbers = true;
  std::string title = "Mail";
  bool launchButton = false;
  bool goHome = false;
  ns::Value id = kMail;
  bool delay = false;
};

class UnlockPrompt : public ModuleWorld {
 protected:
  // Opens a prompt as its opener does: alert open is set first.
  static objc::Ref<VellgardDeleteAlert> open(const PromptSpec& s) {
    // Must come before the prompt is built, because closing clears the flag and the tests check
    // that it ends up false.
    Settings::setAlertIsOpen(true);
    auto p = objc::make<VellgardDeleteAlert>();
    objc::send(
        p,
        sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_willHomeOnExiting_grabID_showWithDelay,
        s.password, s.showNumbers, s.title, s.launchButton, s.goHome, s.id, s.delay);
    return p;
  }
  static SBIcon* homeIcon(const std::string& name) {
    for (SBIcon* icon : SBIconController::shared()->model->homeScreenIcons())
      if (objc::send(icon, sel_displayName) == name) return icon;
    return nullptr;
  }
};

TEST_F(UnlockPrompt, ShowsTheTitleMessageFieldAndButtonsOfItsOptions) {
  startWithMailLocked();
  struct Case {
    bool launchButton, showNumbers;
    std::vector<std::string> buttons;
    long keyboard;
  };
  // Without Enter, only Cancel shows, a number pad is used, and the prompt is the field's
  // delegate, checking each keystroke. With Enter, the default keyboard is used and there is no
  // delegate.
  const Case cases[] = {{false, true, {"Cancel"}, UIKeyboardTypeNumberPad},
                        {true, false, {"Cancel", "Enter"}, UIKeyboardTypeDefault}};
  for (const Case& c : cases) {
    auto p = open({.showNumbers = c.showNumbers, .launchButton = c.launchButton});
    ASSERT_EQ(visibleAlert(), p.get());
    EXPECT_EQ(p->title, "Mail");
    EXPECT_EQ(p->message, "Please enter your password:");
    EXPECT_EQ(p->buttonTitles, c.buttons);
    EXPECT_EQ(p->style, UIAlertViewStyleSecureTextInput);
    EXPECT_EQ(p->passField->placeholder, "Enter Password");
    EXPECT_TRUE(p->passField->secureTextEntry);
    EXPECT_EQ(p->passField->keyboardType, c.keyboard);
    EXPECT_EQ(p->passField->delegate.get(), c.launchButton ? nullptr : p.get());
    p->tapButton(0);
  }
}

// The keystroke that completes the password closes the prompt at once. The launch follows 0.1 s
// later: nothing at 0.09 s, Mail at 0.11 s.
TEST_F(UnlockPrompt, WithoutEnterTheKeystrokeThatCompletesThePasswordLaunchesATenthLater) {
  startWithMailLocked();
  open({});
  type("123");
  EXPECT_TRUE(prompt());
  type("4");
  EXPECT_FALSE(prompt());
  EXPECT_FALSE(Settings::getAlertIsOpen());
  advance(0.09);
  EXPECT_EQ(front(), "");
  advance(0.02);
  EXPECT_EQ(front(), kMail);
}

// With Enter present, typing the right password does not close the prompt until Enter is tapped. A
// wrong one replaces it with the "Incorrect!" alert and launches nothing.
TEST_F(UnlockPrompt, WithEnterOnlyEnterChecksAndAWrongPasswordShowsIncorrect) {
  startWithMailLocked();
  open({.launchButton = true});
  type("1234");
  ASSERT_TRUE(prompt());
  ui::user::tapAlertButton("Enter");
  advance(0.1);
  EXPECT_EQ(front(), kMail);
  sb::user::pressHome();

  open({.launchButton = true});
  type("4321");
  ui::user::tapAlertButton("Enter");
  ASSERT_TRUE(visibleAlert());
  EXPECT_FALSE(prompt());
  EXPECT_EQ(visibleAlert()->title, "Incorrect!");
  EXPECT_EQ(visibleAlert()->message,
            "The password you entered is not the correct one to open this application.");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Dismiss"});
  advance(1);
  EXPECT_EQ(front(), "");
}

TEST_F(UnlockPrompt, EveryWayOfClosingFollowsTheDismissalRules) {
  // Suicide is the in-process notice posted on a display change.
  enum class Close { Cancel, Suicide, RightKeystroke, RightEnter, WrongEnter };
  struct Case {
    const char* name;
    bool goHome;
    Close close;
    bool home;        // Home was pressed
    bool openSecond;  // set back to YES: every close without the right password
    bool grace;       // started (delay lock is on)
  };
  // Every close without the right password re-arms OpenSecond. Home is pressed only when goHome is
  // set and the password was not right. The right password leaves OpenSecond cleared for the
  // launch and, under DelayLock, starts the grace.
  const Case cases[] = {
      {"cancel", false, Close::Cancel, false, true, false},
      {"cancel over an activating app", true, Close::Cancel, true, true, false},
      {"display change", false, Close::Suicide, false, true, false},
      {"display change over an activating app", true, Close::Suicide, true, true, false},
      {"right keystroke", false, Close::RightKeystroke, false, false, true},
      {"right keystroke over an activating app", true, Close::RightKeystroke, false, false, true},
      {"right Enter over an activating app", true, Close::RightEnter, false, false, true},
      {"wrong Enter over an activating app", true, Close::WrongEnter, true, true, false},
  };
  startWithMailLocked({{key::kDelayLock, true}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets both flags opposite to their expected results, so each expectation shows a real change.
    Settings::setOpenSecond(false);
    Settings::setDontShowPass(false);
    bool enter = c.close == Close::RightEnter || c.close == Close::WrongEnter;
    open({.launchButton = enter, .goHome = c.goHome});
    // 0.2 s is past the 0.1 s cover delay of an immediate prompt, so the cover is up exactly when
    // goHome is set.
    advance(0.2);  // the cover of an activating app is up
    EXPECT_EQ(sb::readScreen().blackCover, c.goHome);
    int homes = SBUIController::shared()->homePresses;
    switch (c.close) {
      case Close::Cancel:
        ui::user::tapAlertButton("Cancel");
        break;
      case Close::Suicide:
        ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
        break;
      case Close::RightKeystroke:
        type(kPassword);
        break;
      case Close::RightEnter:
        type(kPassword);
        ui::user::tapAlertButton("Enter");
        break;
      case Close::WrongEnter:
        type("1");
        ui::user::tapAlertButton("Enter");
        break;
    }
    EXPECT_FALSE(prompt());
    EXPECT_EQ(SBUIController::shared()->homePresses - homes, c.home ? 1 : 0);
    EXPECT_EQ(Settings::getOpenSecond(), c.openSecond);
    EXPECT_EQ(grace(), c.grace);
    EXPECT_FALSE(Settings::getAlertIsOpen());
    EXPECT_FALSE(sb::readScreen().blackCover);
    // Dismisses the "Incorrect!" alert left by the wrong Enter case, so the next case starts
    // clean.
    if (visibleAlert()) visibleAlert()->tapButton(0);  // "Incorrect!"
    advance(1);
    sb::user::pressHome();
  }
}

// A delayed prompt appears at 0.42 s and its cover at 0.5 s. An immediate one appears at once and
// covers at 0.1 s.
TEST_F(UnlockPrompt, ADelayedPromptShowsAfter042AndCoversAfter05) {
  startWithMailLocked();
  open({.goHome = true, .delay = true});
  advance(0.41);
  EXPECT_FALSE(prompt());
  advance(0.01);
  EXPECT_TRUE(prompt());
  advance(0.07);
  EXPECT_FALSE(sb::readScreen().blackCover);
  advance(0.01);
  EXPECT_TRUE(sb::readScreen().blackCover);
  prompt()->tapButton(0);

  open({.goHome = true});  // at once, cover 0.1 later
  EXPECT_TRUE(prompt());
  advance(0.09);
  EXPECT_FALSE(sb::readScreen().blackCover);
  advance(0.01);
  EXPECT_TRUE(sb::readScreen().blackCover);
}

// Closing a delayed prompt before it appears still clears AlertIsOpen and presses Home once. The
// prompt and the cover then never appear.
TEST_F(UnlockPrompt, APromptClosedBeforeItCameUpNeverShowsButStillFollowsTheRules) {
  startWithMailLocked();
  open({.goHome = true, .delay = true});
  int homes = SBUIController::shared()->homePresses;
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  EXPECT_FALSE(Settings::getAlertIsOpen());
  EXPECT_EQ(SBUIController::shared()->homePresses - homes, 1);
  advance(1);
  EXPECT_FALSE(visibleAlert());
  EXPECT_FALSE(sb::readScreen().blackCover);
}

// The right password closes the prompt before its cover is due, and the cover timer then adds
// nothing.
TEST_F(UnlockPrompt, ACoverDueAfterThePromptClosedIsDropped) {
  startWithMailLocked();
  open({.goHome = true});
  type(kPassword);
  advance(1);
  EXPECT_FALSE(sb::readScreen().blackCover);
}

// A prompt given its own password rejects the universal one. An empty value falls back to the
// universal password.
TEST_F(UnlockPrompt, AnEntryWithACustomPasswordRefusesTheUniversalOne) {
  startWithMailLocked();
  open({.password = "9876"});
  type(kPassword);
  EXPECT_TRUE(prompt());
  prompt()->tapButton(0);
  open({.password = ns::Value()});  // none: the universal password
  type(kPassword);
  EXPECT_FALSE(prompt());
}

// With no identifier, the right password opens through the folder delegate, and only the first
// setFolderDel sticks. A folder opens in place and launches no app. The web clip's icon brings its
// browser app to the front.
TEST_F(UnlockPrompt, AFolderOrWebClipOpensThroughItsIconAtOnce) {
  startWithMailLocked();
  auto folder = open({.title = "Extras", .id = ns::Value()});
  objc::send(folder, sel_setFolderDel, homeIcon("Extras"));
  objc::send(folder, sel_setFolderDel, homeIcon("Maps"));  // a second call is ignored
  type(kPassword);
  EXPECT_EQ(sb::readScreen().openFolder, "Extras");
  advance(1);
  EXPECT_EQ(front(), "");
  sb::user::pressHome();

  auto clip = open({.title = "Support", .launchButton = true, .id = ns::Value()});
  objc::send(clip, sel_setFolderDel, homeIcon("Support"));
  type(kPassword);
  ui::user::tapAlertButton("Enter");
  EXPECT_EQ(front(), "com.apple.mobilesafari");
}

// An identifier that matches no installed application launches nothing, with no error.
TEST_F(UnlockPrompt, AnIdentifierThatIsNoApplicationOpensNothing) {
  startWithMailLocked();
  open({.id = "com.example.gone"});
  type(kPassword);
  advance(1);
  EXPECT_EQ(front(), "");
}

class LockToggle : public UnlockPrompt {
 protected:
  // Opens a toggle prompt for `id` (none: a folder) and types the password.
  objc::Ref<FakeLockButton> toggle(const std::string& title, ns::Value id, bool locked,
                                   ns::Value members = {}) {
    // The swap holder, the locked state and the folder members are set before typing, because the
    // right password acts on them at once.
    auto button = objc::make<FakeLockButton>();
    auto p = open({.title = title, .id = id});
    objc::send(p, sel_setSwapHolder, button.get());
    objc::send(p, sel_isAppLocked, locked);
    objc::send(p, sel_setupIconListForFolder, members);
    type(kPassword);
    advance(0.1);
    return button;
  }
};

// Toggling an unlocked app appends a universal-password entry and saves the list to the file. It
// flips the button once, clears ShowPasswordWhenEdit, and records the typed password. Toggling a
// locked app removes its entry.
TEST_F(LockToggle, AnApplicationIsLockedAndUnlockedAndItsButtonFlips) {
  startWithMailLocked();
  Settings::setShowPasswordWhenEdit(true);
  auto button = toggle("Maps", kMaps, false);
  EXPECT_EQ(Settings::getAllIDS(), (ns::Array{lockEntry(kMail), lockEntry(kMaps)}));
  EXPECT_EQ(stored(key::kIdentifiers), ns::Value(Settings::getAllIDS()));
  EXPECT_EQ(button->swaps, 1);
  EXPECT_FALSE(Settings::getShowPasswordWhenEdit());
  EXPECT_EQ(Settings::grabPasswordArray(), ns::Array{kPassword});
  EXPECT_EQ(front(), "");  // a toggle launches nothing

  toggle("Mail", kMail, true);
  EXPECT_EQ(Settings::getAllIDS(), ns::Array{lockEntry(kMaps)});
}

// Under LockAllFolders, locking a folder appends its entry plus one entry per member not already
// locked, so tips is not duplicated. It also posts the member list for an icon reload. Unlocking
// removes the folder and every member, tips included.
TEST_F(LockToggle, AFolderUnderLockAllFoldersTakesItsApplicationsAlong) {
  startWithMailLocked(
      {{key::kLockAllFolder, true}, {key::kIdentifiers, ns::Array{lockEntry("com.apple.tips")}}});
  const ns::Array members{"com.apple.tips", "com.apple.podcasts", "com.apple.Photo-Booth"};
  ns::Value reloadObject;
  auto watcher = objc::make<NSObject>();
  ns::NotificationCenter::defaultCenter().addObserver(
      watcher, store::inprocess::kCheckOnIconsToReload, {},
      [&](const ns::Notification& n) { reloadObject = n.object; });

  toggle("Extras", ns::Value(), false, members);
  EXPECT_EQ(Settings::getAllIDS(),
            (ns::Array{lockEntry("com.apple.tips"), lockEntry("Extras", kPassword, true),
                       lockEntry("com.apple.podcasts"), lockEntry("com.apple.Photo-Booth")}));
  EXPECT_EQ(reloadObject, ns::Value(members));

  toggle("Extras", ns::Value(), true, members);
  EXPECT_TRUE(Settings::getAllIDS().empty());
}

// Without LockAllFolders, a folder lock adds only the folder's own entry and posts no reload
// notice.
TEST_F(LockToggle, AFolderAloneAddsOneEntryAndNoReloadNotice) {
  startWithMailLocked();
  bool noticed = false;
  auto watcher = objc::make<NSObject>();
  ns::NotificationCenter::defaultCenter().addObserver(
      watcher, store::inprocess::kCheckOnIconsToReload, {},
      [&](const ns::Notification&) { noticed = true; });
  toggle("Extras", ns::Value(), false, ns::Array{"com.apple.tips"});
  EXPECT_EQ(Settings::getAllIDS(),
            (ns::Array{lockEntry(kMail), lockEntry("Extras", kPassword, true)}));
  EXPECT_FALSE(noticed);
}

// Global because the Darwin observer takes a plain function pointer with no captured state.
std::vector<std::string> reloadSignals;
void countReloadSignal(void*, const std::string& name) { reloadSignals.push_back(name); }

// Only toggling Photos or Camera posts the photo/camera reload signal, once each. Maps posts
// nothing.
TEST_F(LockToggle, TogglingPhotosOrCameraTellsThePhotosModule) {
  startWithMailLocked();
  ns::darwin::addObserver(nullptr, &countReloadSignal, store::darwin::kReloadPhotoCamera);
  struct Case {
    const char* title;
    const char* id;
    bool signalled;
  };
  const Case cases[] = {{"Photos", "com.apple.mobileslideshow", true},
                        {"Camera", "com.apple.camera", true},
                        {"Maps", kMaps, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    reloadSignals.clear();
    toggle(c.title, c.id, false);
    settle();
    EXPECT_EQ(reloadSignals.size(), c.signalled ? 1u : 0u);
  }
}

}  // namespace
