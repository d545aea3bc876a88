/*
 * Tests the page that locks applications. While it loads, each CheckOnAppLoading post advances a
 * counter that drives a progress bar and a label. The load signal builds a four-column grid from
 * the inventory, sorted by name. A touch opens a lock or unlock sheet, or acts at once in fast
 * lock mode; the answer rewrites Identifiers, TempAppCheck and TempUnlock, then posts a Darwin
 * camera reload followed by an in-process ReloadAppLockedOrNot naming the item. A kill-alerts post
 * closes sheets and alerts without any change. Leaving the page clears each item's back reference,
 * so a navigation pop frees it.
 */
#include "panel/pickers/VellgardAllAppsController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "store/paths.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;

// Each post is delivered at once, so after the loop the counter has risen by times.
void stepLoading(int times) {
  for (int i = 0; i < times; ++i) ns::NotificationCenter::defaultCenter().post("CheckOnAppLoading");
}

// The bar and label depend only on the counter. From 6 on they stay at 1.0 and "Finished!", while
// the counter still counts up to 7 or 9.
TEST(LockPickerLoading, StagesFollowTheCountBeforeEachStep) {
  struct Case {
    int steps;
    float progress;
    const char* label;
  };
  const Case cases[] = {{0, 0.0f, "Loading..."},
                        {1, 0.18f, "Initializing..."},
                        {2, 0.25f, "Gathering Applications..."},
                        {3, 0.4f, "Updating Database..."},
                        {4, 0.6f, "Saving Icons..."},
                        {5, 0.8f, "Cleaning Up..."},
                        {6, 1.0f, "Finished!"},
                        {7, 1.0f, "Finished!"},
                        {9, 1.0f, "Finished!"}};
  Device device;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    // A fresh page for each case starts the counter at 0.
    auto page = openPicker();
    stepLoading(c.steps);
    EXPECT_EQ(page->AppLoading, c.steps);
    EXPECT_EQ(objc::send(page->loadingView, sel_progress), c.progress);
    EXPECT_EQ(page->loadingLabel->text, c.label);
    EXPECT_EQ(page->waitHud->text, "Please Wait... Loading Applications");
    // The HUD is centered on the default 375 by 667 screen: x is (375 - 200) / 2 = 87.5 and y is
    // (667 - 205) / 2 = 231.
    EXPECT_EQ(page->waitHud->frame, CGRect(87.5, 231, 200, 205));
  }
}

// The load signal removes the wait HUD but does not stop the counter: 3 steps, then 2 more, give
// 5.
TEST(LockPickerLoading, CounterKeepsGrowingAfterTheGridIsBuilt) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail")});
  auto page = openPicker();
  stepLoading(3);
  signalLoaded();
  EXPECT_EQ(page->waitHud, nullptr);
  stepLoading(2);
  EXPECT_EQ(page->AppLoading, 5);
}

// A page left before the inventory is loaded follows it no more: later
// signals move no progress bar and build no grid on a page no one sees.
TEST(LockPickerLoading, APageLeftWhileLoadingStopsFollowingTheInventory) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail")});
  auto page = openPicker();
  stepLoading(1);
  objc::send(page, sel_viewDidDisappear, true);
  stepLoading(2);
  signalLoaded();
  // Posts after viewDidDisappear are not counted, so only the one step before it remains. The load
  // signal builds nothing, and the HUD is left in place.
  EXPECT_EQ(page->AppLoading, 1);
  EXPECT_TRUE(page->appButtonsArray.empty());
  EXPECT_NE(page->waitHud, nullptr);
}

