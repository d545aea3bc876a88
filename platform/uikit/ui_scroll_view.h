// UIScrollView: a view whose content may be larger than itself; it shows the
// part at its content offset and clips the rest. A finger that moves more
// than a few points scrolls it (ui_touch.h): the view the touch came down on
// gets touchesCancelled:withEvent:, and the content follows the finger within
// its size.
//
//   auto grid = objc::make<UIScrollView>();
//   objc::send(grid, sel_initWithFrame, CGRect{0, 0, 375, 667});
//   objc::send(grid, sel_setContentSize, CGSize{375, 900});
//   objc::send(grid, sel_setShowsVerticalScrollIndicator, false);
#pragma once

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_view.h"

class UIScrollView : public UIView {
 public:
  static objc::Class* cls();

  CGSize contentSize;
  CGPoint contentOffset;
  bool showsHorizontalScrollIndicator = true;
  bool showsVerticalScrollIndicator = true;

  UIScrollView() { clipsToBounds = true; }

  CGPoint boundsOrigin() const override { return contentOffset; }
  // The offset moved by (dx, dy), kept within the content.
  CGPoint offsetMovedBy(double dx, double dy) const;
  void describe(ui::ViewNode& node) const override;
};
