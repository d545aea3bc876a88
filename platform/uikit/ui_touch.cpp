/*
 * Tracks the single current touch and turns ui::touch down, move and up calls into touch messages
 * on the view the finger came down on. A process-wide reference holds the current UITouch. down
 * replaces it, cancelling any earlier one. move either forwards touchesMoved or, once the finger
 * passes the slop over a scroll view that accepts the touch, cancels the view's touch and drives
 * that scroll view's content offset. up sends touchesEnded unless scrolling took over, then clears
 * the touch.
 */
#include "platform/uikit/ui_touch.h"

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_window.h"

namespace {

objc::Ref<UITouch>& current() {
  // Allocated once and never deleted, so the reference is not destroyed at program exit.
  static auto* touch = new objc::Ref<UITouch>;
  return *touch;
}

// The point in `view`'s own coordinates.
CGPoint Touch_locationInView(objc::id self, objc::SEL, objc::id view) {
  const CGPoint at = static_cast<UITouch*>(self)->location;
  auto* target = objc::cast<UIView>(view);
  // For a non-view or null argument, the screen point is returned unchanged.
  if (!target) return at;
  const CGRect frame = target->screenFrame();
  const CGPoint inner = target->boundsOrigin();
  // Example: the view's screen origin is (100, 200), its bounds origin is (0, 50), and the touch
  // is at (130, 260); the result is (30, 110).
  return {at.x - frame.origin.x + inner.x, at.y - frame.origin.y + inner.y};
}

// Sends a touch message to the touched view, keeping both alive meanwhile.
void deliver(const objc::Selector<void(objc::id, objc::id)>& phase) {
  // This local copy keeps the touch alive even if a handler calls down or up and replaces
  // current().
  objc::Ref<UITouch> touch = current();
  if (!touch) return;
  // The view is held weakly; if it is gone, nothing is delivered.
  if (objc::Ref<UIView> view = touch->view.lock())
    objc::send(view, phase, static_cast<objc::id>(touch.get()), nullptr);
}

// The scroll view around the touched view, when the finger has gone far
// enough to scroll it and the scroll view takes the touch from that view.
UIScrollView* scrollViewToScroll(UITouch* touch) {
  const double dx = touch->location.x - touch->start.x;
  const double dy = touch->location.y - touch->start.y;
  // Compares squared distances to avoid a square root. With a slop of 10, a move of (6, 8) gives
  // 100, which is not beyond it; a move of (6, 9) gives 117, which is.
  if (dx * dx + dy * dy <= ui::touch::kScrollSlop * ui::touch::kScrollSlop) return nullptr;
  // Walks up from the touched view itself. Only the innermost scroll view is asked; if it refuses,
  // no outer scroll view is tried.
  for (UIView* view = touch->view.get(); view; view = view->superview.get())
    if (auto* scroll = objc::cast<UIScrollView>(view))
      return objc::send(scroll, sel_touchesShouldCancelInContentView,
                        static_cast<objc::id>(touch->view.get()))
                 ? scroll
                 : nullptr;
  return nullptr;
}

}  // namespace

objc::Class* UITouch::cls() {
  static objc::Class* c = objc::defineClass<UITouch>(
      "UITouch", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_locationInView, &Touch_locationInView); });
  return c;
}

[[maybe_unused]] static objc::Class* const kUITouchRegistered = UITouch::cls();

namespace ui::touch {

UIView* hitView(UIWindow* window, CGPoint point) {
  if (!window) return nullptr;
  // Subtracts the window's frame origin to turn the screen point into window coordinates for
  // hitTest.
  const CGPoint local{point.x - window->frame.origin.x, point.y - window->frame.origin.y};
  return objc::cast<UIView>(objc::send(window, sel_hitTest_withEvent, local, nullptr).get());
}

UIView* down(UIWindow* window, CGPoint point) {
  // A touch still down gets touchesCancelled and is cleared, so at most one touch exists.
  if (isDown()) {
    deliver(sel_touchesCancelled_withEvent);
    current() = nullptr;
  }
  UIView* reached = hitView(window, point);
  // When nothing is reached, current() stays null, so the following move and up calls do nothing.
  if (!reached) return nullptr;
  auto touch = objc::make<UITouch>();
  touch->view = reached;
  touch->window = window;
  touch->location = point;
  touch->start = point;
  // Must be set before deliver, which reads current().
  current() = touch;
  deliver(sel_touchesBegan_withEvent);
  return reached;
}

void move(CGPoint point) {
  if (!isDown()) return;
  UITouch* touch = current().get();
  touch->location = point;
  if (!touch->scrolling) {
    UIScrollView* scroll = scrollViewToScroll(touch);
    if (!scroll) {
      deliver(sel_touchesMoved_withEvent);
      return;
    }
    // The touched view is cancelled first. Setting scrolling then makes later moves skip the slop
    // check, and makes up send no touchesEnded.
    deliver(sel_touchesCancelled_withEvent);
    touch->scrolling = scroll;
    touch->startOffset = scroll->contentOffset;
  }
  // The content follows the finger: the offset goes the other way.
  if (auto* scroll = objc::cast<UIScrollView>(touch->scrolling.get())) {
    // Example: start offset y = 0 and the finger moves from y = 512 to 600, so the target y is
    // -88. The difference from the current offset goes through offsetMovedBy, whose result is set
    // as the new offset.
    const double x = touch->startOffset.x - (point.x - touch->start.x);
    const double y = touch->startOffset.y - (point.y - touch->start.y);
    objc::send(scroll, sel_setContentOffset,
               scroll->offsetMovedBy(x - scroll->contentOffset.x, y - scroll->contentOffset.y));
  }
}

void up(CGPoint point) {
  if (!isDown()) return;
  // The location is updated before delivery so the handler sees where the finger lifted.
  current()->location = point;
  // A scrolling touch already sent touchesCancelled, so touchesEnded is skipped.
  if (!current()->scrolling) deliver(sel_touchesEnded_withEvent);
  current() = nullptr;
}

bool isDown() { return current() != nullptr; }

}  // namespace ui::touch