// A numeric UniversalPassword of 1234 is read as the string "1234". Fast mode starts off, and the
// Fast Lock button sits on the right of the bar, calling fastHit.
TEST(LockPickerOpening, ReadsSettingsAndPutsTheFastLockButton) {
  Device device;
  writeSettings({{"UniversalPassword", 1234},
                 {"Identifiers", ns::Array{ns::Dictionary{{"BundleID", "com.apple.Maps"}}}}});
  auto page = openPicker();
  EXPECT_EQ(page->uniPass, "1234");
  EXPECT_EQ(page->identifiersArray.size(), 1u);
  EXPECT_FALSE(page->IsFastMode);
  EXPECT_EQ(page->title, "Applications");
  ASSERT_NE(page->fastButton, nullptr);
  EXPECT_EQ(page->navigationItem->rightBarButtonItem.get(), page->fastButton.get());
  EXPECT_EQ(page->fastButton->title, "Fast Lock");
  EXPECT_EQ(page->fastButton->action, "fastHit");
  // The wallpaper under a clear, full-screen grid.
  ASSERT_EQ(page->mainAppView->subviews.size(), 3u);  // wallpaper, grid, loading panel
  EXPECT_EQ(page->mainAppView->subviews[1].get(), page->appScrollView.get());
  EXPECT_EQ(page->appScrollView->frame, CGRect(0, 0, 375, 667));
}

// Comparing case-insensitively puts "Apple" before "apple pie" before "banana" before "Cherry".
// Item tags follow that order, starting at 1.
TEST(LockPickerInventory, RecordsAreSortedByNameIgnoringCase) {
  Device device;
  writeInventory(
      {app("banana", "b"), app("Cherry", "c"), app("apple pie", "p"), app("Apple", "a")});
  auto page = openLoadedPicker();
  std::vector<std::string> names;
  for (const auto& item : page->appButtonsArray)
    names.push_back(ns::Value(item->appDictionary)["AppName"].description());
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple pie", "banana", "Cherry"}));
  for (std::size_t i = 0; i < page->appButtonsArray.size(); ++i)
    EXPECT_EQ(page->appButtonsArray[i]->tag, static_cast<long>(i + 1));
}

// A second load signal rereads the inventory into applicationsArray (3 records) but leaves the 2
// built items as they are, and raises no alert.
TEST(LockPickerInventory, ASecondCompletionRereadsButAddsNoItems) {
  Device device;
  writeInventory({app("Mail", "m"), app("Notes", "n")});
  auto page = openLoadedPicker();
  writeInventory({app("Mail", "m"), app("Notes", "n"), app("Maps", "p")});
  signalLoaded();
  EXPECT_EQ(page->applicationsArray.size(), 3u);
  EXPECT_EQ(page->appButtonsArray.size(), 2u);
  EXPECT_EQ(page->appScrollView->subviews.size(), 2u);
  EXPECT_EQ(visibleAlert(), nullptr);
}

TEST(LockPickerInventory, MissingOrEmptyInventoryGivesLoadingError) {
  // Four broken inventories: no file at all, a plist without the records key, an empty record
  // list, and bytes that are not a plist. Each one ends with the HUD gone, an empty grid and the
  // same one-button alert.
  enum class Inventory { Missing, WithoutRecordsKey, EmptyRecords, NotAPlist };
  for (Inventory kind : {Inventory::Missing, Inventory::WithoutRecordsKey, Inventory::EmptyRecords,
                         Inventory::NotAPlist}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Device device;
    if (kind == Inventory::WithoutRecordsKey) {
      ns::Result plist =
          ns::serializePropertyList(ns::Dictionary{{"Other", 1}}, ns::PlistFormat::Xml);
      ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, *plist.value.data()));
    } else if (kind == Inventory::EmptyRecords) {
      writeInventory({});
    } else if (kind == Inventory::NotAPlist) {
      ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, ns::Data{'x', 'y'}));
    }
    auto page = openLoadedPicker();
    EXPECT_EQ(page->waitHud, nullptr);
    EXPECT_TRUE(page->appButtonsArray.empty());
    ASSERT_NE(visibleAlert(), nullptr);
    EXPECT_EQ(visibleAlert()->title, "Loading Error");
    EXPECT_EQ(visibleAlert()->message, "Applications could not be loaded, please try again.");
    EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Dismiss"});
    // Taps Dismiss to close the alert before the next case.
    visibleAlert()->tapButton(0);
  }
}

