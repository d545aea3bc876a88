/*
 * Tests a themed alert view on a simulated 375×667 screen at scale 2, using a virtual run-loop
 * clock so each timing check advances an exact number of seconds. Alerts are built with makeAlert
 * and shown through the shared DLAVAlertViewController, which keeps a stack of alerts, its own
 * alert-level window and a backdrop; stackTitles reads that stack. Delegates are Objective-C
 * classes registered at runtime whose C functions append each call to a list and return answers
 * the test chooses. CompletionLog records completion blocks with the alert title and index. The
 * tests check construction, width and layout, show and stacking timing, the order of delegate
 * calls on dismissal, button enabling, return-key handling, keyboard avoidance and the default
 * theme.
 */
#include "panel/toolkit/DLAVAlertView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "panel/toolkit/DLAVAlertViewController.h"
#include "panel/toolkit/DLAVAlertViewTextField.h"
#include "panel/toolkit/DLAVAlertViewTheme.h"
#include "platform/device/device_identity.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "platform/graphics/screen.h"
#include "platform/uikit/ca_layer.h"
#include "platform/uikit/ui_animation.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_window.h"

// Readable rectangles in failure messages.
void PrintTo(const CGRect& r, std::ostream* os) { *os << NSStringFromCGRect(r); }

namespace {

// --- A delegate that writes down every call, with answers a test can choose.

class Recorder : public NSObject {
 public:
  // Registers the runtime class on first call. Instances must be made with objc::make<Recorder>()
  // so the C functions below can cast their receiver back to Recorder.
  static objc::Class* cls();
  std::vector<std::string> calls;
  bool shouldDismiss = true;
  bool enableFirstOther = true;
  // Read by Recorder_buttonShouldBeEnabled. While empty, the alert's proposal is returned
  // unchanged.
  std::optional<bool> enableButton;  // none: agree with the alert's proposal
  std::vector<bool> proposals;       // what the alert proposed, per asked button
};

// Casts the receiving object back to the C++ Recorder, which holds for Recorder and for both
// subclasses, since each derives from it.
Recorder* rec(objc::id self) { return static_cast<Recorder*>(self); }
void note(objc::id self, std::string call) { rec(self)->calls.push_back(std::move(call)); }

void Recorder_willPresent(objc::id self, objc::SEL, objc::id) { note(self, "willPresent"); }
void Recorder_didPresent(objc::id self, objc::SEL, objc::id) { note(self, "didPresent"); }
// Formats the index into the call text, so tests compare plain strings. A backdrop tap reaches
// this as "clicked -1".
void Recorder_clicked(objc::id self, objc::SEL, objc::id, long i) {
  note(self, "clicked " + std::to_string(i));
}
// Records the question, then returns the preset answer. Setting shouldDismiss to false keeps the
// alert on screen.
bool Recorder_shouldDismiss(objc::id self, objc::SEL, objc::id, long i) {
  note(self, "shouldDismiss " + std::to_string(i));
  return rec(self)->shouldDismiss;
}
void Recorder_willDismiss(objc::id self, objc::SEL, objc::id, long i) {
  note(self, "willDismiss " + std::to_string(i));
}
void Recorder_didDismiss(objc::id self, objc::SEL, objc::id, long i) {
  note(self, "didDismiss " + std::to_string(i));
}
void Recorder_cancel(objc::id self, objc::SEL, objc::id) { note(self, "cancel"); }
bool Recorder_enableFirstOther(objc::id self, objc::SEL, objc::id) {
  return rec(self)->enableFirstOther;
}
// Logs every proposal before answering, so a test can see what the alert itself would have chosen.
bool Recorder_buttonShouldBeEnabled(objc::id self, objc::SEL, objc::id, long, bool proposed) {
  rec(self)->proposals.push_back(proposed);
  return rec(self)->enableButton.value_or(proposed);
}

// The function-local static makes the seven selectors register once per process, on the first
// cls() call.
objc::Class* Recorder::cls() {
  static objc::Class* c =
      objc::defineClass<Recorder>("TestDLAVRecorder", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_willPresentAlertView, &Recorder_willPresent);
        k->addMethod(sel_didPresentAlertView, &Recorder_didPresent);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Recorder_clicked);
        k->addMethod(sel_alertView_shouldDismissAfterClickingButtonAtIndex,
                     &Recorder_shouldDismiss);
        k->addMethod(sel_alertView_willDismissWithButtonIndex, &Recorder_willDismiss);
        k->addMethod(sel_alertView_didDismissWithButtonIndex, &Recorder_didDismiss);
        k->addMethod(sel_alertViewCancel, &Recorder_cancel);
      });
  return c;
}

// Answers only the click, so a backdrop tap falls back to it.
class ClickRecorder : public Recorder {
 public:
  // Registers only the click selector. With no cancel method, an allowed backdrop tap falls back
  // to a click on index -1.
  static objc::Class* cls() {
    static objc::Class* c = objc::defineClass<ClickRecorder>(
        "TestDLAVClickRecorder", NSObject::cls(), [](objc::Class* k) {
          k->addMethod(sel_alertView_clickedButtonAtIndex, &Recorder_clicked);
        });
    return c;
  }
};

