/*
 * Tests the hide-apps page against a fake device. Each test writes an inventory and settings,
 * opens the page, then drives touches, action sheets, the unhide button and notifications, and
 * checks the grid, each item's opacity and the stored HiddenApplications list. Hidden entries sit
 * at half opacity. A Hide or Show answer rewrites the setting, updates the touched item and the
 * unhide button, then posts an in-process reload naming the item followed by a Darwin relayout.
 * Leaving the page drops each item's back reference so the page can be freed.
 */
#include "panel/pickers/VellgardHideAppsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "store/signals.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;
using Page = VellgardHideAppsController;

const ns::Value kMail = app("Mail", "com.apple.mobilemail");
const ns::Value kNotes = app("Notes", "com.apple.mobilenotes");
// Newsstand is a folder record yet the page lists it, while the Work folder below never appears in
// the grid.
const ns::Value kNewsstand = folder("Newsstand", ns::Array{"com.apple.newsstand", "com.x.paper"});
const ns::Value kWork = folder("Work", ns::Array{"com.apple.mobilenotes"});

// Reads AppName from each grid item in grid order, so comparing the result also checks the sort
// order.
std::vector<std::string> names(const Page* page) {
  std::vector<std::string> shown;
  for (AppsCustomView* item : gridItems(page))
    shown.push_back(ns::Value(item->appDictionary)["AppName"].description());
  return shown;
}

// Collects Darwin names and in-process notes in one list in the order they arrive, so a test can
// check how the two kinds interleave.
std::vector<std::string> heard;
void recordDarwin(void*, const std::string& name) { heard.push_back(name); }

// Gone exists only in the stored hidden list and is still listed. Mail is in both the inventory
// and the hidden list and is shown once. The Work folder is dropped and the rest are sorted by
// name.
TEST(HidePicker, ListsApplicationsNewsstandAndEveryHiddenEntryByName) {
  Device device;
  const ns::Value gone = app("Gone", "com.example.gone");
  writeInventory({kWork, kNotes, kNewsstand, kMail});
  writeSettings({{"HiddenApplications", ns::Array{gone, kMail}}});
  auto page = openLoadedPicker<Page>();
  EXPECT_EQ(page->navigationItem->title, "Hide Apps");
  EXPECT_EQ(names(page.get()), (std::vector<std::string>{"Gone", "Mail", "Newsstand", "Notes"}));
  for (const auto& [name, alpha] :
       {std::pair{"Gone", 0.5}, {"Mail", 0.5}, {"Newsstand", 1.0}, {"Notes", 1.0}})
    EXPECT_EQ(itemNamed(page.get(), name)->alpha, alpha) << name;  // placed at once, no fade
  EXPECT_TRUE(page->unhideButton->enabled);
  EXPECT_EQ(page->unhideButton->title, "Unhide All");
}

// With no HiddenApplications key there is nothing to unhide, both before the load signal and after
// it.
TEST(HidePicker, UnhideAllStartsDisabledWithNothingHidden) {
  Device device;
  writeInventory({kMail});
  // The page is opened without the load signal, so the button is checked before the grid is built
  // and again after signalLoaded.
  auto page = openPicker<Page>();
  EXPECT_FALSE(page->unhideButton->enabled);
  signalLoaded();
  EXPECT_FALSE(page->unhideButton->enabled);
}

