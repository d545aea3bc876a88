/*
 * Gives UIScrollView its runtime class under UIView, with getters and setters for content size,
 * content offset and the two indicator flags. Each accessor reads or writes the C++ field of the
 * same object directly. offsetMovedBy keeps a scroll step inside the content, and describe adds
 * the scroll state to a screen-tree node. The static kUIScrollViewRegistered runs cls() during
 * static initialisation, so the class is defined before code sends it messages.
 */
#include "platform/uikit/ui_scroll_view.h"

#include <algorithm>

#include "platform/uikit/screen_tree.h"
#include "platform/uikit/touch_selectors.h"

namespace {

// Every function below is registered on UIScrollView's class, so the cast treats self as a
// UIScrollView or a subclass.
UIScrollView* asScroll(objc::id self) { return static_cast<UIScrollView*>(self); }

CGSize Scroll_contentSize(objc::id self, objc::SEL) { return asScroll(self)->contentSize; }
void Scroll_setContentSize(objc::id self, objc::SEL, CGSize size) {
  asScroll(self)->contentSize = size;
}
CGPoint Scroll_contentOffset(objc::id self, objc::SEL) { return asScroll(self)->contentOffset; }
void Scroll_setContentOffset(objc::id self, objc::SEL, CGPoint offset) {
  asScroll(self)->contentOffset = offset;
}
bool Scroll_showsHorizontal(objc::id self, objc::SEL) {
  return asScroll(self)->showsHorizontalScrollIndicator;
}
void Scroll_setShowsHorizontal(objc::id self, objc::SEL, bool shows) {
  asScroll(self)->showsHorizontalScrollIndicator = shows;
}
bool Scroll_showsVertical(objc::id self, objc::SEL) {
  return asScroll(self)->showsVerticalScrollIndicator;
}
void Scroll_setShowsVertical(objc::id self, objc::SEL, bool shows) {
  asScroll(self)->showsVerticalScrollIndicator = shows;
}

// A finger scrolls whatever it came down on (controls included).
bool Scroll_touchesShouldCancel(objc::id, objc::SEL, objc::id) { return true; }

}  // namespace

// The furthest offset is the content minus the frame, floored at 0 so content smaller than the
// view cannot scroll. For example, content 900 high in a 667-high frame gives maxY 233, so an
// offset of 200 moved by 100 stops at 233, and one moved by -300 stops at 0.
CGPoint UIScrollView::offsetMovedBy(double dx, double dy) const {
  const double maxX = std::max(0.0, contentSize.width - frame.size.width);
  const double maxY = std::max(0.0, contentSize.height - frame.size.height);
  return {std::clamp(contentOffset.x + dx, 0.0, maxX), std::clamp(contentOffset.y + dy, 0.0, maxY)};
}

// Indicators count as shown when either axis shows one.
void UIScrollView::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  node.contentSize = contentSize;
  node.scrollIndicators = showsHorizontalScrollIndicator || showsVerticalScrollIndicator;
}

// The function-local static defines the class once, and later calls return the same pointer.
// UITableView passes this pointer as its superclass.
objc::Class* UIScrollView::cls() {
  static objc::Class* c =
      objc::defineClass<UIScrollView>("UIScrollView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_contentSize, &Scroll_contentSize);
        k->addMethod(sel_setContentSize, &Scroll_setContentSize);
        k->addMethod(sel_contentOffset, &Scroll_contentOffset);
        k->addMethod(sel_setContentOffset, &Scroll_setContentOffset);
        k->addMethod(sel_showsHorizontalScrollIndicator, &Scroll_showsHorizontal);
        k->addMethod(sel_setShowsHorizontalScrollIndicator, &Scroll_setShowsHorizontal);
        k->addMethod(sel_showsVerticalScrollIndicator, &Scroll_showsVertical);
        k->addMethod(sel_setShowsVerticalScrollIndicator, &Scroll_setShowsVertical);
        k->addMethod(sel_touchesShouldCancelInContentView, &Scroll_touchesShouldCancel);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIScrollViewRegistered = UIScrollView::cls();
