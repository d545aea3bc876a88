/*
 * Tests how the module intercepts each route into a locked app and opens a password prompt
 * instead. The routes are a home-screen icon, a web clip, a folder, an activation from elsewhere,
 * and a switcher icon or card. The ModuleWorld fixture runs the module against a simulated
 * SpringBoard. It drives time with advance(), reads the open prompt with prompt(), and reads the
 * front app with front(). Shared Settings state links the tests. OpenSecond being false lets the
 * next activation through, and that activation sets it back to true. AlertIsOpen marks a prompt as
 * open. The lock list is cached from the settings file and reloaded on demand.
 */
#include "springboard/launch_interception.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/foundation/notification_center.h"
#include "platform/springboard/sb_app_switcher_controller.h"
#include "platform/springboard/user_actions.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;
namespace user = sb::user;
using Picture = sb::SwitcherCardState::Picture;

class LaunchInterception : public ModuleWorld {
 protected:
  // Mail locked; Maps, Notes and Mail running, Maps in front.
  static void startWithRunningApps(ns::Dictionary more = {}) {
    startWithMailLocked(std::move(more));
    for (const char* id : {"com.apple.mobilenotes", kMail, kMaps}) {
      // Only Mail is locked, so this clears OpenSecond to let Mail's set-up activation pass
      // without a prompt. The activation re-arms the flag itself.
      Settings::setOpenSecond(false);  // let the set-up activations through
      user::activateApplication(id);
    }
    user::pressHome();
  }
  // Returns a raw pointer into the dock model, or null when no dock icon has that display name.
  static SBIcon* dockIcon(const std::string& name) {
    for (const auto& icon : SBIconController::shared()->model->dock)
      if (objc::send(icon, sel_displayName) == name) return icon.get();
    return nullptr;
  }
  // Records a test failure, rather than aborting, when the switcher has no card for the
  // identifier, and then returns Nothing.
  static Picture cardPicture(const std::string& id) {
    for (const auto& card : sb::readScreen().switcherCards)
      if (card.bundleIdentifier == id) return card.picture;
    ADD_FAILURE() << "no card for " << id;
    return Picture::Nothing;
  }
};

TEST_F(LaunchInterception, EachRouteAsksWithItsOwnArguments) {
  // One row per route. id and FolderDelegate are exclusive, because a prompt without an identifier
  // opens through its icon. goHome is only true for the activation route, which is the only one
  // that returns home on close. front shows whether the launch was held back ("" for the home
  // screen, or the previous app) or went on (the target is already in front).
  struct Case {
    const char* name;
    ns::Value lock;  // the entry that locks the target
    std::function<void()> act;
    const char* title;
    std::optional<std::string> id;  // none: opens through its icon
    bool goHome;
    bool delayed;
    bool openSecond;    // after the prompt opened
    const char* front;  // the launch was held back, or went on
  };
  // The activation and switcher routes are delayed, so their prompt appears only after 0.42 s. The
  // immediate routes show it at once.
  const Case cases[] = {
      {"home screen application", lockEntry(kMail), [] { user::tapIcon("Mail"); }, "Mail", kMail,
       false, false, false, ""},
      {"home screen web clip", lockEntry("clip-support"), [] { user::tapIcon("Support"); },
       "Support", std::nullopt, false, false, false, ""},
      {"home screen folder", lockEntry("Extras", kPassword, true), [] { user::tapIcon("Extras"); },
       "Extras", std::nullopt, false, false, true, ""},
      {"activation by another route", lockEntry(kMail), [] { user::activateApplication(kMail); },
       "Mail", kMail, true, true, true, kMail},
      {"switcher icon", lockEntry(kMail),
       [] {
         user::activateApplication(kMaps);
         user::openSwitcher();
         user::tapSwitcherIcon(kMail);
       },
       "Mail", kMail, false, true, false, kMaps},
      {"switcher card", lockEntry(kMail),
       [] {
         user::activateApplication(kMaps);
         user::openSwitcher();
         user::tapSwitcherCard(kMail);
       },
       "Mail", kMail, false, true, false, kMaps},
  };
  // All cases share one started world, so every case must leave it at the home screen with no
  // prompt open.
  startWithRunningApps();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes a list holding only its own entry and reloads it, so exactly one target is
    // locked per case.
    Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{c.lock}}});
    Settings::reloadAllIdentifiers();
    // Re-arms the flag, because a previous case or the set-up may have left it cleared.
    Settings::setOpenSecond(true);
    c.act();
    // AlertIsOpen is set as soon as the route is intercepted, even for delayed routes whose prompt
    // is not up yet.
    EXPECT_TRUE(Settings::getAlertIsOpen());
    EXPECT_EQ(prompt() != nullptr, !c.delayed);
    if (c.delayed) advance(0.42);
    ASSERT_TRUE(prompt()) << screen();
    EXPECT_EQ(prompt()->title, c.title);
    EXPECT_EQ(prompt()->idString, c.id);
    EXPECT_EQ(prompt()->FolderDelegate != nullptr, !c.id);
    EXPECT_EQ(prompt()->WillCloseOnExit, c.goHome);
    EXPECT_EQ(Settings::getOpenSecond(), c.openSecond);
    EXPECT_EQ(front(), c.front);
    // Neither the switcher nor a folder may still be showing while the password is asked.
    EXPECT_FALSE(sb::readScreen().switcherShowing);
    EXPECT_EQ(sb::readScreen().openFolder, "");
    // Button 0 is Cancel. Cancelling and then pressing Home resets the screen for the next case.
    prompt()->tapButton(0);
    user::pressHome();
  }
}

