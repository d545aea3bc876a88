/*
 * Drives a preferences page built from a plist in a fresh device root. FlagPage supplies switch
 * accessors and a button action, DetailPage logs when it appears and leaves, and TestSetup is a
 * setup container. Each test starts from SetUp, which boots the settings application, loads the
 * page's specifiers with the page as target, pushes the page and then clears the shared event log.
 * The tests check sections and cached cells, removing and inserting specifiers, simulated user
 * actions and their refusals, links that push or present pages, alerts that block touches, and the
 * settings root list.
 */
#include "platform/preferences/ps_list_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/log.h"
#include "platform/preferences/ps_editable_table_cell.h"
#include "platform/preferences/ps_setup_controller.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/ui_alert_view.h"
#include "preferences_test_support.h"

namespace {

using ps_test::item;

// One log shared by every accessor and page in this file; SetUp clears it so each test sees only
// its own entries.
std::vector<std::string>& events() {
  static std::vector<std::string> log;
  return log;
}

// A page whose switch reads and writes `flag`, with a button action.
class FlagPage : public PSListController {
 public:
  static objc::Class* cls();
  bool flag = true;
};

ns::Value Flag_get(objc::id self, objc::SEL, objc::id) {
  return static_cast<FlagPage*>(self)->flag;
}
// Logs value.description() and the specifier's id, which for false reads "set 0 for Flag" in the
// tests below.
void Flag_set(objc::id self, objc::SEL, ns::Value value, objc::id specifier) {
  static_cast<FlagPage*>(self)->flag = value.boolValue();
  events().push_back("set " + value.description() + " for " +
                     static_cast<PSSpecifier*>(specifier)->identifier);
}
void Flag_help(objc::id, objc::SEL) { events().push_back("help"); }

// The selectors carry the same names as the plist's get and set strings, so the switch item can
// reach them on its target.
objc::Class* FlagPage::cls() {
  static objc::Class* c =
      objc::defineClass<FlagPage>("TestFlagPage", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(ps::getterSelector("getFlag:"), &Flag_get);
        k->addMethod(ps::setterSelector("setFlag:specifier:"), &Flag_set);
        k->addMethod(objc::Selector<void()>{"help"}, &Flag_help);
      });
  return c;
}

// A page opened from a link, and a setup container that shows it.
class DetailPage : public PSViewController {
 public:
  static objc::Class* cls();
};
void Detail_viewWillAppear(objc::id, objc::SEL, bool) { events().push_back("detail appears"); }
void Detail_viewDidDisappear(objc::id, objc::SEL, bool) { events().push_back("detail left"); }
objc::Class* DetailPage::cls() {
  static objc::Class* c =
      objc::defineClass<DetailPage>("TestDetailPage", PSViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_viewWillAppear, &Detail_viewWillAppear);
        k->addMethod(sel_viewDidDisappear, &Detail_viewDidDisappear);
      });
  return c;
}
class TestSetup : public PSSetupController {
 public:
  static objc::Class* cls();
};
objc::Class* TestSetup::cls() {
  // No methods are added; the tests rely on what PSSetupController already provides.
  static objc::Class* c = objc::defineClass<TestSetup>("TestSetup", PSSetupController::cls());
  return c;
}
// Defining the classes at load lets the plist's detail and customControllerClass names be found by
// getClass.
[[maybe_unused]] objc::Class* const kRegistered[] = {FlagPage::cls(), DetailPage::cls(),
                                                     TestSetup::cls()};

