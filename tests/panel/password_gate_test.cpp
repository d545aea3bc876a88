// The panel's password gate, password type switch and Touch ID answers,
// driven in-process through the Settings stand-in with the real bundle
// loaded from a simulated device. The gate is a themed alert of the bundle's
// own, reached here by its presenter's name and by messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_constants.h"
#include "panel/selectors.h"
#include "panel/toolkit/DLAVAlertViewController.h"
#include "panel_device.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_animation_block.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_screen.h"

namespace {

using namespace panel_test;
namespace key = store::key;

// Tag the panel gives its cover view. cover() and the back-button test find the cover only through
// this value, so it has to match what the panel sets.
constexpr long kCoverTag = 424162;

// Same defaults as panel_test::setUpPanel except that kLockSelf is true, so opening the panel
// brings up the gate. Entries in extra replace the default for the same key.
ns::Dictionary setUp(ns::Dictionary extra = {}) {
  ns::Dictionary values = {
      {key::kFirstOpened, "iPhone"},    {key::kUniversalPassword, "1234"},
      {key::kSafetyWord, "blue"},       {key::kShowNumbers, true},
      {key::kLockSelf, true},           {key::kNoEnterButton, true},
      {key::kBioScanner, false},        {key::kCustomPasswords, ns::Array{"1234"}},
      {key::kIdentifiers, ns::Array{}},
  };
  // Overrides go by key: passing {kNoEnterButton, false} yields a gate that has an Enter button,
  // and every other default stays as it is.
  for (auto& [k, v] : extra) values[k] = v;
  return values;
}

// Asks the top gate for its button count, then for each title by index, so the list keeps the
// gate's own order.
std::vector<std::string> gateButtons() {
  std::vector<std::string> titles;
  for (long i = 0; i < objc::send(gate(), sel_numberOfButtons); ++i)
    titles.push_back(objc::send(gate(), sel_buttonTitleAtIndex, i));
  return titles;
}
// Walks only the gate's direct subviews and returns the first UIButton whose current title equals
// title, or nullptr. The back button has an empty title, so gateButton("") finds it.
UIButton* gateButton(const std::string& title) {
  for (const auto& sub : static_cast<UIView*>(gate())->subviews)
    if (auto* button = objc::cast<UIButton>(sub.get()); button && button->currentTitle() == title)
      return button;
  return nullptr;
}
// Inserts one key into the gate's field as the keyboard would. On the one-button gate each insert
// makes the panel compare the text with the password.
void typeKey(const std::string& key) { objc::send(gateField(), sel_insertText, key); }
void deleteKey() { objc::send(gateField(), sel_deleteBackward); }

// Looks the cover up by kCoverTag in the front page's view. It is null when no view has the tag or
// that view is not a UIView.
UIView* cover() {
  return objc::cast<UIView>(
      objc::send(objc::send(frontPage(), sel_view), sel_viewWithTag, kCoverTag).get());
}
// Unlocking shrinks the cover's frame to zero size. The width check therefore sees the unlock at
// once, before any alpha change.
bool covered() { return cover() && cover()->alpha > 0 && cover()->frame.size.width > 0; }

class PasswordGateTest : public PanelDeviceTest {
 protected:
  // Opens the panel and waits until the gate is on screen.
  void openLocked(ns::Dictionary values) {
    // The settings are seeded before the panel opens, so the panel reads them as it loads.
    seed(values);
    openPanel();
    // The panel shows the gate 0.2 s after it opens. The next advance covers the show animation,
    // and only then is the gate visible.
    advance(0.2);
    advance(0.3);  // the gate's show animation
    ASSERT_TRUE(gateUp());
  }
  PSListController* panelPage() { return objc::cast<PSListController>(frontPage()); }
};

// Input settings for one gate (the Enter button and numeric password flags) and what that gate
// should show: its button titles and keyboard type.
struct GateLook {
  bool noEnterButton;
  bool numeric;
  std::vector<std::string> buttons;
  long keyboard;
};

class GateLookTest : public PasswordGateTest, public testing::WithParamInterface<GateLook> {};

TEST_P(GateLookTest, TheCoverHidesThePageAndTheGateFollowsThePasswordType) {
  const GateLook& c = GetParam();
  openLocked(setUp({{key::kNoEnterButton, c.noEnterButton}, {key::kShowNumbers, c.numeric}}));
  // The cover is checked against the main screen's application frame. It starts 40 points below
  // that frame's top with the frame's full size, so an origin.y of 20 puts the cover at y 60.
  const CGRect app = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_applicationFrame);
  auto* image = objc::cast<UIImageView>(cover());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->frame, (CGRect{0, app.origin.y + 40, app.size.width, app.size.height}));
  ASSERT_TRUE(image->image);
  EXPECT_TRUE(image->image->picture.has_value());  // the bundle's image was read

  EXPECT_EQ(objc::send(gate(), sel_title), "Vellgard Pro");
  EXPECT_EQ(objc::send(gate(), sel_message), "");
  EXPECT_EQ(gateButtons(), c.buttons);
  EXPECT_EQ(gateField()->placeholder, "Please Enter Your Password:");
  EXPECT_TRUE(gateField()->secureTextEntry);
  EXPECT_EQ(gateField()->keyboardType, c.keyboard);
  // The gate is 50 points narrower than 375, giving an expected width of 325.
  EXPECT_EQ(objc::send(gate(), sel_frame).size.width, 375 - 50);
  // The back button is the gate subview with an empty title, at the top left, 45 points square,
  // and it shows touch when highlighted.
  UIButton* back = gateButton("");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->frame, (CGRect{5, 5, 45, 45}));
  EXPECT_TRUE(back->showsTouchWhenHighlighted);
}

