/*
 * Exercises the UIKit-style toolkit through message sends: text wrapping and measuring, labels,
 * buttons, colours, the screen and windows, view and keyframe animations, the keyboard's
 * notifications, and rectangles as text. Listener is a runtime class with three methods. Tests
 * hand it to a button as a target and to a text field as a delegate, then compare what it wrote to
 * heard. The Toolkit fixture puts the main run loop on a virtual clock before each of its tests,
 * so time moves only through advance() and timing checks do not depend on real waiting.
 */
#include "platform/uikit/toolkit_selectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "platform/graphics/screen.h"
#include "platform/uikit/text_layout.h"
#include "platform/uikit/ui_animation.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_text_field.h"
#include "platform/uikit/ui_window.h"

namespace {

// Writes down the actions it receives and the keyboard's return key.
class Listener : public NSObject {
 public:
  static objc::Class* cls();
  // Filled in arrival order by the three method functions below. Tests that reuse one listener
  // clear it between cases.
  std::vector<std::string> heard;
};

// Every method registered in cls() is sent to a Listener, so the free functions can cast the
// receiver back to reach heard.
Listener* listener(objc::id self) { return static_cast<Listener*>(self); }
void Listener_down(objc::id self, objc::SEL, objc::id sender) {
  // Reads highlighted at the moment the touch-down action arrives, so the log shows whether the
  // button was already highlighted when it sent down:.
  const bool lit = static_cast<UIButton*>(sender)->highlighted;
  listener(self)->heard.push_back(lit ? "down (highlighted)" : "down");
}
void Listener_up(objc::id self, objc::SEL) { listener(self)->heard.push_back("up"); }
// The bool is the delegate's answer to textFieldShouldReturn. The keyboard test only checks that
// "return" was recorded.
bool Listener_return(objc::id self, objc::SEL, objc::id) {
  listener(self)->heard.push_back("return");
  return false;
}

// The function-local static runs defineClass on the first call only, and every later call returns
// the same Class. The lambda adds the methods while the class is being defined. Each Selector's
// signature matches its function: down: passes the sender, and up passes nothing.
objc::Class* Listener::cls() {
  static objc::Class* c =
      objc::defineClass<Listener>("TestToolkitListener", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(objc::Selector<void(objc::id)>{"down:"}, &Listener_down);
        k->addMethod(objc::Selector<void()>{"up"}, &Listener_up);
        k->addMethod(sel_textFieldShouldReturn, &Listener_return);
      });
  return c;
}

// Makes a system button titled "Enter" for the normal state. It wires the target's down: to
// touch-down and up to touch-up-inside, so one tap produces both actions. With a null target, as
// in the title test, only the title matters.
objc::Ref<UIButton> makeButton(objc::id target) {
  auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
  // buttonWithType comes back as a generic object reference. The cast wraps it as a UIButton so
  // fields such as highlighted can be read directly.
  objc::Ref<UIButton> button(objc::cast<UIButton>(made.get()));
  objc::send(button, sel_setTitle_forState, std::string("Enter"), UIControlStateNormal);
  objc::send(button, sel_addTarget_action_forControlEvents, target, std::string("down:"),
             UIControlEventTouchDown);
  objc::send(button, sel_addTarget_action_forControlEvents, target, std::string("up"),
             UIControlEventTouchUpInside);
  return button;
}