TEST(HidePicker, TouchingHidesAndShowsAndTellsTheItemsThenSpringBoard) {
  Device device;
  writeInventory({kMail, kNotes});
  ns::darwin::addObserver(nullptr, &recordDarwin, store::darwin::kRelayoutScreen);
  // The observer drains the run loop before recording. A relayout posted ahead of a reload would
  // therefore be heard first, so the list checked at the end proves that each change posts its
  // reload before its relayout.
  ns::NotificationCenter::defaultCenter().addObserver(
      nullptr, store::inprocess::kReloadAppHiddenOrNot, {}, [](const ns::Notification& note) {
        ns::RunLoop::main().runPending();  // a Darwin post made before this one is delivered now
        heard.push_back("ReloadAppHiddenOrNot " + note.object.description());
      });
  auto page = openLoadedPicker<Page>();
  AppsCustomView* mail = itemNamed(page.get(), "Mail");

  ASSERT_TRUE(touch(mail));
  UIActionSheet* sheet = UIActionSheet::visibleSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->title, "Would you like to hide Mail?");
  // Button 0 carries the action. Index 1 is Cancel, and it is also the destructive button.
  EXPECT_EQ(objc::send(sheet, sel_tag), picker::kHideSheetTag);
  EXPECT_EQ(objc::send(sheet, sel_buttonTitleAtIndex, 0L), "Hide");
  EXPECT_EQ(objc::send(sheet, sel_destructiveButtonIndex), 1);
  sheet->tapButton(0);
  // Hiding stores the whole inventory record, not just its identifier.
  EXPECT_EQ(setting("HiddenApplications"), ns::Value(ns::Array{kMail}));
  EXPECT_EQ(mail->alpha, 0.5);
  EXPECT_EQ(itemNamed(page.get(), "Notes")->alpha, 1.0);
  EXPECT_TRUE(page->unhideButton->enabled);

  ASSERT_TRUE(touch(mail));
  sheet = UIActionSheet::visibleSheet();
  EXPECT_EQ(sheet->title, "Would you like to unhide Mail?");
  EXPECT_EQ(objc::send(sheet, sel_buttonTitleAtIndex, 0L), "Show");
  sheet->tapButton(1);  // "Cancel" does nothing
  EXPECT_EQ(setting("HiddenApplications"), ns::Value(ns::Array{kMail}));
  // A fresh touch opens a new sheet after the cancelled one, this time answered with Show.
  ASSERT_TRUE(touch(mail));
  UIActionSheet::visibleSheet()->tapButton(0);
  EXPECT_EQ(setting("HiddenApplications"), ns::Value(ns::Array{}));
  EXPECT_EQ(mail->alpha, 1.0);
  EXPECT_FALSE(page->unhideButton->enabled);
  // Delivers the relayout from the second change, which is still queued.
  ns::RunLoop::main().runPending();
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "ReloadAppHiddenOrNot Mail", store::darwin::kRelayoutScreen,
                       "ReloadAppHiddenOrNot Mail", store::darwin::kRelayoutScreen}));
}

// Show All empties the list and restores every item to full opacity at once, with no fade, and
// disables the button again.
TEST(HidePicker, ShowAllBringsEveryItemBackAtOnce) {
  Device device;
  writeInventory({kMail, kNotes, kNewsstand});
  writeSettings({{"HiddenApplications", ns::Array{kMail, kNewsstand}}});
  auto page = openLoadedPicker<Page>();
  page->unhideButton->press();
  UIActionSheet* sheet = UIActionSheet::visibleSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->title, "Would you like to unhide all of your applications?");
  EXPECT_EQ(objc::send(sheet, sel_buttonTitleAtIndex, 0L), "Show All");
  sheet->tapButton(0);
  EXPECT_EQ(setting("HiddenApplications"), ns::Value(ns::Array{}));
  for (AppsCustomView* item : gridItems(page.get())) EXPECT_EQ(item->alpha, 1.0);
  EXPECT_FALSE(page->unhideButton->enabled);
}

