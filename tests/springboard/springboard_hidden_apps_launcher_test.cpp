/*
 * Tests the hidden-applications launcher. It reads the hidden list from settings, builds a grid of
 * app tiles inside a dialog container and shows it. It closes on Cancel, on a tile tap or on the
 * in-process close notification. The fixture starts the module with a universal password and a
 * hidden list, then opens a launcher. Helpers find the dialog, its scroll grid and its tiles by
 * walking the live windows' subviews, so each returns null or empty when nothing is on screen.
 * Time is stepped with advance: the grid is built after 0.1 seconds and the panel appears 0.5
 * seconds after that.
 */
#include "springboard/vellgard_hidden_apps_alert_view.h"

#include <gtest/gtest.h>

#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_window.h"
#include "springboard/apps_custom_view_d.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;

ns::Value hidden(const std::string& name, const std::string& id) {
  // One hidden-list entry for an application, marked as not a folder.
  return ns::Dictionary{{key::kBundleID, id}, {"AppName", name}, {key::kIsFolder, false}};
}
ns::Value newsstandFolder() {
  // A folder entry. The launcher is expected to leave it out wherever it appears in the list.
  return ns::Dictionary{{"AppName", "Newsstand"},
                        {key::kIsFolder, true},
                        {"BundleIDs", ns::Array{"com.apple.newsstand"}}};
}

class HiddenAppsLauncher : public ModuleWorld {
 protected:
  static void startHiding(ns::Array hiddenList, ns::Dictionary more = {}) {
    ns::Dictionary settings{{key::kUniversalPassword, kPassword},
                            {key::kHiddenApplications, std::move(hiddenList)}};
    // Extra keys overwrite the defaults, so a test can add a lock list or replace either default.
    for (auto& [k, v] : more) settings[k] = v;
    start(settings);
  }
  // Only a weak pointer is returned, so the tests can check that closing releases the launcher.
  static objc::WeakPtr<VellgardHiddenAppsAlertView> open() {
    auto launcher = objc::make<VellgardHiddenAppsAlertView>();
    objc::send(launcher, sel_init);
    return launcher;
  }
  static CustomIOS7AlertView* dialog() {
    for (UIWindow* window : UIApplication::shared()->liveWindows())
      for (const auto& view : window->subviews)
        if (auto* d = objc::cast<CustomIOS7AlertView>(view.get())) return d;
    return nullptr;
  }
  static UIScrollView* grid() {
    CustomIOS7AlertView* d = dialog();
    if (!d || !d->containerView) return nullptr;
    auto* content = static_cast<UIView*>(d->containerView.get());
    // The grid is expected as the first subview of the container's content view. Anything else
    // reads as no grid.
    return content->subviews.empty() ? nullptr
                                     : objc::cast<UIScrollView>(content->subviews[0].get());
  }
  static std::vector<AppsCustomViewD*> tiles() {
    std::vector<AppsCustomViewD*> result;
    if (UIScrollView* g = grid())
      for (const auto& view : g->subviews)
        result.push_back(objc::cast<AppsCustomViewD>(view.get()));
    return result;
  }
  static std::string caption(const AppsCustomViewD* tile) {
    for (const auto& view : tile->subviews)
      if (auto* label = objc::cast<UILabel>(view.get())) return label->text;
    return {};
  }
  static UIButton* iconButton(const AppsCustomViewD* tile) {
    // at throws if the tile has no subviews. The icon button is expected to come first.
    return objc::cast<UIButton>(tile->subviews.at(0).get());
  }
};