// Decides the buttons' enabled state.
class Enabler : public Recorder {
 public:
  // Answers clicks and both enabling questions, but not shouldDismiss or the present and dismiss
  // notices, so only "clicked N" ever lands in calls.
  static objc::Class* cls() {
    static objc::Class* c =
        objc::defineClass<Enabler>("TestDLAVEnabler", NSObject::cls(), [](objc::Class* k) {
          k->addMethod(sel_alertView_clickedButtonAtIndex, &Recorder_clicked);
          k->addMethod(sel_alertViewShouldEnableFirstOtherButton, &Recorder_enableFirstOther);
          k->addMethod(sel_alertView_buttonAtIndex_shouldBeEnabled,
                       &Recorder_buttonShouldBeEnabled);
        });
    return c;
  }
};

// --- Helpers

objc::Ref<DLAVAlertView> makeAlert(const std::string& title, const std::string& message,
                                   objc::id delegate, const std::string& cancel,
                                   std::vector<std::string> others) {
  // Allocates the alert, then runs the UIAlertView-style initializer. An empty cancel title adds
  // no cancel button.
  auto alert = objc::make<DLAVAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles, title,
             message, delegate, cancel, std::move(others));
  return alert;
}

DLAVAlertViewController* presenter() { return DLAVAlertViewController::shared(); }

// Lists the presenter's stack as stored, so the last title is the top alert.
std::vector<std::string> stackTitles() {
  std::vector<std::string> titles;
  for (const auto& alert : presenter()->alertViews) titles.push_back(alert->title);
  return titles;
}

// Moves the virtual clock forward, running any timers and animations that fall due within that
// span.
void advance(double seconds) { ns::RunLoop::main().advance(seconds); }

// Completions seen: the alert's title and the index, in order.
struct CompletionLog {
  std::vector<std::pair<std::string, long>> calls;
  // The block captures this, so the log must outlive every completion call. Each test keeps its
  // log in scope past its final advance.
  DLAVAlertViewCompletion block() {
    return [this](objc::id alert, long index) {
      calls.emplace_back(static_cast<DLAVAlertView*>(alert)->title, index);
    };
  }
};

class DLAVAlertViewTest : public ::testing::Test {
 protected:
  // Scale 2 makes the theme's 0.5-point lines one pixel wide. The key window made here is the
  // application's own, and it must be key again once every alert is gone.
  void SetUp() override {
    device::setIdentity({.screenWidth = 375, .screenHeight = 667});
    gfx::setMainScreenScale(2);
    ns::RunLoop::main().useVirtualClock();
    page = objc::make<UIWindow>();
    objc::send(page, sel_initWithFrame, CGRect{0, 0, 375, 667});
    objc::send(page, sel_makeKeyAndVisible);
  }
  objc::Ref<UIWindow> page;  // the application's own window
};

// --- Construction

TEST_F(DLAVAlertViewTest, ButtonsComeCancelFirstWithTheirIndexesAsTags) {
  // Buttons are ordered cancel first, then the others. Each button's tag equals its index.
  struct Case {
    std::string cancel;
    std::vector<std::string> others;
    std::vector<std::string> titles;
    long cancelIndex, firstOther, done;
  } cases[] = {
      {"Cancel", {"One", "Two"}, {"Cancel", "One", "Two"}, 0, 1, 1},
      {"", {"Enter", "Forgot Pass"}, {"Enter", "Forgot Pass"}, -1, 1, 0},
      {"Forgot Password", {}, {"Forgot Password"}, 0, -1, -1},
      {"", {"Forgot Password"}, {"Forgot Password"}, -1, 0, 0},
      {"OK", {}, {"OK"}, 0, -1, 0},  // no other title: the "OK" button is the done button
      {"", {}, {}, -1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel + " + " + std::to_string(c.others.size()) + " others");
    auto alert = makeAlert("T", "", nullptr, c.cancel, c.others);
    EXPECT_EQ(objc::send(alert, sel_numberOfButtons), static_cast<long>(c.titles.size()));
    ASSERT_EQ(alert->buttons.size(), c.titles.size());
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      EXPECT_EQ(objc::send(alert, sel_buttonTitleAtIndex, static_cast<long>(i)), c.titles[i]);
      EXPECT_EQ(alert->buttons[i]->tag, static_cast<long>(i));
      EXPECT_EQ(alert->buttons[i]->currentTitle(), c.titles[i]);
    }
    EXPECT_EQ(objc::send(alert, sel_cancelButtonIndex), c.cancelIndex);
    EXPECT_EQ(objc::send(alert, sel_firstOtherButtonIndex), c.firstOther);
    EXPECT_EQ(objc::send(alert, sel_doneButtonIndex), c.done);
  }
}

// Checks the defaults: width bounds 200 to 270, button pairing on, backdrop tap off. Each alert
// holds its own theme object, not a shared one.
TEST_F(DLAVAlertViewTest, PropertiesStartAtTheirDefaultsWithAThemeOfItsOwn) {
  auto delegate = objc::make<Recorder>();
  auto alert = makeAlert("Title", "", delegate, "Cancel", {});
  auto other = makeAlert("Other", "", nullptr, "Cancel", {});
  EXPECT_EQ(objc::send(alert, sel_delegate).get(), delegate.get());
  EXPECT_EQ(objc::send(alert, sel_alertViewStyle), 0);
  EXPECT_FALSE(objc::send(alert, sel_dismissesOnBackdropTap));
  EXPECT_TRUE(objc::send(alert, sel_pairButtons));
  EXPECT_EQ(objc::send(alert, sel_minContentWidth), 200);
  EXPECT_EQ(objc::send(alert, sel_maxContentWidth), 270);
  EXPECT_FALSE(objc::send(alert, sel_contentView));
  EXPECT_FALSE(objc::send(alert, sel_completion));
  EXPECT_FALSE(objc::send(alert, sel_isVisible));
  ASSERT_TRUE(alert->theme);
  EXPECT_NE(alert->theme.get(), other->theme.get());
  EXPECT_TRUE(alert->titleLabel);
  EXPECT_FALSE(alert->messageLabel);  // an empty message shows no label
}

