// The "Custom Passwords" page, opened modally from the home page in-process
// through the Settings stand-in with the real bundle loaded from a simulated
// device: the password prompt, one section per password, moving applications
// between passwords, adding a password, and saving.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "panel/selectors.h"
#include "panel_device.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_table_view.h"

namespace {

using namespace panel_test;
namespace key = store::key;

using Section = std::pair<std::string, std::vector<std::string>>;  // title, row texts

// The inventory the page names rows from. A lock whose bundle ID is not listed here, such as
// com.example.gone in kTwoPasswords, gets no row, and Calendar shows only in a test that locks it.
const ns::Array kApps = {
    inventoryApp("Mail", "com.apple.mobilemail"), inventoryApp("Notes", "com.apple.mobilenotes"),
    inventoryApp("maps", "com.apple.Maps"), inventoryApp("Calendar", "com.apple.mobilecal")};

// Each test calls open or openAndLoad first; until then page and table are null.
class CustomPasswordsTest : public PanelDeviceTest {
 protected:
  // The settings are seeded and the inventory written before the panel opens, so the page reads
  // them on its first load; the advance lets the panel's timed work run before the row is tapped.
  void open(const ns::Dictionary& extra) {
    seed(setUpPanel(extra));
    writeInventory(kApps);
    openPanel();
    advance(0.2);
    ASSERT_TRUE(ps::user::tapRow("Custom Passwords").done());
    page = frontPage();
    ASSERT_EQ(page->className(), "VellgardPasswordCustom");
    // The page's view must itself be the table; the cast gives null otherwise and the next
    // assertion stops the helper.
    table = objc::cast<UITableView>(objc::send(page, sel_view).get());
    ASSERT_NE(table, nullptr);
  }
  void enter(const std::string& password) {
    // alertText renders the showing alert as "Title: message [buttons]", so this checks the
    // prompt's wording and both buttons at once.
    ASSERT_EQ(alertText(),
              "Enter Your Password: Please enter your password to continue: [Enter, Cancel]");
    typeIntoAlert(password);
    tapAlert("Enter");
  }
  // "1234" is the main password that setUpPanel seeds, as the test that erases kUniversalPassword
  // shows. The first advance shows the loading panel and the second removes it and fills the
  // table.
  void openAndLoad(const ns::Dictionary& extra) {
    open(extra);
    enter("1234");
    advance(0.1);
    advance(0.1);
  }
  // True while the Settings root still presents a page, that is while the modal page is up.
  bool pageUp() const {
    return objc::send(ps::settingsRootController(), sel_presentedViewController) != nullptr;
  }

  // Section titles come from the page's own data source and row texts from each cell's label;
  // section 0 is the add row with an empty title.
  std::vector<Section> shown() const {
    std::vector<Section> sections;
    for (long s = 0; s < static_cast<long>(table->sections().size()); ++s) {
      Section section{
          objc::send(page, sel_tableView_titleForHeaderInSection, static_cast<objc::id>(table), s),
          {}};
      for (const auto& cell : table->sections()[s].rows)
        section.second.push_back(static_cast<UILabel*>(cell->textLabel.get())->text);
      sections.push_back(std::move(section));
    }
    return sections;
  }
  // Searches section by section and returns the first row whose label matches; with none it
  // records a failure and returns a default index path.
  NSIndexPath rowOf(const std::string& name) const {
    for (long s = 0; s < static_cast<long>(table->sections().size()); ++s)
      for (long r = 0; r < static_cast<long>(table->sections()[s].rows.size()); ++r)
        if (static_cast<UILabel*>(table->sections()[s].rows[r]->textLabel.get())->text == name)
          return {s, r};
    ADD_FAILURE() << "no row " << name;
    return {};
  }
  // Just below the title of the section of `password`: inside that section.
  CGPoint insideSection(const std::string& password) const {
    // Section headers are found as labels among the table's subviews; a point 2 below a header's
    // bottom, at x 20, lies in its first row.
    for (const auto& view : table->subviews)
      if (auto* title = objc::cast<UILabel>(view.get()); title && title->text == password)
        return {20, title->frame.origin.y + title->frame.size.height + 2};
    ADD_FAILURE() << "no section " << password;
    return {};
  }
  void drag(const std::string& name, const std::string& toPassword) {
    // dragRow also returns true when the delegate keeps the row where it was, so this only proves
    // the drag was taken, not that the row moved.
    ASSERT_TRUE(table->dragRow(rowOf(name), insideSection(toPassword)));
  }
  void save() {
    // The advance lets the save step run; a save also closes the page.
    ASSERT_TRUE(ps::user::pressBarButton("Save").done());
    advance(0.1);
  }
  // Gives the password of the first lock entry for `bundleID`, or a null value when there is none;
  // later entries for the same ID are not looked at.
  ns::Value passwordOf(const std::string& bundleID) {
    const ns::Value locks = settings()[key::kIdentifiers];
    for (const ns::Value& entry : *locks.array())
      if (entry["BundleID"] == ns::Value(bundleID)) return entry["Password"];
    return {};
  }