// Mail's own password differs from the universal one. Hiding it leaves it locked with the lock
// mark, clears IsCustom, adds no password mark, and leaves its single Identifiers entry untouched.
TEST(HidePicker, AHiddenLockedApplicationKeepsItsLockButNeverTheCustomMark) {
  Device device;
  writeInventory({kMail});
  writeSettings({{"UniversalPassword", "1234"},
                 {"Identifiers", ns::Array{ns::Dictionary{{"BundleID", "com.apple.mobilemail"},
                                                          {"Password", "77"}}}}});
  auto page = openLoadedPicker<Page>();
  AppsCustomView* mail = itemNamed(page.get(), "Mail");
  touch(mail);
  UIActionSheet::visibleSheet()->tapButton(0);
  EXPECT_TRUE(mail->IsLocked);
  EXPECT_FALSE(mail->IsCustom);
  EXPECT_NE(objc::send(mail, sel_viewWithTag, picker::kLockMarkTag), nullptr);
  EXPECT_EQ(objc::send(mail, sel_viewWithTag, picker::kPasswordMarkTag), nullptr);
  EXPECT_EQ(setting("Identifiers").count(), 1u);
}

TEST(HidePicker, LeavingSettingsClosesEverySheetWithoutAnAnswer) {
  Device device;
  writeInventory({kMail});
  writeSettings({{"HiddenApplications", ns::Array{kMail}}});
  // Covers both sheets, the per-item one and Show All. The kill-alerts post dismisses either
  // without an answer, so the hidden list is unchanged.
  for (bool showAll : {false, true}) {
    auto page = openLoadedPicker<Page>();
    if (showAll)
      page->unhideButton->press();
    else
      touch(itemNamed(page.get(), "Mail"));
    ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
    EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
    EXPECT_EQ(setting("HiddenApplications"), ns::Value(ns::Array{kMail}));
  }
}

// With no inventory file the page shows the loading error and an empty grid, even though a hidden
// record is stored. Once a plist with no record list exists, the grid lists the hidden entries
// alone.
TEST(HidePicker, WithoutTheInventoryOnlyTheLoadingErrorAndWithoutItsListOnlyTheHidden) {
  Device device;
  writeSettings({{"HiddenApplications", ns::Array{kMail}}});
  auto page = openLoadedPicker<Page>();
  ASSERT_NE(visibleAlert(), nullptr);
  EXPECT_EQ(visibleAlert()->title, "Loading Error");
  EXPECT_TRUE(gridItems(page.get()).empty());
  // Dismisses the error alert before the page is opened again.
  visibleAlert()->tapButton(0);

  // An empty dictionary serialized to XML gives a readable inventory that has no record list.
  ns::Result empty = ns::serializePropertyList(ns::Dictionary{}, ns::PlistFormat::Xml);
  ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, *empty.value.data()));
  page = openLoadedPicker<Page>();
  EXPECT_EQ(names(page.get()), std::vector<std::string>{"Mail"});
}

// Records are matched as whole dictionaries. A changed IconPath makes the inventory record differ
// from the stored hidden one, so both are listed and Mail shows twice.
TEST(HidePicker, AChangedRecordIsListedBesideTheStoredOne) {
  Device device;
  ns::Value renamedIcon = kMail;
  (*renamedIcon.mutableDictionary())["IconPath"] = "/elsewhere.png";
  writeInventory({renamedIcon});
  writeSettings({{"HiddenApplications", ns::Array{kMail}}});
  auto page = openLoadedPicker<Page>();
  EXPECT_EQ(names(page.get()), (std::vector<std::string>{"Mail", "Mail"}));
}

// viewDidDisappear clears each item's _self. The page is then freed as soon as the test drops its
// own reference, and a touch on the kept item opens no sheet.
TEST(HidePicker, LeavingThePageLetsTheItemsGo) {
  Device device;
  writeInventory({kMail});
  auto page = openLoadedPicker<Page>();
  objc::Ref<AppsCustomView> mail = itemNamed(page.get(), "Mail");
  objc::send(page, sel_viewDidDisappear, true);
  EXPECT_EQ(mail->_self, nullptr);
  objc::WeakPtr<Page> weak(page.get());
  page = nullptr;
  EXPECT_EQ(weak.get(), nullptr);
  touch(mail.get());
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
}

}  // namespace