TEST_F(DLAVAlertViewTest, EachStyleBringsItsOwnTextFields) {
  struct Field {
    std::string placeholder;
    bool secure;
    long returnKey;
  };
  struct Case {
    long style;
    std::vector<Field> fields;
  } cases[] = {
      {UIAlertViewStyleDefault, {}},
      {UIAlertViewStyleSecureTextInput, {{"Password", true, UIReturnKeyDone}}},
      {UIAlertViewStylePlainTextInput, {{"", false, UIReturnKeyDone}}},
      {UIAlertViewStyleLoginAndPasswordInput,
       {{"Username", false, UIReturnKeyNext}, {"Password", true, UIReturnKeyDone}}},
  };
  // One alert goes through every style: each replaces the fields before it.
  auto alert = makeAlert("T", "", nullptr, "Cancel", {"OK"});
  // Starts in the two-field style, so the first case (the default style) checks that both login
  // fields are taken away.
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleLoginAndPasswordInput);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    std::vector<objc::Ref<UITextField>> before = alert->textFields;
    objc::send(alert, sel_setAlertViewStyle, c.style);
    EXPECT_EQ(objc::send(alert, sel_alertViewStyle), c.style);
    // Fields from the previous style must be detached from the alert, not only dropped from
    // textFields.
    for (const auto& old : before) EXPECT_EQ(old->superview.get(), nullptr);
    ASSERT_EQ(alert->textFields.size(), c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      auto field = objc::send(alert, sel_textFieldAtIndex, static_cast<long>(i));
      auto* themed = objc::cast<DLAVAlertViewTextField>(field.get());
      ASSERT_NE(themed, nullptr);
      EXPECT_EQ(themed->placeholder, c.fields[i].placeholder);
      EXPECT_EQ(themed->secureTextEntry, c.fields[i].secure);
      EXPECT_EQ(themed->returnKeyType, c.fields[i].returnKey);
      EXPECT_EQ(themed->superview.get(), alert.get());
      EXPECT_EQ(objc::send(field, sel_delegate).get(), alert.get());
    }
    // An index one past the last field returns nil rather than a field.
    EXPECT_FALSE(objc::send(alert, sel_textFieldAtIndex, static_cast<long>(c.fields.size())));
  }
}

// --- Layout

TEST_F(DLAVAlertViewTest, WidthIsTheWidestPartCappedAtTheMaximumThenRaisedToTheMinimum) {
  // Width is the widest part plus its 10-point side margins, capped at the maximum, then raised to
  // the minimum. A raised minimum therefore beats the cap: with the 375 gate, 325 overrides 270.
  // The long message is 540 + 20 = 560, capped to 270 by default and allowed through at a maximum
  // of 1000.
  const std::string longMessage(60, 'm');  // 60 x 9 points
  struct Case {
    const char* name;
    std::string title, message;
    std::vector<std::string> others;
    double minWidth;  // 0: keep the default
    double maxWidth;
    double width;
  } cases[] = {
      // clang-format off
      {"short texts take the minimum", "Vellgard Pro", "", {"OK"}, 0, 0, 200},
      {"a long message is capped", "T", longMessage, {"OK"}, 0, 0, 270},
      {"between the bounds: the title decides", std::string(20, 't'), "", {}, 0, 0, 204 + 20},
      {"paired buttons need two halves", "T", "", {"Try Again", "Give Up"}, 0, 0, 2 * (92 + 20)},
      {"gate on a 320-point screen", "Vellgard Pro", "", {"Enter", "Forgot Pass"}, 320 - 50, 0, 270},
      {"gate on a 375-point screen", "Vellgard Pro", "", {"Enter", "Forgot Pass"}, 375 - 50, 0, 325},
      {"gate on a 414-point screen", "Vellgard Pro", "", {"Forgot Password"}, 414 - 50, 0, 364},
      {"gate on a 768-point screen", "Vellgard Pro", longMessage, {"Enter"}, 768 - 50, 0, 718},
      {"a raised maximum lets a long message through", "T", longMessage, {}, 0, 1000, 560},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto alert = makeAlert(c.title, c.message, nullptr, "", c.others);
    // Zero in the table means leave the default 200 or 270 in place.
    if (c.minWidth > 0) objc::send(alert, sel_setMinContentWidth, c.minWidth);
    if (c.maxWidth > 0) objc::send(alert, sel_setMaxContentWidth, c.maxWidth);
    EXPECT_DOUBLE_EQ(alert->contentWidth(), c.width);
    EXPECT_DOUBLE_EQ(alert->frame.size.width, c.width);
  }
}