// Columns step by a quarter of the screen width, after a left margin that depends on the width: at
// 375 the step is 93.75, from 16. Content height is the first row's y, plus one row step per
// further row, plus 85, or 90 when the last row is full. For example, 8 items at width 375 give 80
// + 90 + 90 = 260.
TEST(LockPickerGrid, ItemsStandInFourColumnsByScreenWidth) {
  struct Case {
    double width;
    int items;
    std::vector<double> xs;
    double firstY, rowStep, contentHeight;
  };
  const Case cases[] = {
      {320, 6, {10, 90, 170, 250}, 75, 88, 75 + 88 + 85},
      {375, 6, {16, 109.75, 203.5, 297.25}, 80, 90, 80 + 90 + 85},
      {375, 8, {16, 109.75, 203.5, 297.25}, 80, 90, 80 + 90 + 90},  // last row full
      {414, 5, {21, 124.5, 228, 331.5}, 80, 90, 80 + 90 + 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The device is built with the case's screen width.
    Device device(c.width);
    ns::Array records;
    for (int i = 0; i < c.items; ++i)
      records.push_back(app("App " + std::to_string(i), "id" + std::to_string(i)));
    writeInventory(records);
    auto page = openLoadedPicker();
    ASSERT_EQ(page->appButtonsArray.size(), static_cast<std::size_t>(c.items));
    for (int i = 0; i < c.items; ++i) {
      const CGRect frame = page->appButtonsArray[i]->frame;
      EXPECT_EQ(frame.origin.x, c.xs[i % 4]) << i;
      EXPECT_EQ(frame.origin.y, c.firstY + c.rowStep * (i / 4)) << i;
      EXPECT_EQ(frame.size, (CGSize{60, 80}));
    }
    EXPECT_EQ(page->appScrollView->contentSize, (CGSize{c.width, c.contentHeight}));
    EXPECT_FALSE(page->appScrollView->showsHorizontalScrollIndicator);
    EXPECT_FALSE(page->appScrollView->showsVerticalScrollIndicator);
  }
}

TEST(LockPickerGrid, HiddenApplicationsFadeToHalf) {
  Device device;
  writeInventory({app("Mail", "m"), app("Notes", "n")});
  writeSettings({{"HiddenApplications", ns::Array{app("Notes", "n")}}});
  auto page = openLoadedPicker();
  // Unlike the hide page, items here fade in; 0.6 seconds lets the fade finish before the opacity
  // is read.
  ns::RunLoop::main().advance(0.6);
  EXPECT_EQ(itemNamed(page.get(), "Mail")->alpha, 1.0);
  EXPECT_EQ(itemNamed(page.get(), "Notes")->alpha, 0.5);
}

// The notice appears only with two custom passwords and only while CustomApps is not yet "Yes".
// Showing it writes "Yes", so it is shown once.
TEST(LockPickerNotices, CustomPasswordNoticeShowsOnceWithTwoPasswords) {
  struct Case {
    ns::Array passwords;
    bool alreadyShown;
    bool shows;
  };
  const Case cases[] = {
      {{"1234"}, false, false}, {{"1234", "9999"}, false, true}, {{"1234", "9999"}, true, false}};
  for (const Case& c : cases) {
    Device device;
    writeInventory({app("Mail", "m")});
    writeSettings({{"CustomPasswords", c.passwords}});
    if (c.alreadyShown) writeSettings({{"CustomApps", "Yes"}});
    auto page = openLoadedPicker();
    if (c.shows) {
      ASSERT_NE(visibleAlert(), nullptr);
      EXPECT_EQ(visibleAlert()->title, "Custom Passwords");
      EXPECT_EQ(setting("CustomApps"), ns::Value("Yes"));
      visibleAlert()->tapButton(0);
    } else {
      EXPECT_EQ(visibleAlert(), nullptr);
    }
  }
}

// Builds one Identifiers entry in the shape the page stores it.
ns::Value lockEntry(const std::string& id, const std::string& password, bool isFolder) {
  return ns::Dictionary{{"BundleID", id}, {"Password", password}, {"IsFolder", isFolder}};
}

// In fast mode a touch changes locks at once. New entries take UniversalPassword. With
// LockAllFolder, a folder's members follow it: locking Work adds Notes but not the already locked
// Mail. Unlocking Work also removes Mail and Notes, even Notes with its own password, and keeps
// Maps. TempAppCheck lists the touched identifier and, with LockAllFolder, every member.
// TempUnlock is true only when unlocking.
TEST(LockPickerChanges, LockingAndUnlockingFollowLockAllFolder) {
  struct Case {
    const char* name;
    bool lockAllFolder;
    ns::Array before;
    const char* touched;
    ns::Array after;
    ns::Array temp;
    bool unlocking;
  };
  const ns::Value mailEntry = lockEntry("com.apple.mobilemail", "1234", false);
  const ns::Value notesOwn = lockEntry("com.apple.mobilenotes", "7777", false);
  const Case cases[] = {
      {"lock an application", false, {}, "Mail", {mailEntry}, {"com.apple.mobilemail"}, false},
      {"lock a folder alone",
       false,
       {},
       "Work",
       {lockEntry("Work", "1234", true)},
       {"Work"},
       false},
      {"lock a folder with its members",
       true,
       {mailEntry},
       "Work",
       {mailEntry, lockEntry("Work", "1234", true),
        lockEntry("com.apple.mobilenotes", "1234", false)},
       {"Work", "com.apple.mobilemail", "com.apple.mobilenotes"},
       false},
      {"unlock an application",
       false,
       {mailEntry, notesOwn},
       "Mail",
       {notesOwn},
       {"com.apple.mobilemail"},
       true},
      {"unlock a folder alone",
       false,
       {lockEntry("Work", "1234", true), mailEntry},
       "Work",
       {mailEntry},
       {"Work"},
       true},
      {"unlock a folder with its members",
       true,
       {lockEntry("Work", "1234", true), mailEntry, notesOwn,
        lockEntry("com.apple.Maps", "1234", false)},
       "Work",
       {lockEntry("com.apple.Maps", "1234", false)},
       {"Work", "com.apple.mobilemail", "com.apple.mobilenotes"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device device;
    writeInventory({app("Mail", "com.apple.mobilemail"), app("Notes", "com.apple.mobilenotes"),
                    folder("Work", {"com.apple.mobilemail", "com.apple.mobilenotes"})});
    // FastModeApps set to "Touched" keeps fastHit from showing its explanation alert, so the touch
    // that follows acts directly.
    writeSettings({{"UniversalPassword", "1234"},
                   {"LockAllFolder", c.lockAllFolder},
                   {"Identifiers", c.before},
                   {"FastModeApps", "Touched"}});
    auto page = openLoadedPicker();
    objc::send(page, sel_fastHit);
    ASSERT_TRUE(touch(itemNamed(page.get(), c.touched)));
    EXPECT_EQ(setting("Identifiers"), ns::Value(c.after));
    // The in-memory list matches what was written to settings.
    EXPECT_EQ(page->identifiersArray, c.after);
    EXPECT_EQ(setting("TempAppCheck"), ns::Value(c.temp));
    EXPECT_EQ(setting("TempUnlock"), ns::Value(c.unlocking));
    EXPECT_EQ(setting("UniversalPassword"), ns::Value("1234"));  // other keys stay
  }
}

// A separate list from the hide-page test's, since each test file has its own anonymous namespace.
std::vector<std::string> heard;
void recordDarwin(void*, const std::string& name) { heard.push_back(name); }

TEST(LockPickerChanges, EveryChangeTellsCameraThenTheItems) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail")});
  writeSettings({{"UniversalPassword", "1234"}, {"FastModeApps", "Touched"}});
  ns::darwin::addObserver(nullptr, &recordDarwin, "vexa.vgp.reload.photo.camera");
  // The observer drains the run loop before recording, so the camera name heard first shows that
  // each change posts the Darwin camera reload before the in-process one.
  ns::NotificationCenter::defaultCenter().addObserver(
      nullptr, "ReloadAppLockedOrNot", {}, [](const ns::Notification& note) {
        ns::RunLoop::main().runPending();  // a Darwin post made before this one is delivered now
        heard.push_back("ReloadAppLockedOrNot " + note.object.description());
      });
  auto page = openLoadedPicker();
  objc::send(page, sel_fastHit);
  AppsCustomView* mail = itemNamed(page.get(), "Mail");
  touch(mail);
  // The first touch locks Mail and adds a tagged mark as its last subview; the second touch
  // unlocks it.
  EXPECT_NE(mail->subviews.back()->tag, 0);
  touch(mail);
  ns::RunLoop::main().runPending();
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "vexa.vgp.reload.photo.camera", "ReloadAppLockedOrNot Mail",
                       "vexa.vgp.reload.photo.camera", "ReloadAppLockedOrNot Mail"}));
}

