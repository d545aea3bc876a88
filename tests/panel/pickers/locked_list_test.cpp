/*
 * Drives the locked-items page end to end. Each test writes an inventory file and settings that
 * hold lock entries, then builds the page inside a navigation container presented from a bare view
 * controller. It then acts on the page by tapping row delete controls, the Unlock All button or
 * its sheet, or by posting a notification. Assertions read the table rows back as AppCell names,
 * and check the stored identifier and password lists and the reported-unlock keys. Unlock All work
 * is deferred, so tests advance the virtual main run loop before checking the store. Dismissal is
 * read from the presenter's presented controller.
 */
#include "panel/pickers/VellgardCustomLockedSetupController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/pickers/AppCell.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "store/keys.h"
#include "store/signals.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;
namespace key = store::key;

// Builds one lock entry in the shape the page reads from the identifiers key. A folder entry uses
// the folder's name as its bundle ID, which matches what folder() stores as the folder record's
// BundleID.
ns::Value entry(const std::string& bundleID, const std::string& password, bool isFolder = false) {
  return ns::Dictionary{{"BundleID", bundleID}, {"Password", password}, {"IsFolder", isFolder}};
}

// Four apps and one folder. The Maps app is named in lower case, so the expected row order Mail,
// maps, Settings, Work shows that rows are ordered without regard to case: a byte-order sort would
// put maps after Work. Notes and Maps are both members of the Work folder.
const ns::Array kInventory = {
    app("Mail", "com.apple.mobilemail"), app("Notes", "com.apple.mobilenotes"),
    app("Settings", "com.apple.Preferences"), app("maps", "com.apple.Maps"),
    folder("Work", ns::Array{"com.apple.mobilenotes", "com.apple.Maps"})};

// Builds the objects fresh for each test; the page is only usable after open().
class LockedListTest : public testing::Test {
 protected:
  // Settings are written before any object is initialised, so anything the page reads during setup
  // already sees the locks. The identifiers key always overwrites a value passed in extra. The
  // container is built with the page as its root, and the page is then given the container as its
  // root controller. The container is presented last, which is what closed() watches.
  void open(const ns::Array& locks, ns::Dictionary extra = {}) {
    if (withMainPassword) extra[key::kUniversalPassword] = "1234";
    extra[key::kIdentifiers] = locks;
    writeSettings(extra);
    objc::send(presenter, sel_init);
    objc::send(page, sel_initForContentSize, CGSize{375, 603});
    objc::send(container, sel_initWithRootViewController, static_cast<objc::id>(page.get()));
    objc::send(page, sel_setRootController, static_cast<objc::id>(container.get()));
    objc::send(presenter, sel_presentViewController_animated_completion,
               static_cast<objc::id>(container.get()), false, UICompletion{});
  }
  // True once the presenter has nothing presented, which is how the page's container leaving the
  // screen shows up.
  bool closed() const { return presenter->presented == nullptr; }
  UITableView* table() const { return page->appTable.get(); }
  // Names of the cells in section 0, in table order. at(0) throws if the table has no section at
  // all.
  std::vector<std::string> rows() const {
    std::vector<std::string> names;
    for (const auto& cell : table()->sections().at(0).rows)
      names.push_back(static_cast<AppCell*>(cell.get())->appName);
    return names;
  }
  AppCell* row(long r) const {
    return static_cast<AppCell*>(table()->sections().at(0).rows.at(r).get());
  }
  // Index of the first row with that name, or the row count when none matches, which row() then
  // rejects through at().
  long rowNamed(const std::string& name) const {
    const auto names = rows();
    return static_cast<long>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  // Reproduces the two-step delete on the first row of that name. The delete control reveals a
  // confirm button, found on the cell by its tag, whose title must read Unlock; tapping it
  // performs the unlock. A failed ASSERT returns from this helper only, so the calling test keeps
  // running.
  void unlock(const std::string& name) {
    const NSIndexPath path{0, rowNamed(name)};
    ASSERT_TRUE(table()->tapDeleteControl(path));
    auto confirm = objc::cast<UIButton>(objc::send(row(path.row), sel_viewWithTag, -7002L).get());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->currentTitle(), "Unlock");
    ASSERT_TRUE(confirm->tap());
  }