TEST(TextLayout, LinesBreakBetweenWordsAndInsideWordsTooLongForALine) {
  auto font = UIFont::systemFont(10, false);  // 6 points a character
  // At 6 points a character, width 60 holds 10 characters: "Please enter" is 72, so the line
  // breaks after "Please", and "enter it" is 48 and fits. Width 36 holds 6, so "enter it" splits
  // as well. "abcdefghij" has no space, so at 24 it is cut every 4 characters. Width 0 leaves the
  // text whole, a newline always breaks, and empty text is one empty line.
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Please enter it", 0, {"Please enter it"}},
      {"Please enter it", 60, {"Please", "enter it"}},
      {"Please enter it", 36, {"Please", "enter", "it"}},
      {"abcdefghij", 24, {"abcd", "efgh", "ij"}},
      {"one\ntwo", 600, {"one", "two"}},
      {"", 60, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
    EXPECT_EQ(ui::wrapLines(*font, c.text, c.width), c.lines);
  }
  // The last argument caps the line count, and 0 keeps all three lines. The width is the widest
  // line, "Please" at 36, and the height is three line heights rounded up. A cap of 2 keeps two
  // line heights.
  EXPECT_EQ(ui::textSize(*font, "Please enter it", 36, 0),
            (CGSize{36, std::ceil(3 * font->lineHeight())}));
  EXPECT_EQ(ui::textSize(*font, "Please enter it", 36, 2).height,
            std::ceil(2 * font->lineHeight()));
  // Empty text measures zero by zero, even though wrapLines gives it one empty line.
  EXPECT_EQ(ui::textSize(*font, "", 36, 0), (CGSize{0, 0}));
  // "né" is three bytes in UTF-8, so counting bytes would give 18.
  EXPECT_EQ(ui::textWidth(*font, "né"), 12);  // characters, not bytes
}

TEST(UILabel, ASingleLineLabelDoesNotWrap) {
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, CGRect{0, 0, 40, 20});
  objc::send(label, sel_setText, std::string("Please enter"));
  objc::send(label, sel_setFont, static_cast<objc::id>(UIFont::systemFont(10, false).get()));
  // With the default single line, the 40-point width is ignored: "Please enter" is 12 characters
  // at 6 points, which is 72.
  EXPECT_EQ(objc::send(label, sel_sizeThatFits, CGSize{40, 0}).width, 72);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Please enter"}));
  // Zero lines lets the label wrap at 40: "Please" (36) and "enter" (30), so the fitting width is
  // the wider of the two.
  objc::send(label, sel_setNumberOfLines, 0L);
  EXPECT_EQ(objc::send(label, sel_sizeThatFits, CGSize{40, 0}).width, 36);
  EXPECT_EQ(label->lines(), (std::vector<std::string>{"Please", "enter"}));
}

TEST(UIButton, ATapIsTouchDownHighlightedThenTouchUpInside) {
  auto target = objc::make<Listener>();
  auto button = makeButton(target);
  // tap returns true when it delivers. The listener hears down while the button is highlighted,
  // then up, and the highlight is gone afterwards.
  EXPECT_TRUE(button->tap());
  EXPECT_EQ(target->heard, (std::vector<std::string>{"down (highlighted)", "up"}));
  EXPECT_FALSE(button->highlighted);

  // Each case sets both flags, so the hidden case also re-enables the button left disabled by the
  // case before it. This isolates hidden as the reason for the refusal.
  struct Case {
    const char* name;
    bool enabled, hidden;
  } refused[] = {{"disabled", false, false}, {"hidden", true, true}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    target->heard.clear();
    objc::send(button, sel_setEnabled, c.enabled);
    objc::send(button, sel_setHidden, c.hidden);
    EXPECT_FALSE(button->tap());
    EXPECT_TRUE(target->heard.empty());
  }
}

TEST(UIButton, AStateWithoutItsOwnTitleShowsTheNormalOne) {
  auto button = makeButton(nullptr);
  // Only the disabled state gets its own title, so asking for the highlighted state falls back to
  // the normal "Enter".
  objc::send(button, sel_setTitle_forState, std::string("Wait"), UIControlStateDisabled);
  EXPECT_EQ(objc::send(button, sel_titleForState, UIControlStateHighlighted), "Enter");
  EXPECT_EQ(button->currentTitle(), "Enter");
  // currentTitle follows the control state: once disabled, the button shows its disabled title.
  objc::send(button, sel_setEnabled, false);
  EXPECT_EQ(button->currentTitle(), "Wait");
  // The expected width is ceil(4 × 17 × 0.6) = ceil(40.8) = 41. That is the four characters of
  // "Wait" at 0.6 of a 17-point size each, the same ratio as the 6 points per character of the
  // 10-point font above.
  EXPECT_EQ(objc::send(button, sel_sizeThatFits, CGSize{}).width, std::ceil(4 * 17 * 0.6));
}

