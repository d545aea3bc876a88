/*
 * Tests the app switcher on a simulated device where Mail and then Maps have been activated,
 * leaving Maps in front and both running. cards() reads the switcher cards from the screen state
 * as pairs of bundle identifier and picture kind. Tests check card order, the starting display
 * layout, and what closes the switcher. Some tests hook SBApplication and snapshot methods with
 * MSHookMessageEx to see when activation happens or to change what a card shows.
 */
#include <gtest/gtest.h>

#include "platform/springboard/sb_app_switcher_controller.h"
#include "platform/springboard/sb_app_switcher_snapshot_view.h"
#include "platform/springboard/user_actions.h"
#include "platform/substrate/substrate.h"
#include "tests/platform/springboard/springboard_world.h"

namespace {

using sb_test::SpringBoardWorld;
namespace user = sb::user;
using Picture = sb::SwitcherCardState::Picture;

class Switcher : public SpringBoardWorld {
 protected:
  void SetUp() override {
    SpringBoardWorld::SetUp();
    // The activation order sets recency: Maps, activated last, is in front and is expected as the
    // first card.
    user::activateApplication("com.apple.mobilemail");
    user::activateApplication("com.apple.Maps");  // in front
  }
  // Keeps the order readScreen gives, which the first test expects to be most recent first.
  static std::vector<std::pair<std::string, Picture>> cards() {
    std::vector<std::pair<std::string, Picture>> result;
    for (const auto& card : sb::readScreen().switcherCards)
      result.emplace_back(card.bundleIdentifier, card.picture);
    return result;
  }
};

TEST_F(Switcher, ListsRunningApplicationsMostRecentFirstWithTheirSnapshots) {
  ASSERT_TRUE(user::openSwitcher().done());
  EXPECT_TRUE(objc::send(SBUIController::shared(), sel_isAppSwitcherShowing));
  EXPECT_EQ(cards(), (std::vector<std::pair<std::string, Picture>>{
                         {"com.apple.Maps", Picture::Snapshot},
                         {"com.apple.mobilemail", Picture::Snapshot}}));
  auto switcher = objc::send(SBUIController::shared(), sel_switcherController);
  // Opened from an application, the starting layout holds exactly one display item, the front
  // application.
  auto layout = objc::send(switcher, sel_startingDisplayLayout);
  ns::Dictionary plist = objc::send(layout, sel_plistRepresentation);
  const ns::Value items = plist[kSBDisplayLayoutDisplayItemsPlistKey];
  ASSERT_EQ(items.count(), 1u);
  EXPECT_EQ(items.array()->at(0)[kSBDisplayItemDisplayIdentifierPlistKey], "com.apple.Maps");

  user::pressHome();  // Home closes the switcher, the application stays in front
  EXPECT_FALSE(objc::send(SBUIController::shared(), sel_isAppSwitcherShowing));
  EXPECT_EQ(front(), "com.apple.Maps");
  user::pressHome();
  // With nothing in front there is no starting layout, so startingDisplayLayout reads as false.
  user::openSwitcher();  // from the home screen: no starting layout
  EXPECT_FALSE(objc::send(switcher, sel_startingDisplayLayout));
}

TEST_F(Switcher, TappingACardOrItsIconActivatesWhileShowingThenCloses) {
  // Static because the hook must be a captureless lambda, and only a captureless lambda converts
  // to the plain function pointer MSHookMessageEx takes.
  static bool showingAtActivation = false;
  static void (*origWillActivate)(objc::id, objc::SEL);
  MSHookMessageEx(
      objc::getClass("SBApplication"), sel_willActivate,
      +[](objc::id self, objc::SEL cmd) {
        // Samples the switcher state as activation starts; the test expects true, so the
        // application is activated before the switcher closes.
        showingAtActivation = objc::send(SBUIController::shared(), sel_isAppSwitcherShowing);
        origWillActivate(self, cmd);
      },
      &origWillActivate);

  user::openSwitcher();
  ASSERT_TRUE(user::tapSwitcherCard("com.apple.mobilemail").done());
  EXPECT_EQ(front(), "com.apple.mobilemail");
  EXPECT_TRUE(showingAtActivation);
  EXPECT_FALSE(sb::readScreen().switcherShowing);

  user::openSwitcher();
  ASSERT_TRUE(user::tapSwitcherIcon("com.apple.Maps").done());
  EXPECT_EQ(front(), "com.apple.Maps");
  // tapSwitcherIcon closed the switcher, so a further card tap is refused.
  EXPECT_EQ(user::tapSwitcherCard("com.apple.Maps").refusal, "the app switcher is not showing");
}

TEST_F(Switcher, CardsShowWhatTheSnapshotMethodsGive) {
  // A card without a snapshot view shows nothing; a launch image info shows the launch image.
  static objc::Ref<objc::Object> (*origView)(objc::id, objc::SEL, objc::id);
  // Static for the same reason as the hook in the previous test: the hooks below cannot capture.
  static objc::Ref<objc::Object> (*origImage)(objc::id, objc::SEL, objc::id, bool);
  MSHookMessageEx(
      objc::getClass("SBAppSwitcherController"), sel__snapshotViewForDisplayItem,
      +[](objc::id self, objc::SEL cmd, objc::id item) {
        // The original runs first and its view is returned unchanged, except for Maps, which gets
        // an empty Ref and so shows Picture::Nothing.
        auto view = origView(self, cmd, item);
        return objc::send(item, sel_displayIdentifier) == "com.apple.Maps"
                   ? objc::Ref<objc::Object>()
                   : view;
      },
      &origView);
  MSHookMessageEx(
      objc::getClass("SBAppSwitcherSnapshotView"), sel__cgImageForSnapshotInfo_downscaled,
      +[](objc::id self, objc::SEL cmd, objc::id, bool downscaled) {
        // Ignores the snapshot info passed in and substitutes the default-PNG info, so any card
        // still reaching this method (Mail here) shows its launch image.
        auto launch = objc::send(self, sel__snapshotInfoForDefaultPNG);
        return origImage(self, cmd, launch.get(), downscaled);
      },
      &origImage);
  user::openSwitcher();
  EXPECT_EQ(cards(), (std::vector<std::pair<std::string, Picture>>{
                         {"com.apple.Maps", Picture::Nothing},
                         {"com.apple.mobilemail", Picture::LaunchImage}}));
  // screen() is the text form of the same state, printed on failure to show what was actually
  // drawn.
  EXPECT_NE(screen().find("card Mail (com.apple.mobilemail): launch image"), std::string::npos)
      << screen();
}

}  // namespace
