// The pages the panel's home page opens for switches and secrets: "Other
// Settings" and the password and safety-word pages, driven in-process through
// the Settings stand-in with the real bundle loaded from a simulated device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/selectors.h"
#include "panel_device.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_progress_hud.h"

namespace {

using namespace panel_test;
namespace key = store::key;

// Fixture for the Settings panel pages. open() must run before openSecretPage(), and
// openSecretPage() before rowID() or typeAndReturn(), because those read the page pointer that
// openSecretPage() sets. Both home and page are raw pointers owned by the Settings navigation
// stack, so they stay valid only while that stack holds them.
class SettingsPagesTest : public PanelDeviceTest {
 protected:
  // Seeds the store with the given values, which default to whatever setUpPanel() returns. It then
  // opens the panel and lets 0.2 s of virtual time pass so the home page finishes loading. Last,
  // it records that page as home, so tests can check that a dismissal came back to it.
  void open(ns::Dictionary values = setUpPanel()) {
    seed(values);
    openPanel();
    advance(0.2);  // the home page loads
    home = frontPage();
  }
  // Proves the password at the root page's check and lands on the page pushed.
  void openSecretPage(const std::string& row) {
    // A failed ASSERT inside this void helper returns only from the helper, not from the test. If
    // the tap fails, page keeps its previous value.
    ASSERT_TRUE(ps::user::tapRow(row).done());
    // Answers the root page's check with "1234" and confirms it. The pushed page appears only once
    // the check has passed.
    typeIntoAlert("1234");
    tapAlert("Enter");
    page = objc::cast<PSListController>(frontPage());
    ASSERT_NE(page, nullptr);
    // Both secret rows push the same class, so only the navigation title tells the password page
    // from the safety-word page.
    ASSERT_EQ(page->className(), "PasswordSettingsView");
  }
  void typeAndReturn(const std::string& text) {
    ASSERT_TRUE(ps::user::fillText(rowID(), text).done());
    ASSERT_TRUE(ui::keyboard::pressReturn());
  }
  // The text row is taken to be the page's last specifier. typeAndReturn and the refusal test both
  // find the field this way.
  std::string rowID() const { return page->specifiers.back()->identifier; }
  // Copies the raw pointers out of the Settings navigation controller, so two snapshots compare by
  // page identity and by order.
  std::vector<UIViewController*> stack() const {
    std::vector<UIViewController*> pages;
    auto* nav = objc::cast<UINavigationController>(ps::settingsRootController());
    for (const auto& p : nav->stack) pages.push_back(p.get());
    return pages;
  }

