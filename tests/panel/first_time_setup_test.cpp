// First-time setup, driven in-process through the Settings stand-in with the
// real bundle loaded from a simulated device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_constants.h"
#include "panel/selectors.h"
#include "panel_device.h"
#include "platform/preferences/ps_editable_table_cell.h"
#include "platform/preferences/ps_setup_controller.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_progress_hud.h"

namespace {

using namespace panel_test;
namespace key = store::key;

// SetUp leaves the panel's root page in `panel` and the modal setup list in `page`.
class SetupTest : public PanelDeviceTest {
 protected:
  void SetUp() override {
    PanelDeviceTest::SetUp();
    openPanel();
    panel = frontPage();
    // The setup row is there only before setup is done; a successful save removes it.
    ASSERT_TRUE(ps::user::tapRow(panel::kSetupID).done());
    page = objc::cast<PSListController>(frontPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->className(), "VellgardCustomSetupController");
    advance(0.5);  // the keyboards turn numeric
  }

  void fill(const std::string& safetyWord, const std::string& password,
            const std::string& confirm) {
    // Fills the safety word, password and confirmation rows by specifier ID; the streamed ID names
    // the row that failed.
    for (const auto& [row, text] :
         {std::pair{"SafetyWordID", safetyWord}, std::pair{"PasswordID", password},
          std::pair{"ConfirmPasswordID", confirm}})
      ASSERT_TRUE(ps::user::fillText(row, text).done()) << row;
  }
  // Presses "Save" and lets the save step run.
  void save() {
    ASSERT_TRUE(ps::user::pressBarButton("Save").done());
    advance(0.1);
  }
  // The text field of the cell cached for specifier ID `id`.
  objc::Ref<objc::Object> field(const char* id) {
    return objc::send(objc::send(page, sel_cachedCellForSpecifierID, std::string(id)),
                      sel_textField);
  }
  static bool setupIsUp() {
    // True while the Settings root presents a page, that is while setup is up.
    return objc::send(ps::settingsRootController(), sel_presentedViewController) != nullptr;
  }