// Either sheet lists its action, then Cancel at index 1, which is also the destructive button,
// with no cancel index. The lock and unlock sheets carry different tags and are kept in lockSheet
// and unlockSheet. Answer 0 applies the change and answer 1 leaves the lock as it was.
TEST(LockPickerSheets, SheetsAskBeforeLockingAndUnlocking) {
  struct Case {
    bool locked;
    long answer;
    const char* title;
    const char* action;
    long tag;
    bool lockedAfter;
  };
  const Case cases[] = {{false, 0, "Would you like to lock Mail?", "Lock", 69691, true},
                        {false, 1, "Would you like to lock Mail?", "Lock", 69691, false},
                        {true, 0, "Would you like to unlock Mail?", "Unlock", 42042, false},
                        {true, 1, "Would you like to unlock Mail?", "Unlock", 42042, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::to_string(c.answer));
    Device device;
    writeInventory({app("Mail", "com.apple.mobilemail")});
    ns::Array locks;
    if (c.locked) locks.push_back(lockEntry("com.apple.mobilemail", "1234", false));
    writeSettings({{"UniversalPassword", "1234"}, {"Identifiers", locks}});
    auto page = openLoadedPicker();
    touch(itemNamed(page.get(), "Mail"));
    UIActionSheet* sheet = UIActionSheet::visibleSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title, c.title);
    EXPECT_EQ(sheet->buttonTitles, (std::vector<std::string>{c.action, "Cancel"}));
    EXPECT_EQ(sheet->destructiveButtonIndex, 1);
    EXPECT_EQ(sheet->cancelButtonIndex, -1);
    EXPECT_EQ(sheet->style, UIActionSheetStyleBlackOpaque);
    EXPECT_EQ(sheet->tag, c.tag);
    EXPECT_EQ((c.locked ? page->unlockSheet : page->lockSheet).get(), sheet);
    sheet->tapButton(c.answer);
    const ns::Value locksAfter = setting("Identifiers");
    EXPECT_EQ(locksAfter.count() == 1, c.lockedAfter);
    EXPECT_EQ(itemNamed(page.get(), "Mail")->IsLocked, c.lockedAfter);
  }
}