// A 325-point alert on a 375-point screen starts at x = (375 − 325) / 2 = 25.
TEST_F(DLAVAlertViewTest, ThePasswordGateIs325PointsWideInTheMiddleOfA375PointScreen) {
  auto gate = makeAlert("Vellgard Pro", "", nullptr, "", {"Enter", "Forgot Pass"});
  objc::send(gate, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  objc::send(gate, sel_setMinContentWidth, 375.0 - 50);
  objc::send(gate, sel_show);
  advance(0.25);
  const CGRect frame = objc::send(gate, sel_frame);
  EXPECT_EQ(frame.size.width, 325);
  EXPECT_EQ(frame.origin.x, 25);
  // Title, one field row and the button row, each row under a half-point line.
  const double title = 18 + std::ceil(17 * 1.1933) + 15;
  EXPECT_DOUBLE_EQ(frame.size.height, title + 0.5 + 33 + 0.5 + 44);
  // The theme's rounded corners and shadow are on the alert's layer.
  const CALayer* layer = CALayer::of(gate.get());
  EXPECT_EQ(layer->cornerRadius, 8);
  EXPECT_FALSE(layer->masksToBounds);
  EXPECT_EQ(layer->shadowOpacity, 0.5);
  EXPECT_EQ(layer->shadowRadius, 20);
  EXPECT_EQ(layer->shadowOffset, (CGSize{0, 0}));
}

// Buttons pair only when there are exactly two and pairButtons is on; a pair splits the 200-point
// width into halves. Stacked rows step 44.5, a 44-point button under a 0.5-point line. The bold
// pattern per case comes from isPrimaryButton.
TEST_F(DLAVAlertViewTest, TwoButtonsPairUnlessToldNotToAndTheRightOneIsBold) {
  struct Case {
    const char* name;
    std::string cancel;
    std::vector<std::string> others;
    bool pair;
    bool paired;
    std::vector<bool> bold;
    std::vector<CGRect> frames;  // relative to the alert's top button row
  } cases[] = {
      // clang-format off
      {"cancel and one other side by side", "Cancel", {"OK"}, true, true, {false, true},
       {{0, 0, 100, 44}, {100, 0, 100, 44}}},
      {"two others side by side, none bold", "", {"Enter", "Forgot Pass"}, true, true,
       {false, false}, {{0, 0, 133, 44}, {133, 0, 133, 44}}},  // 2 x ("Forgot Pass" + 20)
      {"two stacked when pairing is off", "Cancel", {"OK"}, false, false, {true, false},
       {{0, 0, 200, 44}, {0, 44.5, 200, 44}}},
      {"three always stacked", "Cancel", {"A", "B"}, true, false, {true, false, false},
       {{0, 0, 200, 44}, {0, 44.5, 200, 44}, {0, 89, 200, 44}}},
      {"a single button is bold", "", {"Forgot Password"}, true, false, {true},
       {{0, 0, 200, 44}}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto alert = makeAlert("T", "", nullptr, c.cancel, c.others);
    objc::send(alert, sel_setPairButtons, c.pair);
    EXPECT_EQ(alert->buttonsArePaired(), c.paired);
    // Subtracts the first button's y so that frames compare independently of the title's height.
    const double top = alert->buttons[0]->frame.origin.y;
    for (std::size_t i = 0; i < c.bold.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(alert->isPrimaryButton(static_cast<long>(i)), c.bold[i]);
      EXPECT_EQ(alert->buttons[i]->font->bold, c.bold[i]);
      CGRect frame = alert->buttons[i]->frame;
      frame.origin.y -= top;
      EXPECT_EQ(frame, c.frames[i]);
    }
    // A full-width line above every row of buttons, and one between a pair.
    const std::size_t rows = c.paired ? 1 : c.bold.size();
    EXPECT_EQ(alert->separatorLines.size(), rows + (c.paired ? 1 : 0));
  }
}

// --- Showing and the stack

TEST_F(DLAVAlertViewTest, ShowingPresentsAfterTheAnimationAndTakesTheKeyboard) {
  // willPresent fires at once, but the alert counts as visible only after its roughly 0.2 s
  // animation: not at 0.19 s, yes at 0.21 s. The alert window is key at alert level with the
  // backdrop at alpha 1, and the secure field then takes the keyboard.
  auto delegate = objc::make<Recorder>();
  auto alert = makeAlert("Gate", "", delegate, "", {"Enter"});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  objc::send(alert, sel_show);

  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willPresent"}));
  EXPECT_FALSE(objc::send(alert, sel_isVisible));
  EXPECT_EQ(ui::runningKeyframeAnimations(alert).size(), 2u);  // scale and fade
  EXPECT_FALSE(presenter()->window->hidden);
  EXPECT_TRUE(objc::send(presenter()->window, sel_isKeyWindow));
  EXPECT_EQ(presenter()->window->windowLevel, UIWindowLevelAlert);
  EXPECT_EQ(presenter()->backdrop->alpha, 1);

  advance(0.19);
  EXPECT_FALSE(objc::send(alert, sel_isVisible));
  advance(0.02);
  EXPECT_TRUE(objc::send(alert, sel_isVisible));
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willPresent", "didPresent"}));
  EXPECT_EQ(ui::firstResponder(), alert->textFields[0].get());
  EXPECT_TRUE(ui::keyboard::isShown());
  EXPECT_TRUE(ui::runningKeyframeAnimations(alert).empty());
}

// Showing an alert that is already up changes nothing. The stack, the delegate calls and the first
// completion all stay as they were, and the second block never runs.
TEST_F(DLAVAlertViewTest, ASecondShowOfAVisibleAlertChangesNothing) {
  auto delegate = objc::make<Recorder>();
  auto alert = makeAlert("Gate", "", delegate, "", {"Enter"});
  CompletionLog first, second;
  objc::send(alert, sel_showWithCompletion, first.block());
  advance(0.3);
  objc::send(alert, sel_showWithCompletion, second.block());
  objc::send(alert, sel_show);
  advance(0.3);
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"Gate"}));
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willPresent", "didPresent"}));
  EXPECT_TRUE(objc::send(alert, sel_isVisible));

  objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, false);
  advance(0.2);
  EXPECT_EQ(first.calls.size(), 1u);  // the first completion was kept
  EXPECT_TRUE(second.calls.empty());
}

