#include "platform/uikit/ui_scroll_view.h"

#include "platform/uikit/screen_tree.h"

namespace {

UIScrollView* asScroll(objc::id self) { return static_cast<UIScrollView*>(self); }

CGSize Scroll_contentSize(objc::id self, objc::SEL) { return asScroll(self)->contentSize; }
void Scroll_setContentSize(objc::id self, objc::SEL, CGSize size) {
  asScroll(self)->contentSize = size;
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

}  // namespace

void UIScrollView::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  node.contentSize = contentSize;
  node.scrollIndicators = showsHorizontalScrollIndicator || showsVerticalScrollIndicator;
}

objc::Class* UIScrollView::cls() {
  static objc::Class* c =
      objc::defineClass<UIScrollView>("UIScrollView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_contentSize, &Scroll_contentSize);
        k->addMethod(sel_setContentSize, &Scroll_setContentSize);
        k->addMethod(sel_showsHorizontalScrollIndicator, &Scroll_showsHorizontal);
        k->addMethod(sel_setShowsHorizontalScrollIndicator, &Scroll_setShowsHorizontal);
        k->addMethod(sel_showsVerticalScrollIndicator, &Scroll_showsVertical);
        k->addMethod(sel_setShowsVerticalScrollIndicator, &Scroll_setShowsVertical);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIScrollViewRegistered = UIScrollView::cls();