TEST_F(HiddenAppsLauncher, LaysTheGridOutInThreeColumnsWithItsContentHeight) {
  struct Case {
    int count;
    double contentHeight;
    CGPoint last;  // where the last tile sits
  };
  // Tiles are 60×80, in columns at x 10, 90 and 170 and rows 88 apart from y 10. A full last row
  // adds 88 to the content height and a partial one adds 83. So 4 tiles give 10+88+83=181 and put
  // the fourth tile at (10, 98). Tags start at 1, so the last tile's tag equals the count.
  const Case cases[] = {
      {1, 10 + 83, {10, 10}},      {3, 10 + 88, {170, 10}},          {4, 10 + 88 + 83, {10, 98}},
      {6, 10 + 2 * 88, {170, 98}}, {7, 10 + 2 * 88 + 83, {10, 186}},
  };
  startHiding({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ns::Array list;
    for (int i = 0; i < c.count; ++i)
      list.push_back(hidden("App " + std::to_string(i), "com.example." + std::to_string(i)));
    // The list is rewritten and reloaded for each case instead of restarting, so one module
    // instance serves every count.
    Settings::writeDictToSave(ns::Dictionary{{key::kHiddenApplications, list}});
    Settings::reloadHiddenApps();
    open();
    advance(0.7);
    ASSERT_TRUE(grid());
    EXPECT_EQ(grid()->frame, (CGRect{0, 0, 240, 240}));
    EXPECT_EQ(grid()->contentSize, (CGSize{240, c.contentHeight}));
    EXPECT_FALSE(grid()->showsVerticalScrollIndicator);
    EXPECT_FALSE(grid()->showsHorizontalScrollIndicator);
    ASSERT_EQ(tiles().size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(tiles().back()->frame, (CGRect{c.last.x, c.last.y, 60, 80}));
    EXPECT_EQ(tiles().back()->tag, c.count);
    // The delegate's commitSuicide closes the launcher. After the 0.2 second close, no dialog
    // remains for the next case.
    objc::send(dialog()->delegate.lock(), sel_commitSuicide);
    advance(0.2);
    EXPECT_FALSE(dialog());
  }
}

TEST_F(HiddenAppsLauncher, ShowsTheHiddenApplicationsButNewsstandInCaseInsensitiveOrder) {
  // The list is unsorted, mixes letter case and holds the folder twice. Only Mail's identifier
  // gets a lock entry.
  startHiding({hidden("banana", "com.example.banana"), newsstandFolder(), hidden("Cherry", kMail),
               hidden("apple", "com.example.apple"), newsstandFolder()},
              {{key::kIdentifiers, ns::Array{lockEntry(kMail)}}});
  open();
  advance(0.6);
  std::vector<std::string> captions;
  for (AppsCustomViewD* tile : tiles()) captions.push_back(caption(tile));
  // Sorting ignores case, so apple and banana come before Cherry even though upper case sorts
  // first byte-wise.
  EXPECT_EQ(captions, (std::vector<std::string>{"apple", "banana", "Cherry"}));
  // Only the locked one carries the badge.
  EXPECT_FALSE(tiles()[0]->IsLocked);
  EXPECT_FALSE(objc::send(tiles()[0], sel_viewWithTag, vgp::kLockBadgeTag));
  ASSERT_TRUE(tiles()[2]->IsLocked);
  auto badge = objc::send(tiles()[2], sel_viewWithTag, vgp::kLockBadgeTag);
  ASSERT_TRUE(badge);
  EXPECT_EQ(objc::send(badge, sel_frame), (CGRect{36, 33, 29, 29}));
  EXPECT_FALSE(objc::cast<UIImageView>(badge.get())->userInteractionEnabled);
  EXPECT_EQ(dialog()->alpha, 0.95);
  EXPECT_EQ(dialog()->buttonTitles, std::vector<std::string>{"Cancel"});
}

TEST_F(HiddenAppsLauncher, BuildsTheGridATenthLaterAndShowsThePanelHalfASecondAfter) {
  startHiding({hidden("Maps", kMaps)});
  open();
  // open sets the open flag at once. The dialog is still absent at 0.59 seconds and present at
  // 0.6.
  EXPECT_TRUE(Settings::getHiddenAppsAlertViewIsOpen());
  advance(0.59);
  EXPECT_FALSE(dialog());
  advance(0.01);
  EXPECT_TRUE(dialog());
}

TEST_F(HiddenAppsLauncher, NothingToShowSaysSoAndClearsTheOpenFlag) {
  // Both an empty list and one holding only the folder leave nothing to show.
  for (ns::Array list : {ns::Array{}, ns::Array{newsstandFolder()}}) {
    startHiding(list);
    open();
    advance(0.1);
    ASSERT_TRUE(visibleAlert());
    EXPECT_EQ(visibleAlert()->title, "Vellgard Pro");
    EXPECT_EQ(visibleAlert()->message, "No Hidden Applications");
    EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Okay"});
    // The open flag is cleared as soon as the message appears, and no dialog follows even a second
    // later.
    EXPECT_FALSE(Settings::getHiddenAppsAlertViewIsOpen());
    advance(1);
    EXPECT_FALSE(dialog());
    // The message is dismissed so the next case starts with no alert showing.
    ui::user::tapAlertButton("Okay");
  }
}

TEST_F(HiddenAppsLauncher, ClosedBeforeItsPanelCameUpItNeverAppearsAndGoesAway) {
  startHiding({hidden("Maps", kMaps)});
  // 0.05 is before the grid is built; 0.3 is after it but before the panel shows. In both cases
  // the notification must stop the rest and release the launcher.
  for (double closeAt : {0.05, 0.3}) {
    SCOPED_TRACE(closeAt);
    objc::WeakPtr<VellgardHiddenAppsAlertView> launcher = open();
    advance(closeAt);
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
    EXPECT_FALSE(Settings::getHiddenAppsAlertViewIsOpen());
    advance(2);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(launcher.get());
  }
}

TEST_F(HiddenAppsLauncher, ClosingLetsGoOfTheLauncherItsViewsAndTiles) {
  startHiding({hidden("Maps", kMaps), hidden("Mail", kMail)});
  objc::WeakPtr<VellgardHiddenAppsAlertView> launcher = open();
  advance(0.6);
  // A weak pointer to a tile, so the test can check that closing also releases the tiles.
  objc::WeakPtr<AppsCustomViewD> tile(tiles()[0]);
  ASSERT_TRUE(dialog());
  for (const auto& view : static_cast<UIView*>(dialog()->dialogView.get())->subviews)
    if (auto* cancel = objc::cast<UIButton>(view.get())) cancel->tap();
  EXPECT_FALSE(Settings::getHiddenAppsAlertViewIsOpen());
  advance(0.2);
  EXPECT_FALSE(dialog());
  EXPECT_FALSE(launcher.get());
  EXPECT_FALSE(tile.get());
  // A later display change finds nobody to close.
  Settings::setHiddenAppsAlertViewIsOpen(true);
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  // The flag stays set because no launcher remains to receive the notification and clear it.
  EXPECT_TRUE(Settings::getHiddenAppsAlertViewIsOpen());
}

TEST_F(HiddenAppsLauncher, ATapClosesAndLaunchesThroughTheLaunchKey) {
  // The second entry has a name but no bundle identifier.
  startHiding({hidden("Maps", kMaps), ns::Dictionary{{"AppName", "Nameless"}}});
  open();
  advance(0.6);
  ASSERT_EQ(tiles().size(), 2u);
  ASSERT_TRUE(iconButton(tiles()[1])->tap());  // no BundleID: nothing
  EXPECT_TRUE(dialog());
  EXPECT_TRUE(Settings::getHiddenAppsAlertViewIsOpen());

  ASSERT_TRUE(iconButton(tiles()[0])->tap());
  // The tap stores the identifier under the launch key and clears the open flag. settle then lets
  // the launch run, which brings Maps to the front and empties the key.
  EXPECT_EQ(stored(key::kLaunchThenDeleteAppID), ns::Value(kMaps));
  EXPECT_FALSE(Settings::getHiddenAppsAlertViewIsOpen());
  settle();
  EXPECT_EQ(front(), kMaps);
  EXPECT_TRUE(stored(key::kLaunchThenDeleteAppID).isNone());
  advance(0.5);
  EXPECT_FALSE(dialog());
}

}  // namespace