// Hue runs from 0 to 1 around the colour circle: 1/3 gives pure green and 2/3 pure blue. Half
// saturation at full brightness lifts red to 0.5 for hue 0.5. Saturation 0 gives a grey equal to
// the brightness, whatever the hue. Alpha 0.5 is passed through in every case.
TEST(UIColor, ComponentsMakeTheExpectedColours) {
  struct Case {
    double hue, saturation, brightness;
    double red, green, blue;
  } cases[] = {
      {0, 1, 1, 1, 0, 0},       {1.0 / 3, 1, 1, 0, 1, 0},      {2.0 / 3, 1, 1, 0, 0, 1},
      {0.5, 0.5, 1, 0.5, 1, 1}, {0.25, 0, 0.4, 0.4, 0.4, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hue);
    auto made = objc::send(UIColor::cls(), sel_colorWithHue_saturation_brightness_alpha, c.hue,
                           c.saturation, c.brightness, 0.5);
    auto* color = objc::cast<UIColor>(made.get());
    // The checks below dereference color, so a failed cast stops this case rather than crashing.
    ASSERT_NE(color, nullptr);
    EXPECT_NEAR(color->red, c.red, 1e-9);
    EXPECT_NEAR(color->green, c.green, 1e-9);
    EXPECT_NEAR(color->blue, c.blue, 1e-9);
    EXPECT_EQ(color->alpha, 0.5);
  }
  auto grey = objc::send(UIColor::cls(), sel_colorWithWhite_alpha, 0.9, 1.0);
  // The colour is rebuilt with a new alpha and the same components, so red stays at the grey's
  // 0.9.
  auto fadedRef = objc::send(grey, sel_colorWithAlphaComponent, 0.1);
  auto* faded = objc::cast<UIColor>(fadedRef.get());
  EXPECT_EQ(faded->red, 0.9);
  EXPECT_EQ(faded->alpha, 0.1);
}

TEST(UIScreen, ScaleAndWindowLevels) {
  gfx::setMainScreenScale(3);
  // The scale set at the graphics layer is what UIScreen's main screen reports.
  EXPECT_EQ(objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_scale), 3);

  auto window = objc::make<UIWindow>();
  objc::send(window, sel_initWithFrame, CGRect{0, 0, 375, 667});
  // A newly initialised window starts at the normal level.
  EXPECT_EQ(objc::send(window, sel_windowLevel), UIWindowLevelNormal);
  objc::send(window, sel_setWindowLevel, UIWindowLevelAlert);
  EXPECT_EQ(window->windowLevel, UIWindowLevelAlert);
  objc::send(window, sel_makeKeyWindow);
  EXPECT_TRUE(objc::send(window, sel_isKeyWindow));
}

class Toolkit : public ::testing::Test {
 protected:
  // Runs before each Toolkit test. Timers and run-loop passes then fire only when a test calls
  // advance().
  void SetUp() override { ns::RunLoop::main().useVirtualClock(); }
};

TEST_F(Toolkit, ViewAnimationsChangeAtOnceAndCompleteWhenTheirTimeIsUp) {
  auto view = objc::make<UIView>();
  std::vector<std::string> done;
  objc::send(
      UIView::cls(), sel_animateWithDuration_delay_options_animations_completion, 0.3, 0.2, 0UL,
      UIAnimations([&] { objc::send(view, sel_setAlpha, 0.0); }),
      UIAnimationCompletion([&](bool finished) { done.push_back(finished ? "yes" : "no"); }));
  // The animation block runs at once, so the new alpha is visible before any time passes.
  EXPECT_EQ(view->alpha, 0);
  // Completion is due after delay plus duration, 0.2 + 0.3 = 0.5. At 0.49 it has not run; 0.02
  // more takes the clock to 0.51 and it reports finished.
  ns::RunLoop::main().advance(0.49);
  EXPECT_TRUE(done.empty());
  ns::RunLoop::main().advance(0.02);
  EXPECT_EQ(done, std::vector<std::string>{"yes"});

  // A 0.2-second keyframe animation is listed as running with the same description it was given.
  // Advancing 0.21 removes it and runs its completion.
  ui::playKeyframeAnimations(view, {{"opacity", {0.5, 1}, {0, 1}}}, 0.2,
                             [&] { done.push_back("keyframes"); });
  EXPECT_EQ(ui::runningKeyframeAnimations(view),
            (std::vector<ui::KeyframeAnimation>{{"opacity", {0.5, 1}, {0, 1}}}));
  EXPECT_EQ(view->alpha, 0);  // a layer animation leaves the view's values alone
  ns::RunLoop::main().advance(0.21);
  EXPECT_TRUE(ui::runningKeyframeAnimations(view).empty());
  EXPECT_EQ(done.back(), "keyframes");
}

