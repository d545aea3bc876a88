// bringSubviewToFront: (a category on UIView): a subview of the receiver
// moves to the end of its subviews, in front of its siblings.
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_view.h"

namespace {

void View_bringSubviewToFront(objc::id self, objc::SEL, objc::id subview) {
  auto* child = objc::cast<UIView>(subview);
  if (child && child->superview.get() == self) objc::send(self, sel_addSubview, subview);
}

[[maybe_unused]] const bool kOrderMethodsAdded = [] {
  UIView::cls()->addMethod(sel_bringSubviewToFront, &View_bringSubviewToFront);
  return true;
}();

}  // namespace
