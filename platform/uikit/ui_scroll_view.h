// UIScrollView: a view whose content may be larger than itself. The stand-in
// keeps the content size and the indicator settings; it does not scroll.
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
  bool showsHorizontalScrollIndicator = true;
  bool showsVerticalScrollIndicator = true;

  UIScrollView() { clipsToBounds = true; }
  void describe(ui::ViewNode& node) const override;
};
