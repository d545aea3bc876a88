/*
 * Tests the page that lists hidden applications for launching. It is built from the
 * HiddenApplications setting alone, with no inventory and no load signal. Applications are shown
 * sorted by name ignoring case, at full opacity, with only the lock mark on locked ones; folders
 * are left out. A centered label replaces the grid when nothing remains. A touch stores the
 * record's identifier under LaunchThenDeleteAppID and then posts a Darwin launch signal, and
 * leaving the page breaks each item's back reference.
 */
#include "panel/pickers/VellgardShowAndLaunchHiddenApps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/ui_label.h"
#include "store/signals.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;
using Page = VellgardShowAndLaunchHiddenApps;

const ns::Value kMail = app("Mail", "com.apple.mobilemail");
const ns::Value kNotes = app("notes", "com.apple.mobilenotes");
const ns::Value kSettings = app("Settings", "com.apple.Preferences");
const ns::Value kNewsstand = folder("Newsstand", ns::Array{"com.apple.newsstand"});

// Returns the first UILabel among the page's direct subviews, or null when the grid is shown
// instead.
UILabel* emptyPageLabel(const Page* page) {
  for (const auto& child : page->mainAppView->subviews)
    if (auto* label = objc::cast<UILabel>(child.get())) return label;
  return nullptr;
}

// Records the Darwin names delivered to the launch observer, in delivery order.
std::vector<std::string> launched;
void recordLaunch(void*, const std::string& name) { launched.push_back(name); }

// Settings has its own password and gets only the lock mark. The Newsstand folder is dropped. The
// lowercase "notes" landing between Mail and Settings shows the sort ignores case.
TEST(LauncherPage, ShowsTheHiddenApplicationsAtFullOpacityWithTheLockMarkOnly) {
  Device device;
  writeSettings({{"UniversalPassword", "1234"},
                 {"HiddenApplications", ns::Array{kSettings, kNewsstand, kNotes, kMail}},
                 {"Identifiers", ns::Array{ns::Dictionary{{"BundleID", "com.apple.Preferences"},
                                                          {"Password", "77"}}}}});
  // No load signal is sent: this page builds its grid from settings right away.
  auto page = openPicker<Page>();
  EXPECT_EQ(page->navigationItem->title, "Launch Hidden Apps");
  std::vector<std::string> names;
  for (AppsCustomView* item : gridItems(page.get())) {
    names.push_back(ns::Value(item->appDictionary)["AppName"].description());
    EXPECT_EQ(item->alpha, 1.0);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Mail", "notes", "Settings"}));
  AppsCustomView* settings = itemNamed(page.get(), "Settings");
  EXPECT_NE(objc::send(settings, sel_viewWithTag, picker::kLockMarkTag), nullptr);
  EXPECT_EQ(objc::send(settings, sel_viewWithTag, picker::kPasswordMarkTag), nullptr);
  EXPECT_EQ(settings->subviews.size(), 3u);  // icon, name, lock mark: no warning mark
  EXPECT_EQ(emptyPageLabel(page.get()), nullptr);
}

TEST(LauncherPage, NothingToLaunchShowsTheEmptyPageLabel) {
  // An empty list and a list holding only a folder both leave no items, because folders are not
  // listed.
  for (const ns::Array& hidden : {ns::Array{}, ns::Array{kNewsstand}}) {
    Device device;
    writeSettings({{"HiddenApplications", hidden}});
    auto page = openPicker<Page>();
    EXPECT_TRUE(gridItems(page.get()).empty());
    UILabel* label = emptyPageLabel(page.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "No Hidden Applications");
    const CGRect view = page->mainAppView->frame;
    // The label spans the full width, is 100 points tall and starts at 0.335 of the view's height;
    // in a view 667 high, for example, y is 223.445.
    EXPECT_EQ(label->frame, (CGRect{0, 0.335 * view.size.height, view.size.width, 100}));
    EXPECT_EQ(label->font->pointSize, 26);
    EXPECT_TRUE(label->font->bold);
    EXPECT_EQ(label->textAlignment, NSTextAlignmentCenter);
  }
}

// The identifier is already stored when the setting is read, before the run loop delivers the
// Darwin post, so the write comes first.
TEST(LauncherPage, ATouchWritesTheIdentifierThenAsksSpringBoardAndThePageStays) {
  Device device;
  writeSettings({{"HiddenApplications", ns::Array{kMail}}});
  ns::darwin::addObserver(nullptr, &recordLaunch, store::darwin::kLaunchHiddenApp);
  auto page = openPicker<Page>();
  ASSERT_TRUE(touch(itemNamed(page.get(), "Mail")));
  EXPECT_EQ(setting("LaunchThenDeleteAppID"), ns::Value("com.apple.mobilemail"));
  ns::RunLoop::main().runPending();
  EXPECT_EQ(launched, std::vector<std::string>{store::darwin::kLaunchHiddenApp});
  EXPECT_EQ(visibleAlert(), nullptr);  // no password asked

  // A record without an identifier launches nothing.
  store::PanelSettingsFile::removeObjectForMyKey("LaunchThenDeleteAppID");
  // Calls the touch handler directly with a record that has no identifier; nothing is written, so
  // the key stays absent.
  objc::send(page, sel_buttonWasHit, ns::Dictionary{{"AppName", "Odd"}});
  EXPECT_TRUE(setting("LaunchThenDeleteAppID").isNone());
}

TEST(LauncherPage, LeavingThePageLetsTheItemsGo) {
  Device device;
  writeSettings({{"HiddenApplications", ns::Array{kMail}}});
  auto page = openPicker<Page>();
  objc::Ref<AppsCustomView> mail = itemNamed(page.get(), "Mail");
  // While the page is shown, each item refers back to it through _self; viewDidDisappear clears
  // that, and the page is freed once the test lets go.
  EXPECT_EQ(mail->_self.get(), page.get());
  objc::send(page, sel_viewDidDisappear, true);
  EXPECT_EQ(mail->_self, nullptr);
  objc::WeakPtr<Page> weak(page.get());
  page = nullptr;
  EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