class ListControllerTest : public ps_test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // item returns a Value; the dictionary is copied out so keys can be added before it goes into
    // the page.
    ns::Dictionary flag = *item("PSSwitchCell", "Flag", "Flag").dictionary();
    flag["get"] = "getFlag:";
    flag["set"] = "setFlag:specifier:";
    ns::Dictionary word = *item("PSEditTextCell", "Word", "Word").dictionary();
    word["placeholder"] = "Type here";
    ns::Dictionary help = *item("PSButtonCell", "Help", "Help").dictionary();
    help["action"] = "help";
    ns::Dictionary detail = *item("PSLinkCell", "More", "More").dictionary();
    detail["detail"] = "TestDetailPage";
    ns::Dictionary setup = *item("PSLinkCell", "Setup", "Set Up").dictionary();
    setup["detail"] = "TestSetup";
    setup["customControllerClass"] = "TestDetailPage";
    // Names a class that is never defined, for the failure test.
    ns::Dictionary broken = *item("PSLinkCell", "Broken", "Broken").dictionary();
    broken["detail"] = "NoSuchPage";
    writePlist("/Bundles/Test.bundle/Page.plist",
               ns::Dictionary{{"title", "Test"},
                              {"items", ns::Array{flag, item("PSGroupCell", "G", "Group"), word,
                                                  help, detail, setup, broken}}});
    // The page below takes its content size and root controller from the booted application, so
    // booting comes first.
    ps::bootSettingsApplication();
    page = objc::make<FlagPage>();
    page->bundlePath = "/Bundles/Test.bundle";
    objc::send(page, sel_initForContentSize, ps::settingsContentSize());
    objc::send(page, sel_setRootController, static_cast<objc::id>(ps::settingsRootController()));
    // The page is passed as target so the get, set and action names resolve on it.
    objc::send(page, sel_setSpecifiers,
               objc::send(page, sel_loadSpecifiersFromPlistName_target, std::string("Page"),
                          static_cast<objc::id>(page.get())));
    objc::send(ps::settingsRootController(), sel_pushViewController_animated,
               static_cast<objc::id>(page.get()), false);
    events().clear();
  }

  // Gives the cell the page cached for an id, or null for a group, which has none.
  objc::Ref<objc::Object> cell(const char* id) {
    return objc::send(page, sel_cachedCellForSpecifierID, std::string(id));
  }

  objc::Ref<FlagPage> page;
};

TEST_F(ListControllerTest, GroupsStartSectionsAndCellsShowTheirValues) {
  EXPECT_EQ(page->title, "Test");
  NSIndexPath path;
  ASSERT_TRUE(page->indexPathOf(page->specifierWithID("Flag"), path));
  EXPECT_EQ(path, (NSIndexPath{0, 0}));  // before the first group: an implicit section
  ASSERT_TRUE(page->indexPathOf(page->specifierWithID("Help"), path));
  // G opens section 1, where Word is row 0 and Help row 1.
  EXPECT_EQ(path, (NSIndexPath{1, 1}));
  EXPECT_EQ(objc::send(page->table, sel_numberOfSections), 2);

  EXPECT_EQ(objc::send(cell("Flag"), sel_value), ns::Value(true));
  EXPECT_EQ(objc::send(page->table, sel_cellForRowAtIndexPath, NSIndexPath{0, 0}), cell("Flag"));
  EXPECT_EQ(cell("G"), nullptr);          // groups have no cell
  EXPECT_EQ(cell("Flag"), cell("Flag"));  // cached

  // The cell keeps its shown value after the flag changes; only reloadSpecifierID reads the getter
  // again.
  page->flag = false;
  EXPECT_EQ(objc::send(cell("Flag"), sel_value), ns::Value(true));  // until reloaded
  objc::send(page, sel_reloadSpecifierID, std::string("Flag"));
  EXPECT_EQ(objc::send(cell("Flag"), sel_value), ns::Value(false));
}

TEST_F(ListControllerTest, SpecifiersAreRemovedAndInserted) {
  objc::Ref<objc::Object> flagCell = cell("Flag");
  objc::send(page, sel_removeSpecifierID, std::string("Flag"));
  EXPECT_EQ(objc::send(page, sel_specifierForID, std::string("Flag")), nullptr);
  // With Flag gone, the implicit section before G is empty and is no longer counted.
  EXPECT_EQ(objc::send(page->table, sel_numberOfSections), 1);

  auto extra = PSSpecifier::make("Extra", "Extra", PSCellType::StaticText);
  objc::send(page, sel_insertSpecifier_afterSpecifierID, static_cast<objc::id>(extra.get()),
             std::string("Word"));
  NSIndexPath path;
  ASSERT_TRUE(page->indexPathOf(extra, path));
  // G's section is now section 0, and Extra follows Word there as row 1.
  EXPECT_EQ(path, (NSIndexPath{0, 1}));
  // Seven items, less Flag, plus Extra, is again seven.
  EXPECT_EQ(objc::send(page, sel_specifiers).size(), 7u);
}