  // Read by open(); clear it before calling open() to leave the main password key unset.
  bool withMainPassword = true;
  // Declared before the view objects, so its constructor sets the device root and the virtual
  // clock before they are made.
  Device device;
  objc::Ref<UIViewController> presenter = objc::make<UIViewController>();
  objc::Ref<UINavigationController> container = objc::make<UINavigationController>();
  objc::Ref<VellgardCustomLockedSetupController> page =
      objc::make<VellgardCustomLockedSetupController>();
};

// Five entries go in. The entry whose bundle ID is absent from the inventory gets no row; the rest
// are listed by inventory name. Only Mail is locked with a password other than the main 1234, so
// only row 0 is flagged custom.
TEST_F(LockedListTest, EveryLockedItemTheInventoryListsHasARowByName) {
  writeInventory(kInventory);
  open({entry("com.apple.Preferences", "1234"), entry("com.apple.mobilemail", "77"),
        entry("com.example.gone", "1234"), entry("Work", "1234", true),
        entry("com.apple.Maps", "1234")});
  EXPECT_EQ(page->navigationItem->title, "All Locked Apps");
  EXPECT_EQ(page->navigationItem->leftBarButtonItem->title, "Done");
  EXPECT_EQ(page->navigationItem->rightBarButtonItem->title, "Unlock All");
  EXPECT_EQ(rows(), (std::vector<std::string>{"Mail", "maps", "Settings", "Work"}));
  EXPECT_EQ(table()->style, UITableViewStylePlain);
  // Every row is shown locked and in editing mode so its delete control is available; SCOPED_TRACE
  // tags failures with the row index.
  for (long r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(row(r)->IsLocked);
    EXPECT_FALSE(row(r)->IsWarning);  // not even for "Settings"
    EXPECT_EQ(row(r)->IsCustom, r == 0);
    EXPECT_TRUE(row(r)->editing);
    EXPECT_EQ(row(r)->selectionStyle, UITableViewCellSelectionStyleNone);
    EXPECT_EQ(row(r)->reuseIdentifier, "LockedAppsCell");
  }
  // A row keeps the bundle ID as well as the display name.
  EXPECT_EQ(row(0)->appID, "com.apple.mobilemail");
}

// Unlocking removes the entry from the identifiers key, records the bundle ID in the temp
// app-check list and sets the temp-unlock flag. Removing the last row dismisses the page.
TEST_F(LockedListTest, UnlockingARowDropsItsEntriesAndReportsThem) {
  writeInventory(kInventory);
  open({entry("com.apple.mobilemail", "1234"), entry("com.apple.mobilenotes", "1234")});
  unlock("Mail");
  EXPECT_EQ(rows(), std::vector<std::string>{"Notes"});
  EXPECT_EQ(setting(key::kIdentifiers),
            (ns::Value(ns::Array{entry("com.apple.mobilenotes", "1234")})));
  EXPECT_EQ(setting(key::kTempAppCheck), (ns::Value(ns::Array{"com.apple.mobilemail"})));
  EXPECT_EQ(setting(key::kTempUnlock), ns::Value(true));
  EXPECT_FALSE(closed());
  unlock("Notes");
  EXPECT_TRUE(closed());  // the last row went
}