// One step of a stack scenario and what is on screen after it.
struct StackStep {
  // The action is parsed by its prefix. "wait" matches neither prefix, so it only advances time.
  const char* action;  // "show A", "dismiss B", or "wait"
  double then;         // seconds to let pass afterwards
  std::vector<std::string> stack;
  std::vector<std::string> visible;
  bool windowShown;
};

// Timeline: showing B over A hides A while B comes in. Dismissing C waits 0.1 s and then leaves
// for 0.2 s, so C is still on the stack 0.25 s later and B returns after that. Dismissing A, which
// is not on top, takes it off unseen. After B goes, the backdrop fades and the window hides 0.3 s
// later.
TEST_F(DLAVAlertViewTest, AnAlertShownOverAnotherHidesItUntilTheTopOneIsDismissed) {
  std::map<std::string, objc::Ref<DLAVAlertView>> alerts;
  for (const char* name : {"A", "B", "C"}) {
    alerts[name] = makeAlert(name, "", nullptr, "", {"OK"});
    objc::send(alerts[name], sel_setAlertViewStyle, UIAlertViewStylePlainTextInput);
  }
  const StackStep steps[] = {
      {"show A", 0.25, {"A"}, {"A"}, true},
      {"show B", 0.1, {"A", "B"}, {"A"}, true},  // A is still leaving, B still coming
      {"wait", 0.15, {"A", "B"}, {"B"}, true},
      {"show C", 0.25, {"A", "B", "C"}, {"C"}, true},
      {"dismiss C", 0.25, {"A", "B", "C"}, {"C"}, true},  // 0.1 s wait, then 0.2 s leaving
      {"wait", 0.1, {"A", "B"}, {}, true},                // B is coming back
      {"wait", 0.25, {"A", "B"}, {"B"}, true},
      {"dismiss A", 0.35, {"B"}, {"B"}, true},  // one under the top leaves unseen
      {"dismiss B", 0.35, {}, {}, true},        // the backdrop is fading out
      {"wait", 0.3, {}, {}, false},
  };
  for (const StackStep& step : steps) {
    SCOPED_TRACE(step.action);
    const std::string action = step.action;
    // rfind with position 0 is a prefix test, and substr takes the alert's name after the word.
    if (action.rfind("show ", 0) == 0) objc::send(alerts[action.substr(5)], sel_show);
    if (action.rfind("dismiss ", 0) == 0)
      objc::send(alerts[action.substr(8)], sel_dismissWithClickedButtonIndex_animated, 0L, true);
    advance(step.then);
    EXPECT_EQ(stackTitles(), step.stack);
    std::vector<std::string> visible;
    for (const auto& [name, alert] : alerts)
      if (alert->visible) visible.push_back(name);
    EXPECT_EQ(visible, step.visible);
    EXPECT_EQ(!presenter()->window->hidden, step.windowShown);
    // Only the top alert is on screen, and it has the keyboard once shown.
    const UIView* container = presenter()->view.get();
    for (const auto& [name, alert] : alerts) {
      const bool top = presenter()->topAlertView() == alert.get();
      // Any alert that is neither visible nor on top must be out of the presenter's container
      // view.
      if (!alert->visible && !top) {
        EXPECT_NE(alert->superview.get(), container) << name;
      }
      // The keyboard check is skipped on dismiss steps, because the top alert is leaving.
      if (alert->visible && top && action.rfind("dismiss", 0) != 0) {
        EXPECT_EQ(ui::firstResponder(), alert->textFields[0].get()) << name;
      }
    }
  }
  EXPECT_TRUE(objc::send(page, sel_isKeyWindow));  // the page took the key back
}

// --- Answers

struct AnswerCase {
  const char* name;
  std::function<void(DLAVAlertView*)> answer;
  std::vector<std::string> calls;
  long index;
  double dismissedAfter;  // seconds from the answer to the completion
};

TEST_F(DLAVAlertViewTest, DelegateHearsEachStepInOrderAndTheCompletionRunsOnceWithTheIndex) {
  // Builds an answer that dismisses from code with the given index and animation flag.
  auto byCode = [](long index, bool animated) {
    return [=](DLAVAlertView* a) {
      objc::send(a, sel_dismissWithClickedButtonIndex_animated, index, animated);
    };
  };
  // The full delegate order for one index: click, question, will-dismiss, did-dismiss.
  auto calls = [](long i) {
    const std::string n = std::to_string(i);
    return std::vector<std::string>{"clicked " + n, "shouldDismiss " + n, "willDismiss " + n,
                                    "didDismiss " + n};
  };
  // dismissedAfter is 0.3 s for animated dismissals (a 0.1 s wait plus 0.2 s leaving) and 0.1 s
  // otherwise. An index with no button, such as 5, passes through unchanged, and later answers
  // during a dismissal are ignored.
  const AnswerCase cases[] = {
      // clang-format off
      {"a person presses a button", [](DLAVAlertView* a) { EXPECT_TRUE(a->tapButton(1)); },
       calls(1), 1, 0.3},
      {"code dismisses animated", byCode(0, true), calls(0), 0, 0.3},
      {"code dismisses at once", byCode(1, false), calls(1), 1, 0.1},
      {"an index of no button goes through unchanged", byCode(5, true), calls(5), 5, 0.3},
      {"a second dismissal while the first runs is ignored",
       [&](DLAVAlertView* a) { byCode(5, true)(a); byCode(0, true)(a); a->tapButton(0); },
       calls(5), 5, 0.3},
      // clang-format on
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto delegate = objc::make<Recorder>();
    auto alert = makeAlert("Q", "", delegate, "Cancel", {"OK"});
    CompletionLog log;
    objc::send(alert, sel_showWithCompletion, log.block());
    advance(0.25);
    delegate->calls.clear();

    c.answer(alert);
    // Right after the answer, only the click and the shouldDismiss question have been recorded.
    EXPECT_EQ(delegate->calls.size(), 2u);  // clicked and asked, nothing more yet
    advance(0.09);
    EXPECT_EQ(delegate->calls.size(), 2u);
    // Stops 0.02 s short of dismissedAfter; for animated cases that is 0.28 s. The completion has
    // not run and the alert is still visible; 0.04 s later, at 0.32 s, all of it has happened.
    advance(c.dismissedAfter - 0.09 - 0.02);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(objc::send(alert, sel_isVisible));
    advance(0.04);
    EXPECT_EQ(delegate->calls, c.calls);
    EXPECT_EQ(log.calls, (std::vector<std::pair<std::string, long>>{{"Q", c.index}}));
    EXPECT_FALSE(objc::send(alert, sel_isVisible));
    // The completion is cleared once it has run, and the extra second shows it never runs twice.
    EXPECT_FALSE(objc::send(alert, sel_completion));
    EXPECT_FALSE(presenter()->isOnStack(alert));
    advance(1);
    EXPECT_EQ(log.calls.size(), 1u);
  }
}