// A touch on Settings first raises a one-button warning, even in fast mode. The lock sheet opens
// only after that is dismissed, and after a short delay.
TEST(LockPickerSheets, WarningApplicationsAreWarnedEvenInFastMode) {
  Device device;
  writeInventory({app("Settings", "com.apple.Preferences")});
  writeSettings({{"UniversalPassword", "1234"}, {"FastModeApps", "Touched"}});
  auto page = openLoadedPicker();
  objc::send(page, sel_fastHit);
  AppsCustomView* settings = itemNamed(page.get(), "Settings");
  touch(settings);
  ASSERT_NE(visibleAlert(), nullptr);
  EXPECT_EQ(visibleAlert()->title, "Warning!");
  EXPECT_EQ(visibleAlert()->buttonTitles, std::vector<std::string>{"Dismiss"});
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  visibleAlert()->tapButton(0);
  // The sheet is still absent at 0.09 seconds after dismissal and present by 0.11.
  ns::RunLoop::main().advance(0.09);
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  ns::RunLoop::main().advance(0.02);
  ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);
  EXPECT_EQ(UIActionSheet::visibleSheet()->title, "Would you like to lock Settings?");
  UIActionSheet::visibleSheet()->tapButton(0);
  EXPECT_TRUE(settings->IsLocked);

  // Locked now: straight to the unlock sheet, also in fast mode.
  touch(settings);
  EXPECT_EQ(visibleAlert(), nullptr);
  ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);
  EXPECT_EQ(UIActionSheet::visibleSheet()->title, "Would you like to unlock Settings?");
}

