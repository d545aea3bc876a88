// ABTableViewCell: a table cell that draws its whole content in one view of
// its own (ABTableViewCellView) instead of composing label and image
// subviews, so that scrolling stays cheap. Subclasses replace
// drawContentView:, which the drawing view calls from its drawRect:.
//
//   class AppCell : public ABTableViewCell { ... };
//   k->addMethod(sel_drawContentView, &AppCell_drawContentView);
//   objc::send(cell, sel_setNeedsDisplay);   // the cell and its drawing view redraw
//
// The drawing view is the cell's bounds less 1 point of height, so that the
// row separator stays visible.
#pragma once

#include "platform/uikit/table_selectors.h"
#include "platform/uikit/ui_table_view_cell.h"

inline constexpr objc::Selector<void(CGRect)> sel_drawContentView{"drawContentView:"};

class ABTableViewCellView : public UIView {
 public:
  static objc::Class* cls();
};

class ABTableViewCell : public UITableViewCell {
 public:
  static objc::Class* cls();

  objc::Ref<ABTableViewCellView> contentView;  // the drawing view
};