// If shouldDismiss returns false, the alert stays and no completion runs. The tapped button, the
// bold right half of the pair, goes back to the primary theme's background.
TEST_F(DLAVAlertViewTest, AnAlertTheDelegateKeepsStaysWithItsButtonBackgroundBack) {
  auto delegate = objc::make<Recorder>();
  delegate->shouldDismiss = false;
  auto alert = makeAlert("Q", "", delegate, "Cancel", {"OK"});
  CompletionLog log;
  objc::send(alert, sel_showWithCompletion, log.block());
  advance(0.25);
  delegate->calls.clear();

  EXPECT_TRUE(alert->tapButton(1));
  advance(1);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"clicked 1", "shouldDismiss 1"}));
  EXPECT_TRUE(log.calls.empty());
  EXPECT_TRUE(objc::send(alert, sel_isVisible));
  EXPECT_EQ(alert->buttons[1]->backgroundColor.get(),
            alert->theme->primaryButtonTheme->backgroundColor.get());
}

// Each case builds a fresh delegate and alert, because the delegate class varies with whether
// cancel is answered.
TEST_F(DLAVAlertViewTest, ABackdropTapCancelsOnlyWhenAllowed) {
  struct Case {
    const char* name;
    bool allowed;
    bool delegateAnswersCancel;
    std::vector<std::string> calls;
    bool dismissed;
  } cases[] = {
      // clang-format off
      {"not allowed: nothing happens", false, true, {}, false},
      {"allowed: the delegate's cancel", true, true, {"cancel", "willDismiss -1", "didDismiss -1"}, true},
      {"allowed, no cancel: a click on -1", true, false, {"clicked -1"}, true},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ClickRecorder is held as a Ref<Recorder>, which works because it derives from Recorder in
    // C++.
    objc::Ref<Recorder> delegate = c.delegateAnswersCancel
                                       ? objc::make<Recorder>()
                                       : objc::Ref<Recorder>(objc::make<ClickRecorder>());
    auto alert = makeAlert("Q", "", delegate, "Cancel", {});
    objc::send(alert, sel_setDismissesOnBackdropTap, c.allowed);
    CompletionLog log;
    objc::send(alert, sel_showWithCompletion, log.block());
    advance(0.25);
    delegate->calls.clear();

    EXPECT_TRUE(presenter()->backdrop->tap());
    advance(0.35);
    EXPECT_EQ(delegate->calls, c.calls);
    EXPECT_EQ(log.calls.size(), c.dismissed ? 1u : 0u);
    if (c.dismissed) {
      EXPECT_EQ(log.calls[0].second, -1);
    } else {
      // An alert left up is dismissed at once, so it does not stay on the shared stack for the
      // next case.
      objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, false);
    }
    advance(1);
  }
}

// --- Buttons' state, return key, keyboard

TEST_F(DLAVAlertViewTest, TheDelegateEnablesButtonsAndTheDoneButtonWaitsForFilledFields) {
  // With enableButton unset, the Enabler passes through the alert's proposal. The done button is
  // proposed only when both fields hold text, while cancel stays enabled.
  auto delegate = objc::make<Enabler>();
  auto alert = makeAlert("Login", "", delegate, "Cancel", {"Sign In"});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleLoginAndPasswordInput);
  objc::send(alert, sel_show);
  advance(0.25);
  auto enabled = [&] {
    return std::vector<bool>{alert->buttons[0]->enabled, alert->buttons[1]->enabled};
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));  // both fields empty

  objc::send(alert->textFields[0], sel_insertText, std::string("kim"));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));  // one field is not enough
  objc::send(alert->textFields[1], sel_insertText, std::string("1"));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true}));
  objc::send(alert->textFields[1], sel_deleteBackward);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false}));

  // The delegate's own answer wins over the proposal.
  delegate->enableButton = true;
  objc::send(alert->textFields[0], sel_insertText, std::string("!"));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true}));
  // tapButton returns false for index 5, where there is no button.
  EXPECT_FALSE(alert->tapButton(5));
}