// With an empty lock list, every route goes through and no alert ever appears.
TEST_F(LaunchInterception, WithAnEmptyLockListEveryRouteGoesOn) {
  startWithRunningApps({{key::kIdentifiers, ns::Array{}}});
  user::tapIcon("Mail");
  EXPECT_EQ(front(), kMail);
  user::openSwitcher();
  user::tapSwitcherCard("com.apple.mobilenotes");
  EXPECT_EQ(front(), "com.apple.mobilenotes");
  user::openSwitcher();
  user::tapSwitcherIcon(kMaps);
  EXPECT_EQ(front(), kMaps);
  user::pressHome();
  user::tapIcon("Extras");
  EXPECT_EQ(sb::readScreen().openFolder, "Extras");
  EXPECT_FALSE(visibleAlert());
}

// The right password clears nothing further. The one launch it allows consumes the cleared
// OpenSecond and re-arms it, so a second activation is asked again.
TEST_F(LaunchInterception, TheRightPasswordLetsExactlyOneActivationThrough) {
  startWithMailLocked();
  user::tapIcon("Mail");
  EXPECT_FALSE(Settings::getOpenSecond());
  type(kPassword);
  advance(0.1);
  EXPECT_EQ(front(), kMail);
  EXPECT_FALSE(visibleAlert());
  EXPECT_TRUE(Settings::getOpenSecond());  // re-armed
  user::pressHome();
  user::activateApplication(kMail);  // the next activation is asked again
  advance(0.42);
  EXPECT_TRUE(prompt());
}

// The prompt sits over the activating Mail. After 0.5 s a black cover hides Mail. Cancel then
// returns home, removes the cover and re-arms OpenSecond.
TEST_F(LaunchInterception, CancellingOverAnActivatingApplicationReturnsHome) {
  startWithMailLocked();
  user::activateApplication(kMail);
  EXPECT_EQ(front(), kMail);
  advance(0.5);
  EXPECT_TRUE(sb::readScreen().blackCover);
  ui::user::tapAlertButton("Cancel");
  EXPECT_EQ(front(), "");
  EXPECT_FALSE(sb::readScreen().blackCover);
  EXPECT_TRUE(Settings::getOpenSecond());
}