// With lock-all-folder on, unlocking Work also strips the entries of its members. Notes loses its
// row and is reported after the folder. Maps' entry goes too, but Maps is not reported, since it
// is absent from this inventory and had no row. With the setting off, only the folder's entry
// goes, and the remaining entries keep their stored order.
TEST_F(LockedListTest, AFolderRowTakesItsMembersAlongOnlyWithLockAllFolder) {
  struct Case {
    bool lockAllFolder;
    std::vector<std::string> rowsLeft;
    ns::Array locksLeft;
    ns::Array reported;
  } cases[] = {
      {true,
       {"Mail"},
       {entry("com.apple.mobilemail", "1234")},
       {"Work", "com.apple.mobilenotes"}},  // Maps has an entry but no row
      {false,
       {"Mail", "Notes"},
       {entry("com.apple.mobilenotes", "1234"), entry("com.apple.mobilemail", "1234"),
        entry("com.apple.Maps", "1234")},
       {"Work"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockAllFolder);
    // Each case points the device root at a new empty folder and rebuilds the page, presenter and
    // container, so nothing written or presented in one case is seen by the next.
    Device fresh;
    page = objc::make<VellgardCustomLockedSetupController>();
    presenter = objc::make<UIViewController>();
    container = objc::make<UINavigationController>();
    writeInventory({app("Mail", "com.apple.mobilemail"), app("Notes", "com.apple.mobilenotes"),
                    folder("Work", ns::Array{"com.apple.mobilenotes", "com.apple.Maps"})});
    open({entry("Work", "1234", true), entry("com.apple.mobilenotes", "1234"),
          entry("com.apple.mobilemail", "1234"), entry("com.apple.Maps", "1234")},
         {{key::kLockAllFolder, c.lockAllFolder}});
    unlock("Work");
    EXPECT_EQ(rows(), c.rowsLeft);
    EXPECT_EQ(setting(key::kIdentifiers), ns::Value(c.locksLeft));
    EXPECT_EQ(setting(key::kTempAppCheck), ns::Value(c.reported));
  }
}

// A member unlocked on its own removes just its own entry even with lock-all-folder on; the folder
// keeps both its entry and its row.
TEST_F(LockedListTest, AMemberUnlockedAloneLeavesItsFolderLocked) {
  writeInventory(kInventory);
  open({entry("Work", "1234", true), entry("com.apple.mobilenotes", "1234")},
       {{key::kLockAllFolder, true}});
  unlock("Notes");
  EXPECT_EQ(rows(), std::vector<std::string>{"Work"});
  EXPECT_EQ(setting(key::kIdentifiers), (ns::Value(ns::Array{entry("Work", "1234", true)})));
}

// Mail locked twice yields two Mail rows. Unlocking the first removes both entries and both rows
// in one step and reports the bundle ID once per entry. The table must not fall out of step with
// its data while doing so.
TEST_F(LockedListTest, TwoEntriesOfOneApplicationLeaveTogetherWithoutDesynchronising) {
  writeInventory(kInventory);
  open({entry("com.apple.mobilemail", "1234"), entry("com.apple.mobilenotes", "1234"),
        entry("com.apple.mobilemail", "77")});
  EXPECT_EQ(rows(), (std::vector<std::string>{"Mail", "Mail", "Notes"}));
  EXPECT_NO_THROW(unlock("Mail"));
  EXPECT_EQ(rows(), std::vector<std::string>{"Notes"});
  EXPECT_EQ(setting(key::kIdentifiers),
            (ns::Value(ns::Array{entry("com.apple.mobilenotes", "1234")})));
  EXPECT_EQ(setting(key::kTempAppCheck),
            (ns::Value(ns::Array{"com.apple.mobilemail", "com.apple.mobilemail"})));
}

// The button opens a confirmation sheet whose destructive button sits at index 1, and tapping
// button 0 starts the unlock. While the HUD is up, the table refuses touches. Once the deferred
// work runs, the locks are empty, the custom passwords are cut back to the main one, the HUD is
// gone and the page is dismissed.
TEST_F(LockedListTest, UnlockAllRunsOnceAfterItsPanelAndResetsTheCustomPasswords) {
  writeInventory(kInventory);
  open({entry("com.apple.mobilemail", "77"), entry("com.example.gone", "1234")},
       {{key::kCustomPasswords, ns::Array{"1234", "77"}}});
  page->navigationItem->rightBarButtonItem->press();
  UIActionSheet* sheet = UIActionSheet::visibleSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->title, "Unlock All Applications?");
  EXPECT_EQ(objc::send(sheet, sel_destructiveButtonIndex), 1);
  EXPECT_EQ(objc::send(sheet, sel_actionSheetStyle), UIActionSheetStyleBlackOpaque);
  sheet->tapButton(0);
  // Sent directly to mimic a second press while the first run is pending; the single-run results
  // checked below would differ if it started another.
  objc::send(page, sel_initUnlockAll);  // a second press while it runs
  ASSERT_NE(page->unlockHud, nullptr);
  EXPECT_EQ(page->unlockHud->text, "Unlocking All Applications...");
  EXPECT_FALSE(table()->userInteractionEnabled);
  // The unlock work runs later on the main run loop; advancing the virtual clock half a second
  // lets it complete.
  ns::RunLoop::main().advance(0.5);
  EXPECT_EQ(setting(key::kIdentifiers), ns::Value(ns::Array{}));
  EXPECT_EQ(setting(key::kCustomPasswords), ns::Value(ns::Array{"1234"}));
  // Every inventory item is reported, in inventory order, whether or not it was locked; the entry
  // missing from the inventory is not.
  EXPECT_EQ(setting(key::kTempAppCheck),
            (ns::Value(ns::Array{"com.apple.mobilemail", "com.apple.mobilenotes",
                                 "com.apple.Preferences", "com.apple.Maps", "Work"})));
  EXPECT_EQ(page->unlockHud, nullptr);
  EXPECT_TRUE(closed());
}