// The first other button, index 1, is disabled by its own question, while index 2, though also an
// other button, stays enabled.
TEST_F(DLAVAlertViewTest, TheFirstOtherButtonFollowsItsOwnQuestion) {
  auto delegate = objc::make<Enabler>();
  delegate->enableFirstOther = false;
  delegate->enableButton = std::nullopt;
  auto alert = makeAlert("Q", "", delegate, "Cancel", {"OK", "More"});
  objc::send(alert, sel_show);
  advance(0.25);
  EXPECT_TRUE(alert->buttons[0]->enabled);
  EXPECT_FALSE(alert->buttons[1]->enabled);  // the first other button
  EXPECT_TRUE(alert->buttons[2]->enabled);
  // A disabled button's tap reaches no delegate method.
  EXPECT_FALSE(alert->tapButton(1));  // a disabled button takes no touch
  EXPECT_EQ(delegate->calls, std::vector<std::string>{});
}

TEST_F(DLAVAlertViewTest, ReturnMovesToTheNextFieldAndDonePressesTheDoneButton) {
  auto delegate = objc::make<Enabler>();
  auto alert = makeAlert("Login", "", delegate, "Cancel", {"Sign In"});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleLoginAndPasswordInput);
  CompletionLog log;
  objc::send(alert, sel_showWithCompletion, log.block());
  advance(0.25);
  ASSERT_EQ(ui::firstResponder(), alert->textFields[0].get());

  // Return in the username field moves the keyboard to the password field. Return in the password
  // field presses done only while done is enabled.
  EXPECT_TRUE(ui::keyboard::pressReturn());
  EXPECT_EQ(ui::firstResponder(), alert->textFields[1].get());
  EXPECT_TRUE(ui::keyboard::pressReturn());  // the done button is off: nothing
  EXPECT_EQ(delegate->calls, std::vector<std::string>{});

  objc::send(alert->textFields[0], sel_setText, std::string("kim"));
  objc::send(alert->textFields[1], sel_insertText, std::string("pw"));
  EXPECT_TRUE(ui::keyboard::pressReturn());
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"clicked 1"}));
  // The completion arrives within 0.35 s, and the keyboard is gone 0.01 s later.
  advance(0.35);
  EXPECT_EQ(log.calls, (std::vector<std::pair<std::string, long>>{{"Login", 1}}));
  advance(0.01);
  EXPECT_FALSE(ui::keyboard::isShown());
}

TEST_F(DLAVAlertViewTest, TheAlertStaysCentredAboveTheKeyboard) {
  auto alert = makeAlert("Vellgard Pro", "", nullptr, "", {"Enter", "Forgot Pass"});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  objc::send(alert, sel_setMinContentWidth, 325.0);
  objc::send(alert, sel_show);
  const double height = alert->frame.size.height;
  // Centred on the full screen: y = round((667 − h) / 2). Once the field has the 216-point
  // keyboard, the alert is centred in the 451 points above it.
  EXPECT_EQ(alert->frame.origin.y, std::round((667 - height) / 2));
  advance(0.25);  // the field takes the keyboard: 216 points
  EXPECT_EQ(alert->frame.origin.y, std::round((667 - 216 - height) / 2));

  objc::send(alert->textFields[0], sel_resignFirstResponder);
  advance(0.01);
  EXPECT_EQ(alert->frame.origin.y, std::round((667 - height) / 2));
}

TEST_F(DLAVAlertViewTest, BeforeSystem8TheLandscapeKeyboardsWidthIsItsHeight) {
  struct Case {
    const char* version;
    double above;  // the room left above the keyboard
  } cases[] = {{"7.1", 375 - 162}, {"8.4", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    device::setIdentity({.systemVersion = c.version, .screenWidth = 667, .screenHeight = 375});
    // Resizes the presenter's view by hand to match the landscape identity set above.
    presenter()->view->frame = {0, 0, 667, 375};
    auto alert = makeAlert("Q", "", nullptr, "", {"OK"});
    objc::send(alert, sel_setAlertViewStyle, UIAlertViewStylePlainTextInput);
    objc::send(alert, sel_show);
    advance(0.25);
    // Before 8.0 the keyboard is described in the unrotated screen: 162 wide, 667 high.
    ns::NotificationCenter::defaultCenter().post(
        UIKeyboardWillChangeFrameNotification, {},
        {{UIKeyboardFrameEndUserInfoKey, NSStringFromCGRect({0, 0, 162, 667})},
         {UIKeyboardAnimationDurationUserInfoKey, 0.25},
         {UIKeyboardAnimationCurveUserInfoKey, 7L}});
    EXPECT_EQ(alert->frame.origin.y,
              std::max(0.0, std::round((c.above - alert->frame.size.height) / 2)));
    // Dismisses at once so the next case starts with this alert gone from the stack.
    objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, false);
    advance(1);
  }
}

// --- Themes