// The numeric gate without Enter offers only "Forgot Password" and a number pad. The text gate
// with Enter offers "Enter" and the shorter "Forgot Pass" with the default keyboard.
INSTANTIATE_TEST_SUITE_P(
    BothGates, GateLookTest,
    testing::Values(GateLook{true, true, {"Forgot Password"}, UIKeyboardTypeNumberPad},
                    GateLook{false, false, {"Enter", "Forgot Pass"}, UIKeyboardTypeDefault}));

TEST_F(PasswordGateTest, OneButtonGateComparesTheTextWithEachInsertedKey) {
  openLocked(setUp());
  // None of these prefixes is "1234", so the gate stays up after every key.
  for (const char* key : {"1", "2", "3", "9"}) typeKey(key);
  deleteKey();  // "1239" + "" is still not the password
  EXPECT_TRUE(gateUp());
  EXPECT_EQ(gateField()->text, "123");
  EXPECT_TRUE(covered());

  // The frame before unlocking gives the shrink's target: its centre point with zero size. For
  // example, {0, 60, 375, 600} ends at {187.5, 360, 0, 0}.
  const CGRect before = cover()->frame;
  // The field is held in a Ref so its text can still be read after the gate's stack has emptied.
  objc::Ref<UITextField> field(gateField());
  typeKey("4");  // "123" + "4"
  EXPECT_FALSE(covered());
  EXPECT_EQ(cover()->frame, (CGRect{before.origin.x + before.size.width / 2,
                                    before.origin.y + before.size.height / 2, 0, 0}));
  // The shrink is checked through the last committed animation's name, duration and curve.
  const auto shrink = ui::lastCommittedAnimation();
  ASSERT_TRUE(shrink);
  EXPECT_EQ(shrink->name, "ShrinkAndDisappearVGP");
  EXPECT_EQ(shrink->duration, 0.38);
  EXPECT_EQ(shrink->curve, UIViewAnimationCurveEaseOut);
  advance(1);
  EXPECT_TRUE(gateStack().empty());
  EXPECT_EQ(alertText(), "(none)");  // index 5: no forgotten-password question
  EXPECT_EQ(field->text, "1234");    // the edit itself was allowed
}

TEST_F(PasswordGateTest, EnterWithAWrongPasswordBringsAFreshGateAndTheRightOneUncovers) {
  openLocked(setUp({{key::kNoEnterButton, false}}));
  // The first gate is kept to prove that a wrong Enter replaces it with a new gate rather than
  // reusing it.
  objc::Object* first = gate();
  typeKey("9");
  ASSERT_TRUE(gateButton("Enter")->tap());
  // After the wrong password, 0.5 s lets the new gate finish showing. Its field starts empty and
  // the page stays covered.
  advance(0.5);
  ASSERT_TRUE(gateUp());
  EXPECT_NE(gate(), first);
  EXPECT_EQ(gateField()->text, "");
  EXPECT_TRUE(covered());

  for (const char* key : {"1", "2", "3", "4"}) typeKey(key);
  EXPECT_TRUE(gateUp());  // with "Enter", typing alone does not unlock
  ASSERT_TRUE(gateButton("Enter")->tap());
  advance(0.5);
  EXPECT_FALSE(gateUp());
  EXPECT_FALSE(covered());
}

