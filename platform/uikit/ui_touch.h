// A person's finger on the screen. A touch comes down at a point of a window:
// the window's hitTest:withEvent: picks the view it reaches, which then gets
// touchesBegan:withEvent:, touchesMoved:withEvent: for every move and
// touchesEnded:withEvent: when the finger lifts, wherever the finger is by
// then (a control acts when it lifts inside it). One finger at a time.
//
// A finger that moves more than kScrollSlop points inside a scroll view
// scrolls it: the touched view gets touchesCancelled:withEvent: and the
// scroll view's content follows the finger from then on, unless the scroll
// view's touchesShouldCancelInContentView: keeps the touch with the view (a
// table's reorder control).
//
//   UIView* reached = ui::touch::down(window, CGPoint{384, 512});   // null: nothing takes it
//   ui::touch::move(CGPoint{384, 600});
//   ui::touch::up(CGPoint{384, 600});
//
// Points are in screen coordinates. UITouch is what the touch messages carry.
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/geometry.h"

class UITouch : public NSObject {
 public:
  static objc::Class* cls();

  objc::WeakPtr<UIView> view;       // the view the touch came down on
  objc::WeakPtr<UIWindow> window;   // and its window
  CGPoint location;                 // where the finger is now, in screen coordinates
  CGPoint start;                    // where it came down
  objc::WeakPtr<UIView> scrolling;  // the scroll view it scrolls, once it does
  CGPoint startOffset;              // that scroll view's offset when it began
};

namespace ui::touch {

inline constexpr double kScrollSlop = 10;

// The view a touch at `point` would reach in `window`, or null.
UIView* hitView(UIWindow* window, CGPoint point);

// The finger comes down; returns the view it reached, or null (then the
// moves and the lifting that follow do nothing). A touch still down is
// cancelled first.
UIView* down(UIWindow* window, CGPoint point);
void move(CGPoint point);
void up(CGPoint point);
bool isDown();

}  // namespace ui::touch