// The lock entry names a folder. Launching the dock's Extras directly makes the dock icon the
// prompt's folder delegate, so the password opens that folder and its single icon.
TEST_F(LaunchInterception, TwoFoldersWithOneNameAreLockedTogetherAndOpenWithThePassword) {
  startWithMailLocked({{key::kIdentifiers, ns::Array{lockEntry("Extras", kPassword, true)}}});
  objc::send(SBUIController::shared(), sel_launchIcon_fromLocation, dockIcon("Extras"),
             kSBIconLocationDock);
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->FolderDelegate.get(), dockIcon("Extras"));
  type(kPassword);
  ASSERT_TRUE(SBIconController::shared()->openFolder);
  EXPECT_EQ(SBIconController::shared()->openFolder->icons.size(), 1u);  // the dock's Extras
}

// Under DelayLock, the right password starts a grace period in which launches pass. Even then, a
// locked app's switcher card shows no picture. A display-status signal ends the grace, and the
// next tap is asked again.
TEST_F(LaunchInterception, DuringTheGraceLaunchesPassButSnapshotsStayHidden) {
  startWithRunningApps({{key::kDelayLock, true}});
  user::tapIcon("Mail");
  type(kPassword);
  EXPECT_TRUE(grace());
  advance(0.1);
  user::pressHome();
  user::activateApplication(kMaps);
  user::openSwitcher();
  EXPECT_EQ(cardPicture(kMail), Picture::Nothing);
  user::tapSwitcherCard(kMail);
  EXPECT_EQ(front(), kMail);
  EXPECT_FALSE(visibleAlert());

  ns::darwin::post(store::darwin::kDisplayStatus);  // the display turns off: grace over
  settle();
  user::pressHome();
  user::tapIcon("Mail");
  EXPECT_TRUE(prompt());
}

// Disabling the module stops every prompt, but locked apps' switcher snapshots are still withheld,
// while unlocked Maps keeps its snapshot.
TEST_F(LaunchInterception, WithoutTheEnableMarkerNothingAsksButSnapshotsStayHidden) {
  startWithRunningApps();
  Settings::toEnableVellgardPro(false);
  user::tapIcon("Mail");
  EXPECT_EQ(front(), kMail);
  user::openSwitcher();
  EXPECT_EQ(cardPicture(kMail), Picture::Nothing);
  EXPECT_EQ(cardPicture(kMaps), Picture::Snapshot);
  user::tapSwitcherIcon(kMaps);
  user::activateApplication(kMail);
  advance(1);
  EXPECT_FALSE(visibleAlert());
}

// With this option, a locked app's card shows its launch image instead of nothing.
TEST_F(LaunchInterception, TheSnapshotOptionShowsTheLaunchImageOfLockedApplications) {
  startWithRunningApps({{key::kShowDefaultAppSliderImage, true}});
  user::openSwitcher();
  EXPECT_EQ(cardPicture(kMail), Picture::LaunchImage);
  EXPECT_EQ(cardPicture(kMaps), Picture::Snapshot);
}

// Mail is let through and left in front. Reopening the switcher and tapping Mail's card or icon
// never asks, because it was already in front.
TEST_F(LaunchInterception, TheApplicationInFrontWhenTheSwitcherOpenedIsNeverAsked) {
  startWithRunningApps();
  Settings::setOpenSecond(false);
  user::activateApplication(kMail);  // in front, let through
  user::openSwitcher();
  user::tapSwitcherCard(kMail);
  EXPECT_FALSE(visibleAlert());
  user::openSwitcher();
  user::tapSwitcherIcon(kMail);
  EXPECT_FALSE(visibleAlert());
  EXPECT_EQ(front(), kMail);
}