  UIViewController* home = nullptr;
  PSListController* page = nullptr;
};

// --- Other Settings

TEST_F(SettingsPagesTest, EverySwitchWritesItsOwnKeyAndOnlyDelayLockOffPosts) {
  // Seeds kNoEnterButton as an existing, false entry before the switch loop toggles it.
  open(setUpPanel({{key::kNoEnterButton, false}}));
  ASSERT_TRUE(ps::user::tapRow("Other Settings").done());
  ASSERT_EQ(frontPage()->className(), "VellgardSettingsController");
  EXPECT_EQ(frontPage()->navigationItem->title, "Other Settings");

  std::vector<std::string> posted;
  // Collects every Darwin notification posted under kTurnOffDelay, so the test can count how many
  // of the switch changes below post it.
  ns::darwin::addObserver(
      &posted,
      [](void* list, const std::string& name) {
        static_cast<std::vector<std::string>*>(list)->push_back(name);
      },
      store::darwin::kTurnOffDelay);

  // Maps each switch's specifier id to the store key it writes. The ids do not all match their
  // keys; for example, LockIcon writes kLockWiggle.
  const struct {
    const char* id;
    const char* key;
  } switches[] = {
      {"DelayLock", key::kDelayLock},       {"EnterButton", key::kNoEnterButton},
      {"LaunchButton", key::kLaunchButton}, {"LockAllFolder", key::kLockAllFolder},
      {"LockIcon", key::kLockWiggle},       {"LockDeletion", key::kLockAppDelete},
      {"HideNotifsID", key::kHideNotifs},   {"ShowDefaultID", key::kShowDefaultAppSliderImage}};
  // Each switch goes on and then off. Turning it on must change exactly its own key, because the
  // whole dictionary is compared. Eight switches make sixteen writes, yet the check after the loop
  // expects exactly one kTurnOffDelay post.
  for (const auto& s : switches) {
    SCOPED_TRACE(s.id);
    ns::Dictionary before = settings();
    ASSERT_TRUE(ps::user::setSwitch(s.id, true).done());
    before[s.key] = true;
    EXPECT_EQ(settings(), before);  // its own key and nothing else
    ASSERT_TRUE(ps::user::setSwitch(s.id, false).done());
    EXPECT_EQ(settings()[s.key], ns::Value(false));
  }
  ns::RunLoop::main().runPending();  // Darwin deliveries arrive on the run loop
  EXPECT_EQ(posted, std::vector<std::string>{store::darwin::kTurnOffDelay});
  ns::darwin::removeObserver(&posted, store::darwin::kTurnOffDelay);
}

// Seeds only kLaunchButton on top of the set-up values, so ShowDefaultID's key is absent.
TEST_F(SettingsPagesTest, SwitchesShowTheStoredValueAndAMissingKeyAsOff) {
  ns::Dictionary values = setUpPanel({{key::kLaunchButton, true}});
  open(values);  // no ShowDefaultAppSliderImage, though its first-open default is YES
  ASSERT_TRUE(ps::user::tapRow("Other Settings").done());
  auto* list = objc::cast<PSListController>(frontPage());
  // Reads a switch's displayed value through the cached cell for its specifier id, which is what
  // the user sees, not what the store holds.
  auto value = [&](const char* id) {
    return objc::send(objc::send(list, sel_cachedCellForSpecifierID, std::string(id)), sel_value);
  };
  EXPECT_TRUE(value("LaunchButton").boolValue());
  EXPECT_FALSE(value("ShowDefaultID").boolValue());
  // An identifier outside the table reads "0" and is never saved.
  auto stranger = objc::send(list, sel_specifierForID, std::string("LaunchButton"));
  objc::send(stranger, sel_setIdentifier, std::string("Unknown"));
  EXPECT_EQ(objc::send(list, sel_getSettingsStatus, stranger.get()), ns::Value("0"));
  const ns::Dictionary before = settings();
  // Writes through the renamed specifier. The store must compare equal to the snapshot, so nothing
  // is added under any key.
  objc::send(list, sel_willSetSettings_specifier, ns::Value(false), stranger.get());
  EXPECT_EQ(settings(), before);
}

// --- Password and safety word

class PasswordKeyboardTest : public SettingsPagesTest, public testing::WithParamInterface<bool> {};

// Runs once with a numeric password type and once with a text one. The seeded kShowNumbers flag
// picks the keyboard that the focused Password field shows on arrival.
TEST_P(PasswordKeyboardTest, ThePasswordPageOpensWithTheKeyboardOfThePasswordType) {
  const bool numeric = GetParam();
  open(setUpPanel({{key::kShowNumbers, numeric}}));
  openSecretPage("Change Password");
  EXPECT_EQ(page->navigationItem->title, "Change Password");
  auto field = objc::send(objc::send(page, sel_cachedCellForSpecifierID, std::string("Password")),
                          sel_textField);
  EXPECT_TRUE(objc::send(field, sel_isFirstResponder));
  EXPECT_EQ(objc::send(field, sel_keyboardType),
            numeric ? UIKeyboardTypeNumberPad : UIKeyboardTypeASCIICapable);
}
INSTANTIATE_TEST_SUITE_P(NumericAndText, PasswordKeyboardTest, testing::Bool());

// "1234" is the old password. It sits first in the custom list and in entries a and c. After
// saving "4321", that entry leaves its place, the new one goes last, giving {"77","888","4321"},
// and a and c are rewritten while b and d keep their passwords.
TEST_F(SettingsPagesTest, ANewPasswordMovesTheOldPasswordsEntriesAndGoesLast) {
  open(setUpPanel({{key::kCustomPasswords, ns::Array{"1234", "77", "888"}},
                   {key::kIdentifiers, ns::Array{lockEntry("a", "1234"), lockEntry("b", "77"),
                                                 lockEntry("c", "1234"), lockEntry("d", "888")}}}));
  openSecretPage("Change Password");
  typeAndReturn("4321");
  // The HUD is on the page before any virtual time passes. After 0.1 s it is gone and the success
  // alert is up.
  ASSERT_EQ(page->view->subviews.back()->className(), "UIProgressHUD");
  EXPECT_EQ(static_cast<UIProgressHUD*>(page->view->subviews.back().get())->text,
            "Saving Information...");
  advance(0.1);
  EXPECT_EQ(alertText(), "Success!: Password Successfully Changed [Dismiss]");
  EXPECT_NE(page->view->subviews.back()->className(), "UIProgressHUD");
  const ns::Dictionary now = settings();
  EXPECT_EQ(now.at(key::kUniversalPassword), ns::Value("4321"));
  EXPECT_EQ(now.at(key::kCustomPasswords), (ns::Value(ns::Array{"77", "888", "4321"})));
  EXPECT_EQ(now.at(key::kIdentifiers),
            (ns::Value(ns::Array{lockEntry("a", "4321"), lockEntry("b", "77"),
                                 lockEntry("c", "4321"), lockEntry("d", "888")})));
  // Dismissing the success alert pops the secret page back to the home page recorded by open().
  tapAlert("Dismiss");
  advance(0.1);
  EXPECT_EQ(frontPage(), home);
}

// No duplicate check applies. Old "1234" becomes "77", so the custom list holds "77" twice and
// both entries carry it.
TEST_F(SettingsPagesTest, ANewPasswordEqualToACustomOneIsAcceptedAndListedTwice) {
  open(setUpPanel({{key::kCustomPasswords, ns::Array{"1234", "77"}},
                   {key::kIdentifiers, ns::Array{lockEntry("a", "1234"), lockEntry("b", "77")}}}));
  openSecretPage("Change Password");
  typeAndReturn("77");
  advance(0.1);
  EXPECT_EQ(settings()[key::kCustomPasswords], (ns::Value(ns::Array{"77", "77"})));
  EXPECT_EQ(settings()[key::kIdentifiers],
            (ns::Value(ns::Array{lockEntry("a", "77"), lockEntry("b", "77")})));
}

// One refused entry: the row to open, the text typed, and the full alert text expected. The name
// becomes the generated test's suffix.
struct Refusal {
  const char* name;
  const char* row;
  const char* typed;
  const char* alert;
};
class RefusedSecretTest : public SettingsPagesTest, public testing::WithParamInterface<Refusal> {};

// One and sixteen characters are refused for both secrets. Nothing is saved, no HUD stays, and the
// typed text remains in the field.
TEST_P(RefusedSecretTest, ChangesNothingAndTheTextStays) {
  const Refusal& c = GetParam();
  open(setUpPanel({{key::kIdentifiers, ns::Array{lockEntry("a", "1234")}}}));
  const ns::Dictionary before = settings();
  openSecretPage(c.row);
  typeAndReturn(c.typed);
  advance(0.1);
  EXPECT_EQ(alertText(), c.alert);
  EXPECT_EQ(settings(), before);
  EXPECT_EQ(objc::send(objc::send(page, sel_cachedCellForSpecifierID, rowID()), sel_value),
            ns::Value(c.typed));
  EXPECT_NE(page->view->subviews.back()->className(), "UIProgressHUD");
  tapAlert("Dismiss");
  // Waits 0.2 s after Dismiss to show that a refusal, unlike a success, pops nothing.
  advance(0.2);
  EXPECT_EQ(frontPage(), page);  // the page stays
}
INSTANTIATE_TEST_SUITE_P(
    TooShortOrTooLong, RefusedSecretTest,
    testing::Values(
        Refusal{"OneCharacterPassword", "Change Password", "1",
                "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
        Refusal{"SixteenCharacterPassword", "Change Password", "1234567890123456",
                "Password Error: Your password must be between 2 and 15 characters. [Dismiss]"},
        Refusal{"SixteenCharacterSafetyWord", "Change Safety Word", "abcdefghijklmnop",
                "Safety Word Error: Your safety word must be between 2 and 15 characters. "
                "[Dismiss]"},
        Refusal{"OneCharacterSafetyWord", "Change Safety Word", "a",
                "Safety Word Error: Your safety word must be between 2 and 15 characters. "
                "[Dismiss]"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Fifteen characters, the upper bound, are accepted. The success alert is checked with no time
// advanced, so the safety word saves without the 0.1 s wait the password save needs.
TEST_F(SettingsPagesTest, AFifteenCharacterSafetyWordIsSavedAtOnce) {
  open();
  openSecretPage("Change Safety Word");
  EXPECT_EQ(page->navigationItem->title, "Change Safety Word");
  typeAndReturn("abcdefghijklmno");
  EXPECT_EQ(alertText(), "Success: Safety Word Successfully Changed [Dismiss]");
  EXPECT_EQ(settings()[key::kSafetyWord], ns::Value("abcdefghijklmno"));
  tapAlert("Dismiss");
  advance(0.1);
  EXPECT_EQ(frontPage(), home);
}

TEST_F(SettingsPagesTest, TwoReturnPressesSaveOnceAndLeaveOnce) {
  open();
  openSecretPage("Change Password");
  // Holds a reference so the page object outlives its pop and can still receive removeController
  // below.
  objc::Ref<objc::Object> keep(page);  // used once popped
  const std::vector<UIViewController*> before = stack();
  typeAndReturn("4321");
  // Sends a second return directly, before the 0.1 s save delay has run.
  objc::send(page, sel__returnKeyPressed, nullptr);  // a second press within the delay
  advance(0.1);
  EXPECT_EQ(alertText(), "Success!: Password Successfully Changed [Dismiss]");
  tapAlert("Dismiss");
  // "(none)" means no alert is showing, so the second press produced no second success alert.
  EXPECT_EQ(alertText(), "(none)");  // one success alert only
  advance(0.2);
  std::vector<UIViewController*> after = before;
  // The expected stack is the one before, minus only the secret page on top.
  after.pop_back();
  EXPECT_EQ(stack(), after);
  // A late pop from a page already gone takes nothing else off.
  objc::send(page, sel_removeController);
  EXPECT_EQ(stack(), after);
}

TEST_F(SettingsPagesTest, LeavingSettingsClosesTheSuccessAlertWithoutAnAnswer) {
  open();
  openSecretPage("Change Safety Word");
  typeAndReturn("green");
  ASSERT_NE(visibleAlert(), nullptr);
  // The in-process kill-alerts notification closes the visible success alert without a button
  // answer.
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardKillAlerts);
  EXPECT_EQ(alertText(), "(none)");
  advance(0.2);
  // The page stays on top because the success alert's pop runs only when Dismiss is answered.
  EXPECT_EQ(frontPage(), page);  // no answer: the page was not popped by it
}

}  // namespace