// With no main password, the custom-password list is left as stored, while the locks are still
// emptied and one report is written per inventory item.
TEST_F(LockedListTest, UnlockAllWithoutAMainPasswordLeavesThePasswordListAsItIs) {
  writeInventory(kInventory);
  withMainPassword = false;
  open({entry("com.apple.mobilemail", "77")}, {{key::kCustomPasswords, ns::Array{"77"}}});
  objc::send(page, sel_initUnlockAll);
  ns::RunLoop::main().advance(0.5);
  EXPECT_EQ(setting(key::kIdentifiers), ns::Value(ns::Array{}));
  EXPECT_EQ(setting(key::kCustomPasswords), ns::Value(ns::Array{"77"}));
  const ns::Value reported = setting(key::kTempAppCheck);
  ASSERT_TRUE(reported.isArray());
  EXPECT_EQ(reported.array()->size(), kInventory.size());
  EXPECT_TRUE(closed());
}

// With no inventory file, there are no rows, the table and the Unlock All button are disabled, and
// the Nothing Locked alert shows even though an entry is stored. Unlock All sent directly still
// clears the identifiers, but it leaves the password list alone and never writes the report key.
TEST_F(LockedListTest, WithoutTheInventoryNothingIsListedAndUnlockAllOnlyEmptiesTheLocks) {
  open({entry("com.apple.mobilemail", "77")}, {{key::kCustomPasswords, ns::Array{"1234", "77"}}});
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(table()->userInteractionEnabled);
  EXPECT_FALSE(page->navigationItem->rightBarButtonItem->enabled);
  ASSERT_NE(visibleAlert(), nullptr);
  EXPECT_EQ(visibleAlert()->title, "Nothing Locked");
  EXPECT_EQ(visibleAlert()->message, "You do not have any applications or folders locked.");
  objc::send(page, sel_initUnlockAll);
  ns::RunLoop::main().advance(0.5);
  EXPECT_EQ(setting(key::kIdentifiers), ns::Value(ns::Array{}));
  EXPECT_EQ(setting(key::kCustomPasswords), (ns::Value(ns::Array{"1234", "77"})));
  EXPECT_TRUE(setting(key::kTempAppCheck).isNone());
}

// An inventory file that cannot be read still counts as there: the custom
// passwords give way to the main one, and no application is reported.
TEST_F(LockedListTest, UnlockAllWithAnUnreadableInventoryStillResetsThePasswords) {
  // Zero bytes are written where the inventory goes, so the file exists but holds no readable
  // list.
  ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, ns::Data{}));
  open({entry("com.apple.mobilemail", "77")}, {{key::kCustomPasswords, ns::Array{"1234", "77"}}});
  objc::send(page, sel_initUnlockAll);
  ns::RunLoop::main().advance(0.5);
  EXPECT_EQ(setting(key::kIdentifiers), ns::Value(ns::Array{}));
  EXPECT_EQ(setting(key::kCustomPasswords), ns::Value(ns::Array{"1234"}));
  // An empty report list is written here, whereas the key stays absent when there is no file at
  // all.
  EXPECT_EQ(setting(key::kTempAppCheck), ns::Value(ns::Array{}));
}

// With no locks, the alert appears as soon as the page opens, and its button 0 dismisses the page.
TEST_F(LockedListTest, TheNothingLockedAlertClosesThePage) {
  writeInventory(kInventory);
  open({});
  ASSERT_NE(visibleAlert(), nullptr);
  visibleAlert()->tapButton(0);
  EXPECT_TRUE(closed());
}

// Posting the kill-alerts notification must close the open sheet without counting as a
// confirmation. A full second of run-loop time later, the lock is still stored.
TEST_F(LockedListTest, LeavingSettingsClosesTheUnlockAllSheetWithoutUnlocking) {
  writeInventory(kInventory);
  open({entry("com.apple.mobilemail", "1234")});
  // Opens the confirmation sheet without going through the bar button.
  objc::send(page, sel_unlockAllApps);
  ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
  EXPECT_EQ(UIActionSheet::visibleSheet(), nullptr);
  ns::RunLoop::main().advance(1);
  EXPECT_EQ(setting(key::kIdentifiers),
            (ns::Value(ns::Array{entry("com.apple.mobilemail", "1234")})));
}

}  // namespace