// The first fastHit explains the mode, records "Touched" and tints the button. The second turns
// fast mode off with no alert and clears the tint.
TEST(LockPickerFastMode, ExplainsOnceAndTintsTheButton) {
  Device device;
  auto page = openPicker();
  objc::send(page, sel_fastHit);
  ASSERT_NE(visibleAlert(), nullptr);
  EXPECT_EQ(visibleAlert()->title, "Fast Lock Mode");
  EXPECT_EQ(setting("FastModeApps"), ns::Value("Touched"));
  visibleAlert()->tapButton(0);
  auto* tint = objc::cast<UIColor>(objc::send(page->fastButton, sel_tintColor).get());
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->red, 0.75);
  EXPECT_EQ(tint->green, 0.511);
  EXPECT_EQ(tint->blue, 0.1);
  objc::send(page, sel_fastHit);
  EXPECT_FALSE(page->IsFastMode);
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_EQ(objc::send(page->fastButton, sel_tintColor), nullptr);
}

TEST(LockPickerLifecycle, KillAlertsClosesWithoutChanging) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail"), app("Phone", "com.apple.mobilephone")});
  auto page = openLoadedPicker();
  // Mail gets a lock sheet, while touching Phone raises an alert instead. The kill-alerts post
  // closes each one unanswered.
  touch(itemNamed(page.get(), "Mail"));
  ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);
  ns::NotificationCenter::defaultCenter().post("VellgardKillAlerts");
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  touch(itemNamed(page.get(), "Phone"));
  ASSERT_NE(visibleAlert(), nullptr);
  ns::NotificationCenter::defaultCenter().post("VellgardKillAlerts");
  EXPECT_EQ(visibleAlert(), nullptr);
  // A full second passes with no sheet, so the dismissed alert leads to no delayed sheet, and
  // Identifiers is never written.
  ns::RunLoop::main().advance(1);
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  EXPECT_TRUE(setting("Identifiers").isNone());
}

TEST(LockPickerLifecycle, LeavingThePageBreaksTheItemPageCycle) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail"), app("Notes", "n")});
  auto page = openLoadedPicker();
  objc::Ref<AppsCustomView> mail = itemNamed(page.get(), "Mail");
  EXPECT_EQ(mail->_self.get(), page.get());
  objc::send(page, sel_viewDidDisappear, true);
  // viewDidDisappear clears every item's _self and empties its appDictionary.
  for (const auto& item : page->appButtonsArray) {
    EXPECT_EQ(item->_self, nullptr);
    EXPECT_TRUE(item->appDictionary.empty());
  }
  objc::WeakPtr<VellgardAllAppsController> weak(page.get());
  page = nullptr;
  EXPECT_EQ(weak.get(), nullptr);  // nothing else held the page
  touch(mail.get());               // does nothing
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  // The reload notice is posted when no page is left alive to receive it.
  ns::NotificationCenter::defaultCenter().post("ReloadAppLockedOrNot", ns::Value("Mail"));
}

// Going back from the page, or to the root, lets it go: the navigation
// controller tells it that it has left the screen.
TEST(LockPickerLifecycle, PoppedFromNavigationThePageIsReleased) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail")});
  for (bool toRoot : {false, true}) {
    auto root = objc::make<UIViewController>();
    auto nav = objc::make<UINavigationController>();
    objc::send(nav, sel_initWithRootViewController, static_cast<objc::id>(root.get()));
    objc::WeakPtr<VellgardAllAppsController> weak;
    {
      auto page = openLoadedPicker();
      objc::send(nav, sel_pushViewController_animated, static_cast<objc::id>(page.get()), true);
      weak = page.get();
    }
    ASSERT_NE(weak.get(), nullptr) << "the stack holds the page";
    if (toRoot)
      objc::send(nav, sel_popToRootViewControllerAnimated, false);
    else
      objc::send(nav, sel_popViewControllerAnimated, true);
    // Either pop tells the page it has left the screen, which breaks the item cycle, so the
    // stack's release frees it.
    EXPECT_EQ(weak.get(), nullptr) << (toRoot ? "to root" : "back");
  }
}

}  // namespace
