#include "platform/uikit/orientation.h"

#include <gtest/gtest.h>

#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_application.h"

namespace {

// Turning the device tells the process once and turns the status bar the
// interface's way (its landscape sides are named the other way round).
TEST(Orientation, TurningTellsTheProcessAndTurnsTheStatusBar) {
  struct Case {
    const char* name;
    long statusBar;
    int notices;  // in all so far
  };
  const Case cases[] = {
      {"landscape-left", UIInterfaceOrientationLandscapeRight, 1},
      {"landscape-left", UIInterfaceOrientationLandscapeRight, 1},  // already so: no news
      {"landscape-right", UIInterfaceOrientationLandscapeLeft, 2},
      {"upside-down", UIInterfaceOrientationPortraitUpsideDown, 3},
      {"portrait", UIInterfaceOrientationPortrait, 4},
  };
  int notices = 0;
  auto observer = objc::make<NSObject>();
  ns::NotificationCenter::defaultCenter().addObserver(observer.get(),
                                                      UIDeviceOrientationDidChangeNotification, {},
                                                      [&](const ns::Notification&) { ++notices; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<long> orientation = ui::orientation::fromName(c.name);
    ASSERT_TRUE(orientation);
    ui::orientation::rotate(*orientation);
    EXPECT_STREQ(ui::orientation::name(ui::orientation::device()), c.name);
    EXPECT_EQ(objc::send(UIApplication::shared(), sel_statusBarOrientation), c.statusBar);
    EXPECT_EQ(notices, c.notices);
  }
  EXPECT_FALSE(ui::orientation::fromName("sideways"));
}

// An interface that does not turn (a phone's SpringBoard) keeps its status
// bar upright while the device turns and says so.
TEST(Orientation, AnInterfaceThatDoesNotTurnKeepsItsStatusBar) {
  bool turns = false;
  ui::orientation::setInterfaceTurns([&turns] { return turns; });
  int notices = 0;
  auto observer = objc::make<NSObject>();
  ns::NotificationCenter::defaultCenter().addObserver(observer.get(),
                                                      UIDeviceOrientationDidChangeNotification, {},
                                                      [&](const ns::Notification&) { ++notices; });
  ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
  EXPECT_EQ(ui::orientation::device(), UIDeviceOrientationLandscapeLeft);
  EXPECT_EQ(objc::send(UIApplication::shared(), sel_statusBarOrientation),
            UIInterfaceOrientationPortrait);
  EXPECT_EQ(notices, 1);
  turns = true;  // asked again at the next turn
  ui::orientation::rotate(UIDeviceOrientationLandscapeRight);
  EXPECT_EQ(objc::send(UIApplication::shared(), sel_statusBarOrientation),
            UIInterfaceOrientationLandscapeLeft);
  ui::orientation::setInterfaceTurns({});
}

}  // namespace