TEST_F(ListControllerTest, APersonUsesSwitchesTextRowsAndButtons) {
  ASSERT_TRUE(ps::user::setSwitch("Flag", false).done());
  EXPECT_FALSE(page->flag);
  EXPECT_EQ(events(), std::vector<std::string>{"set 0 for Flag"});
  // Each user action returns a result that is either done or carries a refusal explaining why
  // nothing happened.
  EXPECT_EQ(ps::user::setSwitch("Flag", false).refusal, "the switch \"Flag\" is already off");

  ASSERT_TRUE(ps::user::fillText("Word", "héllo").done());
  EXPECT_EQ(objc::send(cell("Word"), sel_value), ns::Value("héllo"));
  ASSERT_TRUE(ps::user::fillText("Word", "ok").done());  // replaces
  EXPECT_EQ(objc::send(cell("Word"), sel_value), ns::Value("ok"));

  // A reload brings the specifier's keyboard to the field and keeps the text.
  auto* word = page->specifierWithID("Word");
  // Sets the specifier's keyboard; the field only shows it after the reload below.
  objc::send(word, sel_setKeyboardType_autoCaps_autoCorrection, UIKeyboardTypeNumberPad,
             UITextAutocapitalizationTypeNone, UITextAutocorrectionTypeDefault);
  objc::send(page, sel_reloadSpecifier, static_cast<objc::id>(word));
  auto field = objc::send(cell("Word"), sel_textField);
  EXPECT_EQ(objc::send(field, sel_keyboardType), UIKeyboardTypeNumberPad);
  EXPECT_EQ(objc::send(field, sel_placeholder), "Type here");
  EXPECT_TRUE(objc::send(field, sel_isFirstResponder));
  EXPECT_EQ(objc::send(cell("Word"), sel_value), ns::Value("ok"));

  // Tapping a button row sends its action name, help, to the target.
  ASSERT_TRUE(ps::user::tapRow("Help").done());
  EXPECT_EQ(events().back(), "help");
  EXPECT_EQ(ps::user::tapRow("Nope").refusal, "no row \"Nope\" on the page");
}

TEST_F(ListControllerTest, LinksPushPagesAndPresentSetupContainers) {
  ASSERT_TRUE(ps::user::tapRow("More").done());
  auto* detail = objc::cast<DetailPage>(ps::user::frontPage());
  ASSERT_NE(detail, nullptr);
  // A pushed page gets the parent's content size and is given its parent and specifier.
  EXPECT_EQ(detail->contentSize, page->contentSize);
  EXPECT_EQ(detail->parentController.get(), page.get());
  EXPECT_EQ(objc::send(detail, sel_specifier).get(), page->specifierWithID("More"));
  EXPECT_EQ(detail->bundlePath, "");
  // Its own bundlePath stays empty, and bundle falls back to the parent's.
  EXPECT_EQ(objc::send(detail, sel_bundle), "/Bundles/Test.bundle");  // from its parent
  ASSERT_TRUE(ps::user::goBack().done());
  EXPECT_EQ(ps::user::frontPage(), page.get());

  events().clear();
  // The Setup link names TestSetup as detail and TestDetailPage as customControllerClass: the
  // container is presented over the root controller and the custom page becomes the front page
  // inside it.
  ASSERT_TRUE(ps::user::tapRow("Set Up").done());
  auto* setup = objc::cast<TestSetup>(
      objc::send(ps::settingsRootController(), sel_presentedViewController).get());
  ASSERT_NE(setup, nullptr);
  auto* content = objc::cast<DetailPage>(ps::user::frontPage());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(objc::send(content, sel_rootController).get(), setup);
  EXPECT_EQ(events(), std::vector<std::string>{"detail appears"});  // once, when presented

  // Button 0 leaves the container presented; button 1 dismisses it.
  objc::send(setup, sel_navigationBar_buttonClicked, nullptr, 0L);
  EXPECT_NE(objc::send(ps::settingsRootController(), sel_presentedViewController), nullptr);
  objc::send(setup, sel_navigationBar_buttonClicked, nullptr, 1L);
  EXPECT_EQ(objc::send(ps::settingsRootController(), sel_presentedViewController), nullptr);

  std::size_t logged = ns::loggedLines().size();
  // The tap itself succeeds but opens nothing and logs exactly one line naming the missing class.
  ASSERT_TRUE(ps::user::tapRow("Broken").done());
  EXPECT_EQ(ps::user::frontPage(), page.get());
  ASSERT_EQ(ns::loggedLines().size(), logged + 1);
  EXPECT_EQ(ns::loggedLines().back(), "Preferences: cannot open Broken: no class NoSuchPage");
}