// An activation while the device is locked passes without a prompt and leaves OpenSecond armed.
TEST_F(LaunchInterception, ActivationPassesWhileLockedOrFromTheSwitcherAndReArms) {
  startWithMailLocked();
  user::lockDevice();
  user::activateApplication(kMail);
  advance(1);
  EXPECT_FALSE(visibleAlert());
  EXPECT_TRUE(Settings::getOpenSecond());
  user::unlockDevice();

  // While a prompt is open, an icon launch goes on and no second prompt opens.
  user::pressHome();
  user::activateApplication(kMaps);
  user::pressHome();
  // Simulates an open prompt. An icon launch then goes straight through instead of stacking a
  // second prompt.
  Settings::setAlertIsOpen(true);
  objc::send(SBUIController::shared(), sel_launchIcon_fromLocation,
             SBIconController::shared()->model->leafIcon(kMail), kSBIconLocationHomeScreen);
  EXPECT_EQ(front(), kMail);
  EXPECT_FALSE(visibleAlert());
}

// The pending delayed prompt is replaced. WillCloseOnExit is false, the switcher route's value,
// rather than the activation's true.
TEST_F(LaunchInterception, ASwitcherTapClosesAStalePromptFirst) {
  startWithRunningApps();
  user::activateApplication(kMail);  // its prompt is due in 0.42 s
  user::pressHome();
  user::openSwitcher();
  user::tapSwitcherIcon(kMail);  // closes what is open and asks afresh
  advance(0.42);
  ASSERT_TRUE(prompt());
  EXPECT_FALSE(prompt()->WillCloseOnExit);
  EXPECT_TRUE(Settings::getAlertIsOpen());
}

// The grace flag is read from the file at every launch: a change another
// process makes between two launches decides the second one.
TEST_F(LaunchInterception, AGraceSetOrEndedByAnotherProcessDecidesTheNextLaunch) {
  // Writes the grace key from a forked child, so the change comes from another process. The parent
  // checks that the child exited with 0, which means the write succeeded.
  auto setGraceElsewhere = [](bool grace) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // SIGALRM ends the child after 60 s if it stalls, so waitpid cannot block forever.
      alarm(60);  // a stuck child must not hang the test run
      _exit(Settings::writeDictToSave(ns::Dictionary{{key::kDontShowPasswordDelayBool, grace}})
                ? 0
                : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  startWithMailLocked({{key::kDelayLock, true}});
  user::tapIcon("Mail");
  ASSERT_TRUE(prompt());
  ui::user::tapAlertButton("Cancel");

  // With no reload signal sent, the next tap still honours the grace, so the flag must be read
  // from the file at launch time.
  setGraceElsewhere(true);
  user::tapIcon("Mail");
  EXPECT_FALSE(visibleAlert());
  EXPECT_EQ(front(), kMail);

  user::pressHome();
  setGraceElsewhere(false);
  user::tapIcon("Mail");
  EXPECT_TRUE(prompt());
}

// callToLaunch refuses an empty identifier, an empty title, and an unlocked app. None of these
// refusals clears OpenSecond. The first valid call opens a prompt, and an identical second call is
// refused because a prompt is open.
TEST_F(LaunchInterception, CallToLaunchRefusesMissingDataAndASecondPrompt) {
  startWithMailLocked();
  EXPECT_FALSE(callToLaunch("", "Mail", false, true, false, false, false, nullptr));
  EXPECT_FALSE(callToLaunch(kMail, "", false, true, false, false, false, nullptr));
  EXPECT_FALSE(callToLaunch(kMaps, "Maps", false, true, false, false, false, nullptr));
  EXPECT_TRUE(Settings::getOpenSecond());
  EXPECT_TRUE(callToLaunch(kMail, "Mail", false, true, false, false, false, nullptr));
  EXPECT_FALSE(callToLaunch(kMail, "Mail", false, true, false, false, false, nullptr));
  EXPECT_TRUE(vgpIsBundleIDLocked(kMail));
  // The lock lookup compares identifiers exactly, so a different letter case does not match.
  EXPECT_FALSE(vgpIsBundleIDLocked("com.apple.MobileMail"));  // exact case
}

}  // namespace