TEST_F(Toolkit, TheKeyboardFollowsTheFirstResponderAndSaysWhereItGoes) {
  std::vector<std::string> heard;
  auto& center = ns::NotificationCenter::defaultCenter();
  // One observer per notification name records the name with the end frame's description. This
  // lets the test compare exact order and positions.
  for (const char* name : {UIKeyboardWillChangeFrameNotification, UIKeyboardWillShowNotification,
                           UIKeyboardWillHideNotification}) {
    center.addObserver(nullptr, name, {}, [&heard](const ns::Notification& n) {
      heard.push_back(n.name + " " + n.userInfo.at(UIKeyboardFrameEndUserInfoKey).description());
    });
  }
  auto first = objc::make<UITextField>();
  auto second = objc::make<UITextField>();
  auto target = objc::make<Listener>();
  objc::send(second, sel_setDelegate, static_cast<objc::id>(target.get()));

  objc::send(first, sel_becomeFirstResponder);
  EXPECT_TRUE(ui::keyboard::isShown());
  // Shown, the keyboard's top is 667 − 216 = 451 on a 375 by 667 screen. A change-frame
  // notification comes before the show notification.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "UIKeyboardWillChangeFrameNotification {{0, 451}, {375, 216}}",
                       "UIKeyboardWillShowNotification {{0, 451}, {375, 216}}"}));

  heard.clear();
  // Moving focus between fields sends nothing, even after a run-loop pass.
  objc::send(second, sel_becomeFirstResponder);  // from one field to the next: stays up
  ns::RunLoop::main().advance(0.01);
  EXPECT_TRUE(heard.empty());
  // Return reaches the delegate of the field now focused. pressReturn reports true because a field
  // was focused.
  EXPECT_TRUE(ui::keyboard::pressReturn());
  EXPECT_EQ(target->heard, std::vector<std::string>{"return"});

  objc::send(second, sel_resignFirstResponder);
  EXPECT_TRUE(ui::keyboard::isShown());  // goes down at the end of the pass
  ns::RunLoop::main().advance(0.01);
  EXPECT_FALSE(ui::keyboard::isShown());
  // Hiding moves the frame to y 667, just below the screen, with the same change-then-hide order.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "UIKeyboardWillChangeFrameNotification {{0, 667}, {375, 216}}",
                       "UIKeyboardWillHideNotification {{0, 667}, {375, 216}}"}));
  // With no field focused, pressReturn returns false.
  EXPECT_FALSE(ui::keyboard::pressReturn());
}

TEST(Geometry, RectanglesGoToTextAndBack) {
  const CGRect rect{0, 451.5, 375, 216};
  // The text form is {{x, y}, {width, height}} and keeps fractions, so parsing it returns the same
  // rectangle.
  EXPECT_EQ(NSStringFromCGRect(rect), "{{0, 451.5}, {375, 216}}");
  EXPECT_EQ(CGRectFromString(NSStringFromCGRect(rect)), rect);
  // Parsing accepts the form without spaces. Text it cannot read gives the zero rectangle.
  EXPECT_EQ(CGRectFromString("{{1,2},{3,4}}"), (CGRect{1, 2, 3, 4}));
  EXPECT_EQ(CGRectFromString("nonsense"), CGRect{});
}

}  // namespace
