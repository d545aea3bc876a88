/*
 * Drives the simulated home screen through user actions and checks what SpringBoard does in
 * response. Each test starts from a fresh SpringBoardWorld device. The fixture's SetUp then hooks
 * SBUIController's launchIcon:fromLocation:, so each launch is appended to `launched` as
 * "name@location" before the replaced implementation runs. Each test compares that record with the
 * front application, the application records and the refusal texts the user actions return.
 */
#include <gtest/gtest.h>

#include "platform/springboard/sb_away_controller.h"
#include "platform/springboard/sb_bookmark_icon.h"
#include "platform/springboard/user_actions.h"
#include "platform/substrate/substrate.h"
#include "tests/platform/springboard/springboard_world.h"

namespace {

using sb_test::SpringBoardWorld;
namespace user = sb::user;

// Every launchIcon:fromLocation: passes through this hook on its way.
std::vector<std::string> launched;
// Receives the implementation that MSHookMessageEx replaces; the hook must call it, or taps would
// be recorded but nothing would launch.
void (*origLaunchIcon)(objc::id, objc::SEL, objc::id, int);
void Recording_launchIcon(objc::id self, objc::SEL cmd, objc::id icon, int location) {
  // Joins the icon's display name and the location number; the tests expect 0 for the home screen,
  // 1 for the dock and 3 inside an open folder, so tapping Mail gives "Mail@0".
  launched.push_back(objc::send(icon, sel_displayName) + "@" + std::to_string(location));
  // Recording comes first, so an entry exists even if the launch itself changes state that later
  // assertions read.
  origLaunchIcon(self, cmd, icon, location);
}

class HomeScreen : public SpringBoardWorld {
 protected:
  void SetUp() override {
    SpringBoardWorld::SetUp();
    // Hooked after the world is built and before any test body runs, so every tap in a test passes
    // through Recording_launchIcon.
    MSHookMessageEx(objc::getClass("SBUIController"), sel_launchIcon_fromLocation,
                    &Recording_launchIcon, &origLaunchIcon);
  }
};

TEST_F(HomeScreen, TappingAnApplicationActivatesItThroughLaunchIcon) {
  ASSERT_TRUE(user::tapIcon("Mail").done());
  EXPECT_EQ(launched, (std::vector<std::string>{"Mail@0"}));
  EXPECT_EQ(front(), "com.apple.mobilemail");
  EXPECT_EQ(app("com.apple.mobilemail")->activations, 1);
  EXPECT_NE(app("com.apple.mobilemail")->pid, 0);

  // While Mail is in front the Maps tap is refused before reaching launchIcon, so `launched` keeps
  // only the Mail entry.
  EXPECT_EQ(user::tapIcon("Maps").refusal, "an application is in front of the home screen");
  ASSERT_TRUE(user::pressHome().done());
  EXPECT_EQ(front(), "");
  // Home only brings back the home screen, so the front application becomes "" and Mail's process
  // id stays set.
  EXPECT_NE(app("com.apple.mobilemail")->pid, 0);  // still running
  ASSERT_TRUE(user::tapIcon("Notes").done());      // the dock
  EXPECT_EQ(launched.back(), "Notes@1");
}

TEST_F(HomeScreen, FoldersOpenAndTheirIconsLaunchFromInside) {
  // A folder icon also goes through launchIcon:fromLocation:, at location 0, but it opens the
  // folder instead of activating an application.
  ASSERT_TRUE(user::tapIcon("Extras").done());
  EXPECT_EQ(launched, (std::vector<std::string>{"Extras@0"}));
  EXPECT_TRUE(objc::send(SBIconController::shared(), sel_hasOpenFolder));
  EXPECT_EQ(sb::readScreen().openFolder, "Extras");
  // While a folder is open only its members count as on screen, so Mail on the page behind is
  // refused.
  EXPECT_EQ(user::tapIcon("Mail").refusal, "no icon \"Mail\" is on screen");
  ASSERT_TRUE(user::tapIcon("Tips").done());
  EXPECT_EQ(launched.back(), "Tips@3");
  EXPECT_EQ(front(), "com.apple.tips");
  // Launching a member from inside closes the folder.
  EXPECT_FALSE(objc::send(SBIconController::shared(), sel_hasOpenFolder));

  // Return values are not checked here; only the final state after the second Home matters.
  user::pressHome();
  user::tapIcon("Extras");
  user::pressHome();  // Home closes an open folder
  EXPECT_FALSE(objc::send(SBIconController::shared(), sel_hasOpenFolder));
}

TEST_F(HomeScreen, WebClipsOpenTheirAddressInSafariOrTheWebApplication) {
  struct Case {
    const char* clip;
    const char* opener;
    const char* url;
  };
  // Support is a plain web clip that opens in Safari. Docs has FullScreen set in the device
  // description and opens in the web application, and each gets its URL.
  const Case cases[] = {{"Support", kSafariBundleIdentifier, "https://support.example/"},
                        {"Docs", kWebAppBundleIdentifier, "https://docs.example/"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(user::tapIcon(c.clip).done());
    EXPECT_EQ(launched.back(), std::string(c.clip) + "@0");
    EXPECT_EQ(front(), c.opener);
    EXPECT_EQ(app(c.opener)->openedURL, c.url);
    // Home between cases so the second tap is not refused for an application in front.
    user::pressHome();
  }
  auto model = SBIconController::shared()->model;
  // Web clips are looked up by their WebClip identifier from the device description, and their
  // display name is the Title.
  auto clip = objc::send(model, sel_leafIconForIdentifier, std::string("clip-support"));
  EXPECT_EQ(objc::send(clip, sel_displayName), "Support");
  // The web application is listed among the installed applications but placed on neither the home
  // screen nor the dock, so the model has no application icon for it.
  EXPECT_FALSE(objc::send(model, sel_applicationIconForBundleIdentifier,
                          std::string("com.apple.webapp")));  // installed without an icon
}

TEST_F(HomeScreen, AnAlertOnScreenALockedDeviceOrADarkDisplayStopTaps) {
  auto alert = objc::make<UIAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Hello"), std::string(""), nullptr, std::string("OK"),
             std::vector<std::string>{});
  objc::send(alert, sel_show);
  EXPECT_EQ(user::tapIcon("Mail").refusal, "the alert \"Hello\" is in the way");
  EXPECT_EQ(user::openSwitcher().refusal, "the alert \"Hello\" is in the way");
  // Tapping the only button dismisses the alert so the later steps are not blocked by it.
  alert->tapButton(0);

  user::lockDevice();
  EXPECT_TRUE(objc::send(objc::send(objc::getClass("SBAwayController"), sel_sharedAwayController),
                         sel_isLocked));
  EXPECT_EQ(user::tapIcon("Mail").refusal, "the device is locked");
  user::unlockDevice();
  user::setDisplayOn(false);
  EXPECT_EQ(user::tapIcon("Mail").refusal, "the display is off");
  user::setDisplayOn(true);
  EXPECT_TRUE(user::tapIcon("Mail").done());
  // Only this last tap got through, since every refused tap stops before launchIcon:fromLocation:.
  EXPECT_TRUE(launched.size() == 1);
}

}  // namespace
