/*
 * Tests touch handling against live views. hitView picks the front-most shown, interactive view
 * under a screen point, allowing for the window's origin and for scroll offsets. The down, move
 * and up calls drive one touch from start to end and decide between tapping a control and
 * scrolling the scroll view it sits in. Counter supplies a runtime class whose count method serves
 * as a button's action.
 */
#include "platform/uikit/ui_touch.h"

#include <gtest/gtest.h>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_window.h"

namespace {

objc::Ref<UIView> viewAt(UIView* parent, CGRect frame) {
  auto view = objc::make<UIView>();
  objc::send(view, sel_initWithFrame, frame);
  objc::send(parent, sel_addSubview, view.get());
  return view;
}

// Defined once, on first use, as a runtime subclass of NSObject whose count method adds one to
// taps. The button names that method by the selector string "count".
struct Counter : NSObject {
  static objc::Class* cls() {
    static objc::Class* c =
        objc::defineClass<Counter>("TouchTestCounter", NSObject::cls(),
                                   [](objc::Class* k) { k->addMethod(sel_count, &count); });
    return c;
  }
  static constexpr objc::Selector<void()> sel_count{"count"};
  static void count(objc::id self, objc::SEL) { ++static_cast<Counter*>(self)->taps; }
  int taps = 0;
};

// The window starts 100 points down the screen, so screen y 150 is window y 50.
objc::Ref<UIWindow> window() {
  auto w = objc::make<UIWindow>();
  objc::send(w, sel_initWithFrame, CGRect{0, 100, 300, 300});
  return w;
}

// Which view a touch at a point reaches, by the rules of hit testing.
TEST(HitTesting, TheFrontMostShownViewThatTakesTouchesUnderThePoint) {
  struct Case {
    const char* what;
    bool hidden = false;
    double alpha = 1;
    bool interactive = true;
    CGPoint at{50, 150};  // screen point: the window starts 100 down
    bool reachesFront;
  };
  // The alpha threshold lies between 0.005 and 0.02: the first makes the front view unreachable,
  // the second does not. In the last case, x 250 is outside both views, so the hit falls
  // elsewhere.
  const Case cases[] = {
      {"shown", false, 1, true, {50, 150}, true},
      {"hidden", true, 1, true, {50, 150}, false},
      {"transparent", false, 0.005, true, {50, 150}, false},
      {"nearly transparent still takes touches", false, 0.02, true, {50, 150}, true},
      {"user interaction off", false, 1, false, {50, 150}, false},
      {"beside it", false, 1, true, {250, 150}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = window();
    auto back = viewAt(w.get(), CGRect{0, 0, 200, 200});
    auto front = viewAt(w.get(), CGRect{20, 20, 100, 100});
    objc::send(front, sel_setHidden, c.hidden);
    objc::send(front, sel_setAlpha, c.alpha);
    objc::send(front, sel_setUserInteractionEnabled, c.interactive);
    // front is the later subview, which makes it the front-most where the two views overlap.
    UIView* hit = ui::touch::hitView(w.get(), c.at);
    if (c.reachesFront)
      EXPECT_EQ(hit, front.get());
    else
      EXPECT_NE(hit, front.get());
  }
}

TEST(HitTesting, AScrolledViewHitsItsContentWhereItIsShown) {
  auto w = window();
  auto scroll = objc::make<UIScrollView>();
  objc::send(scroll, sel_initWithFrame, CGRect{0, 0, 300, 100});
  objc::send(scroll, sel_setContentSize, CGSize{300, 400});
  objc::send(w, sel_addSubview, scroll.get());
  auto row = viewAt(scroll.get(), CGRect{0, 200, 300, 50});
  // Screen (10, 110) is window (10, 10) and content y 10, well above the row at 200.
  EXPECT_NE(ui::touch::hitView(w.get(), CGPoint{10, 110}), row.get());
  // After scrolling 190, screen y 115 is window y 15 and content y 205, inside the row's 200 to
  // 250.
  objc::send(scroll, sel_setContentOffset, CGPoint{0, 190});
  EXPECT_EQ(ui::touch::hitView(w.get(), CGPoint{10, 115}), row.get());
  // Content beyond the scroll view's frame is clipped away.
  EXPECT_EQ(ui::touch::hitView(w.get(), CGPoint{10, 220}), w.get());
}

// A button acts when the finger lifts inside it, not when it lifts outside,
// and a finger that moves on in a scroll view scrolls instead of tapping.
TEST(Touches, AControlActsOnTouchUpInsideAndScrollingCancelsIt) {
  auto w = window();
  auto scroll = objc::make<UIScrollView>();
  objc::send(scroll, sel_initWithFrame, CGRect{0, 0, 300, 300});
  objc::send(scroll, sel_setContentSize, CGSize{300, 1000});
  objc::send(w, sel_addSubview, scroll.get());
  auto made = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
  auto* button = static_cast<UIButton*>(made.get());
  objc::send(button, sel_setFrame, CGRect{10, 10, 100, 40});
  objc::send(scroll, sel_addSubview, made.get());
  auto counter = objc::make<Counter>();
  objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(counter.get()),
             std::string("count"), UIControlEventTouchUpInside);

  // Screen (50, 130) is window (50, 30), inside the button's x 10 to 110 and y 10 to 50, so down
  // returns the button and highlights it until the touch ends.
  EXPECT_EQ(ui::touch::down(w.get(), CGPoint{50, 130}), button);
  EXPECT_TRUE(button->highlighted);
  ui::touch::up(CGPoint{50, 130});
  EXPECT_EQ(counter->taps, 1);
  EXPECT_FALSE(button->highlighted);

  ui::touch::down(w.get(), CGPoint{50, 130});
  ui::touch::move(CGPoint{115, 130});  // within the slop: still the button's, now outside it
  // Lifting 5 points past the button's right edge fires no action, since the action is bound to a
  // touch up inside.
  ui::touch::up(CGPoint{115, 130});
  EXPECT_EQ(counter->taps, 1);

  ui::touch::down(w.get(), CGPoint{50, 130});
  ui::touch::move(CGPoint{50, 100});  // 30 points up: the content follows
  ui::touch::up(CGPoint{50, 100});
  EXPECT_EQ(counter->taps, 1);
  EXPECT_FALSE(button->highlighted);
  // The 30-point drag upward moves the content offset down by the same 30.
  EXPECT_EQ(scroll->contentOffset, (CGPoint{0, 30}));
  // Never past the end of the content.
  ui::touch::down(w.get(), CGPoint{50, 390});
  // Content 1000 tall in a 300-point frame allows a largest offset of 700, so this 2390-point drag
  // is clamped there.
  ui::touch::move(CGPoint{50, -2000});
  ui::touch::up(CGPoint{50, -2000});
  EXPECT_EQ(scroll->contentOffset, (CGPoint{0, 700}));
  // After each up, no touch remains in progress.
  EXPECT_FALSE(ui::touch::isDown());
}

}  // namespace