TEST_F(PasswordGateTest, TheSafetyWordShowsThePasswordAndThenTheGateAgain) {
  openLocked(setUp());
  ASSERT_TRUE(gateButton("Forgot Password")->tap());
  advance(0.5);
  EXPECT_EQ(alertText(),
            "Enter Your Safety Word: Please enter your safety word to view your password: "
            "[Enter, Cancel]");
  // A wrong safety word leaves the same question on screen and reveals nothing.
  typeIntoAlert("red");
  tapAlert("Enter");
  EXPECT_EQ(alertText(),
            "Enter Your Safety Word: Please enter your safety word to view your password: "
            "[Enter, Cancel]");
  typeIntoAlert("blue");
  tapAlert("Enter");
  // The password follows "is:" directly, with no space between them.
  EXPECT_EQ(alertText(), "Correct: Your password is:1234 [Dismiss]");
  tapAlert("Dismiss");
  // Dismissing the revealed password brings the gate back over the still-covered page.
  advance(0.5);
  EXPECT_TRUE(gateUp());
  EXPECT_TRUE(covered());

  ASSERT_TRUE(gateButton("Forgot Password")->tap());
  advance(0.5);
  // Cancel hides the gate first. It is checked as hidden at 0.2 s and up again only after the
  // further wait.
  tapAlert("Cancel");
  advance(0.2);
  EXPECT_FALSE(gate() && objc::send(gate(), sel_isVisible));
  advance(0.4);  // 0.25 s later, and the show animation
  EXPECT_TRUE(gateUp());
}

TEST_F(PasswordGateTest, TheBackButtonReturnsSettingsToItsRootAndLeavesThePanelLocked) {
  openLocked(setUp());
  // The panel is held in a Ref so its view can still be inspected after Settings has left it.
  objc::Ref<objc::Object> panel(frontPage());
  ASSERT_TRUE(gateButton("")->tap());
  advance(1);
  EXPECT_TRUE(gateStack().empty());
  EXPECT_EQ(alertText(), "(none)");
  EXPECT_NE(frontPage(), panel.get());
  // The back button leaves the panel and Settings' root list selects "General".
  EXPECT_EQ(ps::settingsRootList()->selectedID, "General");
  // The cover stays on the panel page that was left, with alpha above zero, so the panel is still
  // locked when it is reopened.
  UIView* stillThere =
      objc::cast<UIView>(objc::send(objc::send(panel, sel_view), sel_viewWithTag, kCoverTag).get());
  ASSERT_NE(stillThere, nullptr);
  EXPECT_GT(stillThere->alpha, 0);
}

TEST_F(PasswordGateTest, AFingerprintUnlocksOnlyWhileTheGateIsOnScreen) {
  seed(setUp({{key::kBioScanner, true}}));
  std::vector<std::string> posted;
  // Both notifications are observed and their names appended to posted in arrival order. The
  // lambda receives &posted as its context pointer.
  for (const char* name : {store::darwin::kBioActivate, store::darwin::kBioDeactivate})
    ns::darwin::addObserver(
        &posted,
        [](void* seen, const std::string& n) {
          static_cast<std::vector<std::string>*>(seen)->push_back(n);
        },
        name);
  openPanel();
  advance(0.1);
  // A fingerprint success posted before the gate is up must leave the page covered.
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardProBioFingerPrintSuccess);
  EXPECT_TRUE(covered());  // the gate is not up yet

  advance(0.5);
  // runPending delivers the queued work, so the activate notification is posted by the time the
  // gate is checked.
  ns::RunLoop::main().runPending();
  ASSERT_TRUE(gateUp());
  // Only the activate notification has been posted while the gate is up; deactivate has not yet
  // appeared.
  EXPECT_EQ(posted, (std::vector<std::string>{store::darwin::kBioActivate}));
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardProBioFingerPrintSuccess);
  EXPECT_FALSE(covered());
  advance(1);
  EXPECT_TRUE(gateStack().empty());

  // Calling forgotPassword directly and cancelling its alert must end with kBioDeactivate as the
  // last notification posted.
  objc::send(frontPage(), sel_forgotPassword);
  tapAlert("Cancel");
  ns::RunLoop::main().runPending();
  EXPECT_EQ(posted.back(), store::darwin::kBioDeactivate);
}

// --- Password type

struct TypeChange {
  // Text typed as the new password after the type switch.
  const char* newPassword;
  // Whether the panel should take it. Lengths from 2 to 15 are accepted and all the other cases
  // are refused.
  bool accepted;
};