TEST_F(DLAVAlertViewTest, TheDefaultThemeHasTheStandardLook) {
  auto theme = DLAVAlertViewTheme::defaultTheme();
  auto rgba = [](const objc::Ref<UIColor>& c) {
    return std::vector<double>{c->red, c->green, c->blue, c->alpha};
  };
  EXPECT_EQ(rgba(theme->backgroundColor), (std::vector<double>{0.9, 0.9, 0.9, 1}));
  EXPECT_EQ(theme->cornerRadius, 8);
  EXPECT_EQ(theme->lineWidth, 0.5);  // one pixel at scale 2
  EXPECT_EQ(rgba(theme->lineColor), (std::vector<double>{0, 0, 0, 0.15}));
  EXPECT_EQ(theme->borderWidth, 0);
  EXPECT_EQ(theme->contentViewMargins, (UIEdgeInsets{0, 10, 10, 10}));
  EXPECT_EQ(theme->titleMargins, (UIEdgeInsets{18, 10, 15, 10}));
  EXPECT_EQ(theme->messageMargins, (UIEdgeInsets{-5, 10, 18, 10}));
  EXPECT_TRUE(theme->titleFont->bold);
  EXPECT_EQ(theme->titleFont->pointSize, 17);
  EXPECT_FALSE(theme->messageFont->bold);
  EXPECT_EQ(theme->messageFont->pointSize, 15);
  EXPECT_EQ(theme->messageTextAlignment, NSTextAlignmentCenter);
  EXPECT_EQ(theme->messageLineBreakMode, NSLineBreakByWordWrapping);
  EXPECT_EQ(theme->shadowOpacity, 0.5);
  EXPECT_EQ(theme->shadowRadius, 20);
  EXPECT_EQ(theme->shadowOffset, (CGSize{0, 0}));
  EXPECT_EQ(rgba(theme->backdropColor), (std::vector<double>{0, 0, 0, 0.4}));

  EXPECT_EQ(theme->buttonTheme->height, 44);
  EXPECT_FALSE(theme->buttonTheme->font->bold);
  EXPECT_TRUE(theme->primaryButtonTheme->font->bold);
  EXPECT_EQ(rgba(theme->buttonTheme->highlightBackgroundColor),
            (std::vector<double>{0, 0, 0, 0.1}));
  // Converting HSB 0.61, 0.92, 0.97 to RGB: red = 0.97 × (1 − 0.92) = 0.0776; green = 0.97 × (1 −
  // 0.92 × 0.66) = 0.381; blue equals the brightness, 0.97.
  const auto tint =
      rgba(theme->buttonTheme->textColor);  // hue 0.61, saturation 0.92, brightness 0.97
  EXPECT_NEAR(tint[0], 0.0776, 1e-3);
  EXPECT_NEAR(tint[1], 0.3810, 1e-3);
  EXPECT_NEAR(tint[2], 0.97, 1e-9);
  EXPECT_EQ(theme->textFieldTheme->height, 33);
  EXPECT_EQ(theme->textFieldTheme->textAlignment, NSTextAlignmentCenter);
  EXPECT_EQ(theme->textFieldTheme->borderStyle, UITextBorderStyleRoundedRect);
  // The resting field is transparent. While editing, the field takes the button tint's blue at
  // alpha 0.1.
  EXPECT_EQ(theme->textFieldTheme->backgroundColor->alpha, 0);
  auto editing = rgba(theme->textFieldTheme->highlightBackgroundColor);
  EXPECT_EQ(editing[3], 0.1);
  EXPECT_EQ(editing[2], tint[2]);
}

TEST_F(DLAVAlertViewTest, TheDefaultThemeIsHandedOutAndKeptAsACopy) {
  // Each defaultTheme() call returns a fresh copy, including the nested button themes, so editing
  // one never reaches the stored default.
  auto mine = DLAVAlertViewTheme::defaultTheme();
  mine->cornerRadius = 99;
  mine->primaryButtonTheme->height = 60;
  EXPECT_EQ(DLAVAlertViewTheme::defaultTheme()->cornerRadius, 8);
  EXPECT_EQ(DLAVAlertViewTheme::defaultTheme()->primaryButtonTheme->height, 44);

  // Setting the default stores a copy, so changing mine afterwards leaves new alerts at corner
  // radius 99.
  objc::send(DLAVAlertViewTheme::cls(), sel_setDefaultTheme, static_cast<objc::id>(mine.get()));
  mine->cornerRadius = 1;  // the default kept its own copy
  auto alert = makeAlert("T", "", nullptr, "", {"OK"});
  EXPECT_EQ(alert->theme->cornerRadius, 99);
  // The lone "OK" button is the primary one, so its height comes from primaryButtonTheme's 60.
  EXPECT_EQ(alert->buttons[0]->frame.size.height, 60);
  auto handed = objc::send(DLAVAlertViewTheme::cls(), sel_defaultTheme);
  EXPECT_NE(handed.get(), alert->theme.get());
  auto copied = objc::send(alert->theme->buttonTheme, sel_copy);
  // Copying a button theme keeps its exact class rather than a base theme class.
  EXPECT_TRUE(copied->isMemberOfClass(DLAVAlertViewButtonTheme::cls()));
}

// The editing background follows the keyboard. Return moves it from the username field to the
// password field.
TEST_F(DLAVAlertViewTest, AFieldShowsTheEditingBackgroundWhileItHasTheKeyboard) {
  auto alert = makeAlert("Q", "", nullptr, "", {"OK"});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleLoginAndPasswordInput);
  objc::send(alert, sel_show);
  advance(0.25);
  const auto& look = *alert->theme->textFieldTheme;
  EXPECT_EQ(alert->textFields[0]->backgroundColor.get(), look.highlightBackgroundColor.get());
  EXPECT_EQ(alert->textFields[1]->backgroundColor.get(), look.backgroundColor.get());
  ui::keyboard::pressReturn();
  EXPECT_EQ(alert->textFields[0]->backgroundColor.get(), look.backgroundColor.get());
  EXPECT_EQ(alert->textFields[1]->backgroundColor.get(), look.highlightBackgroundColor.get());
}

}  // namespace