  UIViewController* panel = nullptr;
  PSListController* page = nullptr;
};

TEST_F(SetupTest, TheSetupPageOpensModallyWithItsButtonsAndNumericKeyboards) {
  EXPECT_TRUE(setupIsUp());
  EXPECT_EQ(page->navigationItem->title, "Setup Vellgard");
  ASSERT_TRUE(page->navigationItem->rightBarButtonItem);
  EXPECT_EQ(page->navigationItem->rightBarButtonItem->title, "Save");
  EXPECT_EQ(page->navigationItem->rightBarButtonItem->style, UIBarButtonItemStyleDone);
  EXPECT_EQ(page->navigationItem->leftBarButtonItem->title, "Cancel");
  EXPECT_EQ(page->navigationItem->leftBarButtonItem->style, UIBarButtonItemStyleBordered);
  // The PasswordType switch starts at "1", numeric, which is why both password fields use the
  // number pad.
  EXPECT_EQ(objc::send(objc::send(page, sel_cachedCellForSpecifierID, std::string("PasswordType")),
                       sel_value),
            ns::Value("1"));
  for (const char* id : {"PasswordID", "ConfirmPasswordID"})
    EXPECT_EQ(objc::send(field(id), sel_keyboardType), UIKeyboardTypeNumberPad) << id;
  // The three text rows are section 1.
  for (long row = 0; row < 3; ++row)
    EXPECT_NE(objc::send(page->table, sel_cellForRowAtIndexPath, NSIndexPath{1, row}), nullptr);
}

// Checks run as safety word length, password length, then match, and each refused case shows one
// alert, writes nothing and removes the progress panel. The sixteen-letter safety word fails first
// although its passwords also fail; "abcd" against "ABCD" shows that matching is case-sensitive.
TEST_F(SetupTest, RefusedInputGivesOneMessageInTheOrderOfTheChecks) {
  const std::string sixteen = "abcdefghijklmnop";
  struct Case {
    std::string safetyWord, password, confirm;
    std::string alert;
  } cases[] = {
      {"", "1234", "1234",
       "Safety Word Error: Your safety word must be between 2 and 15 characters. [Dismiss]"},
      {sixteen, "1", "2",  // the safety word is refused before the password is looked at
       "Safety Word Error: Your safety word must be between 2 and 15 characters. [Dismiss]"},
      {"blue", "1", "1",
       "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
      {"blue", "1234567890123456", "1234567890123456",
       "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
      {"blue", "", "",
       "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
      {"blue", "abcd", "ABCD",
       "Password Error: Your passwords do not match up, please re-enter them both. [Dismiss]"},
      {"blue", "1234", "12345",
       "Password Error: Your passwords do not match up, please re-enter them both. [Dismiss]"},
  };
  const ns::Dictionary before = settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.safetyWord + " / " + c.password + " / " + c.confirm);
    fill(c.safetyWord, c.password, c.confirm);
    save();
    EXPECT_EQ(alertText(), c.alert);
    tapAlert("Dismiss");
    EXPECT_EQ(alertText(), "(none)");  // one message only
    EXPECT_TRUE(setupIsUp());
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(page->view->subviews.size(), 1u);  // the progress panel has gone
  }
}

// Cells scrolled off the screen give no value, so a filled form still reads as missing; scrolled
// back, grabStrings returns all four values, ShowNumber true for the numeric switch.
TEST_F(SetupTest, ARowOffTheScreenGivesNoValueAndTheMissingMessage) {
  fill("blue", "1234", "1234");
  objc::send(page->table, sel_setContentOffset, CGPoint{0, 10000});
  save();
  EXPECT_EQ(alertText(), "Missing Error: You must fill out all of the text fields. [Dismiss]");
  objc::send(page->table, sel_setContentOffset, CGPoint{0, 0});
  const ns::Dictionary record = objc::send(page, sel_grabStrings);
  EXPECT_EQ(record, (ns::Dictionary{{"Password", "1234"},
                                    {"ConfirmPassword", "1234"},
                                    {"SafetyWord", "blue"},
                                    {"ShowNumber", true}}));
}

TEST_F(SetupTest, TheProgressPanelShowsWhileSavingAndGoesInEveryCase) {
  fill("blue", "1", "1");
  // The panel is added as soon as Save is pressed, before the save step runs.
  ASSERT_TRUE(ps::user::pressBarButton("Save").done());
  ASSERT_EQ(page->view->subviews.size(), 2u);  // the table and the panel
  auto* hud = objc::cast<UIProgressHUD>(page->view->subviews.back().get());
  ASSERT_NE(hud, nullptr);
  // The reference keeps the panel alive after it leaves the view, so its state can still be
  // checked.
  objc::Ref<UIProgressHUD> keep(hud);
  EXPECT_EQ(hud->text, "Saving Information...");
  const CGRect view = page->view->frame;
  // Centred in the page's view: a 200 by 160 panel.
  EXPECT_EQ(hud->frame,
            (CGRect{(view.size.width - 200) / 2, (view.size.height - 160) / 2, 200, 160}));
  advance(0.1);
  EXPECT_EQ(visibleAlert()->title, "Password Error");
  EXPECT_TRUE(hud->isDone);
  EXPECT_EQ(hud->superview.get(), nullptr);
  EXPECT_EQ(page->view->subviews.size(), 1u);
}

// A save writes exactly three keys on top of what was there, closes setup, shows the Activator
// notice and turns the root page into the home page.
TEST_F(SetupTest, SavingWritesThreeKeysAndTheRootPageBecomesTheHomePage) {
  const ns::Dictionary before = settings();
  fill("blue", "1234", "1234");
  save();
  ns::Dictionary expected = before;
  expected[key::kSafetyWord] = "blue";
  expected[key::kUniversalPassword] = "1234";
  expected[key::kShowNumbers] = true;
  EXPECT_EQ(settings(), expected);
  EXPECT_FALSE(setupIsUp());
  EXPECT_EQ(frontPage(), panel);
  EXPECT_EQ(alertText(),
            "Features: There are 2 features of Vellgard Pro which are available through the use "
            "of Activator. These features are: Turn Vellgard Pro on/off and Show popup view to "
            "launch hidden apps (these can be activated from anywhere on your device). Activator "
            "is not a requirement, but it is recommended. [Dismiss]");
  EXPECT_EQ(ps::user::findRow(panel::kSetupID), nullptr);
  EXPECT_NE(ps::user::findRow(panel::kLockAppsID), nullptr);
  EXPECT_EQ(panel->navigationItem->rightBarButtonItem->title, "Reset");
  EXPECT_EQ(panel->navigationItem->title, "Vellgard Pro");
  // The Touch ID rows stay until the panel is next opened.
  EXPECT_NE(ps::user::findRow(panel::kBioSwitchID), nullptr);
}

// Turning the switch off makes both password fields ASCII-capable with no auto-capitalization and
// resigns the focused field, leaves the safety word's keyboard alone and keeps typed text; the
// save then stores kShowNumbers as false.
TEST_F(SetupTest, TheTypeSwitchChangesBothPasswordKeyboardsAndTheSavedType) {
  ASSERT_TRUE(ps::user::fillText("SafetyWordID", "Blue").done());
  ASSERT_TRUE(ps::user::fillText("ConfirmPasswordID", "ab").done());
  ASSERT_TRUE(objc::send(field("ConfirmPasswordID"), sel_isFirstResponder));
  const long safetyKeyboard = objc::send(field("SafetyWordID"), sel_keyboardType);

  ASSERT_TRUE(ps::user::setSwitch("PasswordType", false).done());
  EXPECT_FALSE(objc::send(field("ConfirmPasswordID"), sel_isFirstResponder));
  for (const char* id : {"PasswordID", "ConfirmPasswordID"}) {
    EXPECT_EQ(objc::send(field(id), sel_keyboardType), UIKeyboardTypeASCIICapable) << id;
    auto* cell = objc::cast<PSEditableTableCell>(
        objc::send(page, sel_cachedCellForSpecifierID, std::string(id)).get());
    EXPECT_EQ(cell->autoCapitalization, UITextAutocapitalizationTypeNone);
    EXPECT_EQ(cell->autoCorrection, UITextAutocorrectionTypeDefault);
  }
  EXPECT_EQ(objc::send(field("SafetyWordID"), sel_keyboardType), safetyKeyboard);
  EXPECT_EQ(objc::send(field("ConfirmPasswordID"), sel_text), "ab");  // kept

  fill("Blue", "ab", "ab");
  save();
  EXPECT_EQ(settings()[key::kShowNumbers], ns::Value(false));
  EXPECT_EQ(settings()[key::kUniversalPassword], ns::Value("ab"));
}

TEST_F(SetupTest, SecretsAreMeasuredInUTF16Units) {
  // The lock emoji is one character but two UTF-16 units, so it meets the minimum of 2; "éé" is
  // two units as well.
  fill("\xF0\x9F\x94\x92", "\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9");  // a lock emoji is 2 units
  save();
  EXPECT_EQ(settings()[key::kSafetyWord], ns::Value("\xF0\x9F\x94\x92"));
}

// Cancel writes nothing and leaves the start page as it was, with no alert.
TEST_F(SetupTest, CancelAndTheContainersOwnButtonsLeaveWithoutWriting) {
  const ns::Dictionary before = settings();
  fill("blue", "1234", "1234");
  ASSERT_TRUE(ps::user::pressBarButton("Cancel").done());
  EXPECT_FALSE(setupIsUp());
  EXPECT_EQ(settings(), before);
  EXPECT_NE(ps::user::findRow(panel::kSetupID), nullptr);  // still the start page
  EXPECT_EQ(alertText(), "(none)");

  ASSERT_TRUE(ps::user::tapRow(panel::kSetupID).done());
  auto setup = objc::send(ps::settingsRootController(), sel_presentedViewController);
  // The presented page is the container, whose class differs from the list page inside it.
  ASSERT_EQ(setup->className(), "VellgardSetupController");
  objc::send(setup, sel_navigationBar_buttonClicked, nullptr, 0L);  // handled as button 1
  EXPECT_FALSE(setupIsUp());
}

TEST_F(SetupTest, AFailedWriteKeepsThePageOpenWithAnError) {
  fill("blue", "1234", "1234");
  ns::fs::removeItem(store::path::kSettingsFile);
  // A directory at the settings path makes the write fail; the page stays open with the save
  // error.
  ASSERT_TRUE(ns::fs::createDirectories(store::path::kSettingsFile));  // writes now fail
  save();
  EXPECT_EQ(alertText(),
            "Save Error: Vellgard Pro could not save your settings. Please try again. [Dismiss]");
  EXPECT_TRUE(setupIsUp());
}

TEST_F(SetupTest, LeavingSettingsDuringSetupClosesItWithoutSaving) {
  fill("blue", "1234", "1234");
  // Going to the background closes setup without saving and returns to the Settings root list.
  ui::application::moveToBackground();
  EXPECT_FALSE(setupIsUp());
  EXPECT_EQ(frontPage(), ps::settingsRootList());
  EXPECT_FALSE(settings().count(key::kUniversalPassword));
}

}  // namespace