TEST_F(PasswordGateTest, ANewPasswordOfTheOtherTypeReplacesEveryPasswordOrNothing) {
  const TypeChange cases[] = {
      {"7", false},
      {"abcdefghijklmnop", false},  // 16
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       false},  // 16 units
      {"ab", true},
      {"abcdefghijklmno", true},  // 15
  };
  // Two lock entries with different passwords, so an accepted change has to overwrite both of
  // them.
  const ns::Array entries = {
      ns::Dictionary{{key::kBundleID, "com.apple.mobilemail"},
                     {key::kPassword, "1234"},
                     {key::kIsFolder, false}},
      ns::Dictionary{{key::kBundleID, "com.apple.MobileSMS"},
                     {key::kPassword, "5555"},
                     {key::kIsFolder, false}},
  };
  // kLockSelf is false so no gate appears. The second custom password matches the Messages lock.
  const ns::Dictionary before = setUp({{key::kLockSelf, false},
                                       {key::kIdentifiers, entries},
                                       {key::kCustomPasswords, ns::Array{"1234", "5555"}}});
  seed(before);
  openPanel();
  advance(0.3);
  for (const TypeChange& c : cases) {
    SCOPED_TRACE(c.newPassword);
    // The settings are reseeded and the specifiers reloaded for each case, so every case starts
    // from before even if the previous case was accepted.
    seed(before);
    objc::send(frontPage(), sel_reloadSpecifiers);
    ASSERT_TRUE(ps::user::setSwitch("NumberPassword", false).done());
    EXPECT_EQ(alertText(),
              "Warning: If you change your password type all of your custom passwords will be "
              "removed. [Continue, Cancel]");
    tapAlert("Continue");
    // The current password is asked for with the number pad because the stored type is still
    // numeric. "1234" is that password.
    EXPECT_EQ(visibleAlert()->textFields[0]->keyboardType, UIKeyboardTypeNumberPad);
    typeIntoAlert("1234");
    tapAlert("Enter");
    EXPECT_EQ(alertText(), "Enter New Password: Please enter your new password: [Enter, Cancel]");
    EXPECT_EQ(visibleAlert()->textFields[0]->keyboardType, UIKeyboardTypeDefault);
    // The whole new password is inserted at once instead of key by key.
    objc::send(visibleAlert()->textFields[0].get(), sel_insertText, std::string(c.newPassword));
    tapAlert("Enter");
    ns::Dictionary after = settings();
    // Once accepted, the new text becomes the universal password, the only custom password, and
    // the password of every lock entry, and kShowNumbers turns false.
    if (c.accepted) {
      EXPECT_EQ(alertText(), "(none)");
      EXPECT_EQ(after[key::kUniversalPassword], ns::Value(c.newPassword));
      EXPECT_EQ(after[key::kShowNumbers], ns::Value(false));
      EXPECT_EQ(after[key::kCustomPasswords], ns::Value(ns::Array{c.newPassword}));
      for (const ns::Value& entry : *after[key::kIdentifiers].array())
        EXPECT_EQ(entry.dictionary()->at(key::kPassword), ns::Value(c.newPassword));
    } else {
      // When refused, the settings file equals before and the NumberPassword switch reads on
      // again.
      EXPECT_EQ(alertText(),
                "Password Error: Your password must be between 2 and 15 characters. [Dismiss]");
      tapAlert("Dismiss");
      EXPECT_EQ(alertText(), "(none)");  // the switch was set back without a new warning
      EXPECT_EQ(after, before);
      auto cell =
          objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string("NumberPassword"));
      EXPECT_TRUE(objc::send(cell, sel_value).boolValue());
    }
  }
}

TEST_F(PasswordGateTest, AWrongCurrentPasswordOrCancelSetsTheSwitchBack) {
  seed(setUp({{key::kLockSelf, false}}));
  openPanel();
  advance(0.3);
  // Reads the NumberPassword cell's value, where true means the numeric password type is still
  // selected.
  auto typeSwitch = [] {
    return objc::send(
               objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string("NumberPassword")),
               sel_value)
        .boolValue();
  };
  // Cancel on the warning sets the switch back and opens no further alert.
  ASSERT_TRUE(ps::user::setSwitch("NumberPassword", false).done());
  tapAlert("Cancel");
  EXPECT_EQ(alertText(), "(none)");
  EXPECT_TRUE(typeSwitch());

  ASSERT_TRUE(ps::user::setSwitch("NumberPassword", false).done());
  tapAlert("Continue");
  // "9999" is not the current password "1234", so an error is shown and the switch and
  // kShowNumbers stay unchanged.
  typeIntoAlert("9999");
  tapAlert("Enter");
  EXPECT_EQ(alertText(), "Password Error: Your password is incorrect. [Dismiss]");
  tapAlert("Dismiss");
  EXPECT_EQ(alertText(), "(none)");
  EXPECT_TRUE(typeSwitch());
  EXPECT_EQ(settings()[key::kShowNumbers], ns::Value(true));
}

}  // namespace
