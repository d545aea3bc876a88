// A person's finger on the screen. A touch comes down at a point of a window:
// the window's hitTest:withEvent: picks the view it reaches, which then gets
// touchesBegan:withEvent:, touchesMoved:withEvent: for every move and
// touchesEnded:withEvent: when the finger lifts, wherever the finger is by
// then (a control acts when it lifts inside it). One finger at a time.
//
//   UIView* reached = ui::touch::down(window, CGPoint{384, 512});   // null: nothing takes it
//   ui::touch::move(CGPoint{384, 600});
//   ui::touch::up(CGPoint{384, 600});
//
// Points are in screen coordinates. UITouch is what the touch messages carry.
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/forward.h"

class UITouch : public NSObject {
 public:
  static objc::Class* cls();

  objc::WeakPtr<UIView> view;      // the view the touch came down on
  objc::WeakPtr<UIWindow> window;  // and its window
  CGPoint location;                // where the finger is now, in screen coordinates
};

namespace ui::touch {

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