TEST_F(ListControllerTest, AnAlertOnScreenTakesTheTouches) {
  auto alert = objc::make<UIAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::string("Warning"), std::string(""), nullptr, std::string("OK"),
             std::vector<std::string>{});
  objc::send(alert, sel_show);
  // While the alert shows, each user action is refused and the switch keeps its value; tapping its
  // only button lets touches through again.
  EXPECT_EQ(ps::user::tapRow("Help").refusal, "the alert \"Warning\" is on screen");
  EXPECT_EQ(ps::user::setSwitch("Flag", false).refusal, "the alert \"Warning\" is on screen");
  EXPECT_TRUE(page->flag);
  alert->tapButton(0);
  EXPECT_TRUE(ps::user::tapRow("Help").done());
}

// A page opened from a link hears that it has left the screen, whichever way
// Settings leaves it.
TEST_F(ListControllerTest, APageOpenedFromALinkIsToldWhenItLeaves) {
  auto app = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
  // Each way of leaving must deliver exactly one viewDidDisappear to the detail page.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"back button", [] { EXPECT_TRUE(ps::user::goBack().done()); }},
      {"back to General", [&] { objc::send(app, sel_popToRootOfSettingsSelectGeneral, false); }}};
  for (const auto& [way, leave] : ways) {
    ASSERT_TRUE(ps::user::tapRow("More").done()) << way;
    ASSERT_TRUE(objc::cast<DetailPage>(ps::user::frontPage())) << way;
    events().clear();
    leave();
    EXPECT_EQ(events(), std::vector<std::string>{"detail left"}) << way;
    EXPECT_FALSE(objc::cast<DetailPage>(ps::user::frontPage())) << way;
    // Going back to General leaves the root list in front, so the test page is pushed again for
    // the next round.
    if (ps::user::frontPage() != page.get())
      objc::send(ps::settingsRootController(), sel_pushViewController_animated,
                 static_cast<objc::id>(page.get()), false);
  }
}

TEST_F(ListControllerTest, SettingsGoesBackToGeneralAndForgetsItsPosition) {
  auto app = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
  EXPECT_EQ(app->className(), "PreferencesAppController");
  EXPECT_EQ(objc::send(app, sel_rootController).get(), ps::settingsRootController());
  ps::setSavedPositionURL("prefs:root=Test");
  // Clearing the saved position URL empties it; popping to the root then shows the root list with
  // General selected.
  objc::send(app, sel__clearSavedPositionURL);
  EXPECT_EQ(ps::savedPositionURL(), "");
  objc::send(app, sel_popToRootOfSettingsSelectGeneral, false);
  EXPECT_EQ(ps::user::frontPage(), ps::settingsRootList());
  EXPECT_EQ(ps::settingsRootList()->selectedID, "General");
}

class SettingsRootListTest : public ps_test::DeviceTest {};

// Writes three panel entries, of which c.plist's is not a dictionary and is left out. The built-in
// General and Wallpaper come first, then panels ordered by label rather than by file name.
TEST_F(SettingsRootListTest, InstalledPanelsAreListedByLabel) {
  auto entry = [](const char* bundle, const char* label) {
    return ns::Dictionary{{"entry", ns::Dictionary{{"bundle", bundle},
                                                   {"label", label},
                                                   {"isController", true},
                                                   {"cell", "PSLinkCell"}}}};
  };
  writePlist("/Library/PreferenceLoader/Preferences/b.plist", entry("Zeta", "Zeta Tool"));
  writePlist("/Library/PreferenceLoader/Preferences/a.plist", entry("Alpha", "Alpha Panel"));
  writePlist("/Library/PreferenceLoader/Preferences/c.plist", ns::Dictionary{{"entry", "bad"}});
  ps::bootSettingsApplication();
  PrefsListController* root = ps::settingsRootList();
  std::vector<std::string> rows;
  for (const auto& specifier : root->specifiers)
    if (specifier->cellType != PSCellType::Group) rows.push_back(specifier->name);
  EXPECT_EQ(rows, (std::vector<std::string>{"General", "Wallpaper", "Alpha Panel", "Zeta Tool"}));

  // An entry whose bundle cannot be loaded opens nothing and says why.
  ASSERT_TRUE(ps::user::tapRow("Alpha Panel").done());
  EXPECT_EQ(ps::user::frontPage(), root);
  // The tap still records prefs:root=Alpha as the saved position, though the bundle under
  // /System/Library/PreferenceBundles has no Info.plist.
  EXPECT_EQ(ps::savedPositionURL(), "prefs:root=Alpha");
  EXPECT_EQ(ns::loggedLines().back(),
            "Preferences: cannot open Alpha: no Info.plist in "
            "/System/Library/PreferenceBundles/Alpha.bundle");
}

}  // namespace