  UIViewController* page = nullptr;
  UITableView* table = nullptr;
};

// Stored as 1234 then 77 but shown newest first, 77 above 1234. The third lockEntry argument marks
// Work, the folder, which gets no row.
const ns::Dictionary kTwoPasswords = {
    {key::kCustomPasswords, ns::Array{"1234", "77"}},
    {key::kIdentifiers,
     ns::Array{lockEntry("com.apple.mobilemail", "1234"), lockEntry("com.apple.mobilenotes", "77"),
               lockEntry("com.apple.Maps", "1234"), lockEntry("Work", "1234", true),
               lockEntry("com.example.gone", "77")}}};

// A wrong password brings the same prompt back each time; Cancel closes the page.
TEST_F(CustomPasswordsTest, AWrongPasswordAsksAgainAndCancelClosesThePage) {
  open(kTwoPasswords);
  EXPECT_EQ(page->navigationItem->title, "Custom Passwords");
  enter("9999");
  enter("1");  // asked again, with no limit
  tapAlert("Cancel");
  EXPECT_FALSE(pageUp());
}

TEST_F(CustomPasswordsTest, OneSectionPerPasswordNewestFirstWithItsApplicationsByName) {
  open(kTwoPasswords);
  enter("1234");
  advance(0.1);
  // The loading panel is the table's last subview after the first advance; the reference keeps it
  // alive to check that the second advance removes it.
  objc::Ref<UIProgressHUD> hud(objc::cast<UIProgressHUD>(table->subviews.back().get()));
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->text, "Loading Locked Applications...");
  EXPECT_EQ(hud->frame.size, (CGSize{240, 160}));
  advance(0.1);
  EXPECT_EQ(hud->superview.get(), nullptr);
  // The folder and the application missing from the inventory get no row.
  EXPECT_EQ(shown(),
            (std::vector<Section>{
                {"", {"Add New Password"}}, {"77", {"Notes"}}, {"1234", {"Mail", "maps"}}}));
  UITableViewCell* add = table->sections()[0].rows[0].get();
  EXPECT_EQ(add->accessoryType, UITableViewCellAccessoryDisclosureIndicator);
  EXPECT_EQ(static_cast<UIImageView*>(add->imageView.get())->image->name,
            std::string(kBundle) + "/VellgardPlus.png");
  EXPECT_EQ(table->sections()[2].rows[0]->selectionStyle, UITableViewCellSelectionStyleNone);
  // Only the last section gets a 40-point footer.
  EXPECT_EQ(table->sections()[2].footerHeight, 40);
  EXPECT_EQ(table->sections()[1].footerHeight, 0);
}

TEST_F(CustomPasswordsTest, AnApplicationMovedToAnotherPasswordTakesItOnSave) {
  // Mail is locked twice under one password, so a move must change both entries.
  openAndLoad({{key::kIdentifiers, ns::Array{lockEntry("com.apple.mobilemail", "1234"),
                                             lockEntry("com.apple.mobilecal", "1234"),
                                             lockEntry("com.apple.mobilemail", "1234")}}});
  table->selectRow({0, 0});
  EXPECT_EQ(alertText(), "New Password: Create a new password: [Create, Cancel]");
  typeIntoAlert("55");
  tapAlert("Create");
  // Create writes the list at once, new password first, then the others in their shown order:
  // ["55", "1234"].
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"55", "1234"})));
  advance(0.1);
  EXPECT_EQ(static_cast<UIProgressHUD*>(table->subviews.back().get())->text,
            "Adding New Password...");
  advance(0.1);
  EXPECT_EQ(shown(), (std::vector<Section>{
                         {"", {"Add New Password"}}, {"55", {}}, {"1234", {"Calendar", "Mail"}}}));
  drag("Mail", "55");
  EXPECT_EQ(shown(), (std::vector<Section>{
                         {"", {"Add New Password"}}, {"55", {"Mail"}}, {"1234", {"Calendar"}}}));
  save();
  EXPECT_FALSE(pageUp());
  // Both entries of Mail take the new password.
  EXPECT_EQ(settings()[key::kIdentifiers],
            (ns::Value(ns::Array{lockEntry("com.apple.mobilemail", "55"),
                                 lockEntry("com.apple.mobilecal", "1234"),
                                 lockEntry("com.apple.mobilemail", "55")})));
  // Save writes the list in reverse of the shown order: shown 55, 1234 becomes ["1234", "55"].
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"1234", "55"})));
}

TEST_F(CustomPasswordsTest, RowsNeverMoveWithinAPasswordOrIntoTheAddRow) {
  openAndLoad(kTwoPasswords);
  const std::vector<Section> before = shown();
  // A point 40 below the top of the 1234 section's second row, still within that section.
  ASSERT_TRUE(table->dragRow(rowOf("Mail"),
                             CGPoint{20, table->sections()[2].rows[1]->frame.origin.y + 40}));
  EXPECT_EQ(shown(), before);
  ASSERT_TRUE(table->dragRow(rowOf("Mail"), CGPoint{20, 40}));  // onto "Add New Password"
  EXPECT_EQ(shown(), before);
  EXPECT_FALSE(table->dragRow({0, 0}, insideSection("77")));  // the add row has no handle
  // A move the delegate did not vet still lands in the password, at its end.
  objc::send(page, sel_tableView_moveRowAtIndexPath_toIndexPath, static_cast<objc::id>(table),
             rowOf("Mail"), NSIndexPath{1, 9});
  EXPECT_EQ(shown()[1], (Section{"77", {"Notes", "Mail"}}));
}

