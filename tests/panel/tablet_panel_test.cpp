// The tablet panel's root page, loaded from its bundle into a simulated
// iPad's Settings: killAlerts closes dialogs that come up behind the ones it
// closes, and covers an unlocked page again with the frame of the current
// orientation.
#include <gtest/gtest.h>

#include "panel/selectors.h"
#include "panel_device.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/picker_selectors.h"

namespace {

using namespace panel_test;
namespace key = store::key;

class TabletPanelTest : public PanelDeviceTest {
 protected:
  void SetUp() override {
    device::setIdentity({.model = "iPad",
                         .name = "iPad",
                         .machine = "iPad4,1",
                         .screenWidth = 768,
                         .screenHeight = 1024,
                         .fingerprintSensor = false});
    PanelDeviceTest::SetUp();
  }

  void openSetUpPanel(bool lockSelf) {
    seed({{key::kFirstOpened, "iPad"},
          {key::kUniversalPassword, "1234"},
          {key::kSafetyWord, "blue"},
          {key::kCustomPasswords, ns::Array{"1234"}},
          {key::kNoEnterButton, true},
          {key::kLockSelf, lockSelf}});
    // The panel's row is in the list beside the pages.
    ps::bootSettingsApplication();
    PrefsListController* list = ps::settingsRootList();
    NSIndexPath row;
    ASSERT_TRUE(list->indexPathOf(list->specifierWithID("VellgardProiPadSettings8"), row));
    objc::send(list, sel_tableView_didSelectRowAtIndexPath,
               static_cast<objc::id>(list->table.get()), row);
    ASSERT_EQ(frontPage()->className(), "VellgardProSettingsAppDelegate");
    page_ = objc::cast<PSListController>(frontPage());
  }

  static void killAlerts() {
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
  }
  bool resetEnabled() const {
    const auto& reset = page_->navigationItem->rightBarButtonItem;
    return reset && reset->enabled;
  }
  objc::Ref<objc::Object> cover() const {
    return objc::send(objc::send(page_, sel_view), sel_viewWithTag, 424162L);
  }

  objc::Ref<PSListController> page_;
};

TEST_F(TabletPanelTest, KillAlertsClosesTheDialogsWaitingBehindTheVisibleOne) {
  openSetUpPanel(false);
  advance(0.2);
  ASSERT_TRUE(resetEnabled());
  objc::send(page_, sel_forgotPassword);
  objc::send(page_, sel_showResetToDefaultsAlert);
  ASSERT_EQ(ui::AlertPresenter::shared().waitingAlerts().size(), 1u);

  killAlerts();
  EXPECT_EQ(alertText(), "(none)");
  EXPECT_TRUE(ui::AlertPresenter::shared().waitingAlerts().empty());
  EXPECT_FALSE(objc::send(page_->table, sel_isUserInteractionEnabled));
  EXPECT_FALSE(resetEnabled());
}

TEST_F(TabletPanelTest, KillAlertsCoversAnUnlockedPageForTheCurrentOrientation) {
  openSetUpPanel(true);
  EXPECT_FALSE(resetEnabled());
  passGate("1234");
  ASSERT_TRUE(cover());
  EXPECT_EQ(objc::send(cover(), sel_alpha), 0);
  EXPECT_TRUE(resetEnabled());
  EXPECT_TRUE(objc::send(page_->table, sel_isUserInteractionEnabled));

  killAlerts();
  EXPECT_EQ(objc::send(cover(), sel_alpha), 1);
  EXPECT_EQ(objc::send(cover(), sel_frame), CGRect(0, 40, 470, 1160));

  // A cover still up keeps its frame; an uncovered page in landscape takes
  // the landscape one.
  ui::orientation::rotate(UIDeviceOrientationLandscapeLeft);
  killAlerts();
  EXPECT_EQ(objc::send(cover(), sel_frame), CGRect(0, 40, 470, 1160));
  objc::send(cover(), sel_setAlpha, 0.0);
  killAlerts();
  EXPECT_EQ(objc::send(cover(), sel_frame), CGRect(0, -45, 725, 800));
}

}  // namespace