// A new password must differ from each existing one and be 2 to 15 characters long; "5" is one too
// short and the sixteen-character one is one too long. Each refusal leaves the stored list as it
// was.
TEST_F(CustomPasswordsTest, NewPasswordsAreCheckedAndAnUnusedOneIsDroppedBySave) {
  openAndLoad(kTwoPasswords);
  struct Case {
    std::string typed, alert;
  } refused[] = {
      {"1234", "Password Error: You already created this password. [Dismiss]"},
      {"77", "Password Error: You already created this password. [Dismiss]"},
      {"5", "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
      {"1234567890123456",
       "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    table->selectRow({0, 0});
    typeIntoAlert(c.typed);
    tapAlert("Create");
    EXPECT_EQ(alertText(), c.alert);
    tapAlert("Dismiss");
    EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"1234", "77"})));
  }
  table->selectRow({0, 0});
  // Cancel closes the prompt and shows nothing else.
  tapAlert("Cancel");
  EXPECT_EQ(alertText(), "(none)");

  table->selectRow({0, 0});
  typeIntoAlert("abc");  // no digit-only check
  tapAlert("Create");
  advance(0.2);
  // Stored in display order with the new one first, and shown in that order.
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"abc", "77", "1234"})));
  EXPECT_EQ(shown()[1].first, "abc");
  EXPECT_EQ(shown()[3].first, "1234");
  save();
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"1234", "77"})));
}

// Moves live only on the page until Save, but a new password was already written by Create, so
// Close keeps abc and Mail keeps 1234.
TEST_F(CustomPasswordsTest, CloseDiscardsMovesButKeepsANewPassword) {
  openAndLoad(kTwoPasswords);
  table->selectRow({0, 0});
  typeIntoAlert("abc");
  tapAlert("Create");
  advance(0.2);
  drag("Mail", "abc");
  ASSERT_TRUE(ps::user::pressBarButton("Close").done());
  EXPECT_FALSE(pageUp());
  EXPECT_EQ(passwordOf("com.apple.mobilemail"), ns::Value("1234"));
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"abc", "77", "1234"})));
}

TEST_F(CustomPasswordsTest, ARepeatedPasswordShowsOneSectionAndMovesStayInBounds) {
  // The repeated 77 yields one section, and the saved list holds it once.
  openAndLoad({{key::kCustomPasswords, ns::Array{"1234", "77", "77"}},
               {key::kIdentifiers, ns::Array{lockEntry("com.apple.mobilemail", "1234"),
                                             lockEntry("com.apple.mobilenotes", "77")}}});
  EXPECT_EQ(shown(), (std::vector<Section>{
                         {"", {"Add New Password"}}, {"77", {"Notes"}}, {"1234", {"Mail"}}}));
  // Swapping leaves one application in each password, so save drops neither.
  drag("Mail", "77");
  drag("Notes", "1234");
  save();
  EXPECT_EQ(passwordOf("com.apple.mobilemail"), ns::Value("77"));
  EXPECT_EQ(passwordOf("com.apple.mobilenotes"), ns::Value("1234"));
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"1234", "77"})));
}

TEST_F(CustomPasswordsTest, NothingLockedShowsTheNoticeThatClosesThePage) {
  // With no lock entries the notice shows after loading, and its Dismiss closes the page.
  openAndLoad({});
  EXPECT_EQ(alertText(),
            "No Locked Apps: You need to lock an application first before setting any custom "
            "password. [Dismiss]");
  tapAlert("Dismiss");
  EXPECT_FALSE(pageUp());
}

TEST_F(CustomPasswordsTest, WithoutAMainPasswordNoListHoldsAHole) {
  ns::Dictionary values = kTwoPasswords;
  openAndLoad(values);
  ns::Dictionary stored = settings();
  stored.erase(key::kUniversalPassword);
  stored.erase(key::kCustomPasswords);
  // seed replaces the whole file beneath the open page, here without the main password or the
  // list.
  seed(stored);
  // Reloading from such a file writes no list and shows only the add section; checkForBlanks then
  // writes ["1234", "77"] again.
  objc::send(page, sel_loadAppsAndPassForTable, ns::Value());
  EXPECT_FALSE(settings().contains(key::kCustomPasswords));
  EXPECT_EQ(shown().size(), 1u);
  objc::send(page, sel_checkForBlanks);
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"1234", "77"})));
}

TEST_F(CustomPasswordsTest, LeavingSettingsClosesThePromptWithoutAnAnswer) {
  open(kTwoPasswords);
  // This notification dismisses the prompt without pressing either of its buttons, so the page
  // stays up.
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
  EXPECT_EQ(alertText(), "(none)");
  EXPECT_TRUE(pageUp());  // closed by the root page's leaving, not by an answer
}

}  // namespace
