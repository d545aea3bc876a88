// UITableViewCell: one row of a table, a view that carries its own subviews:
// its text label at the left, its detail label (a value) at the right, an
// image view before the text once asked for, and whatever else its owner
// adds (switches, badges). A touch that lifts inside the cell selects its
// row: the table tells its delegate.
//
//   auto cell = objc::make<UITableViewCell>();
//   objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
//              std::string("Switch"));
//   objc::send(cell, sel_addSubview, badge.get());
//   objc::send(objc::send(cell, sel_textLabel), sel_setText, std::string("Mail"));
//   objc::send(cell, sel_setSelectionStyle, UITableViewCellSelectionStyleNone);
//
// States: highlighted and selected (a tap on a row that has a selection
// style), editing (set by an editing table), and the editing controls shown,
// announced by willTransitionToState:. Changing a state redraws the cell.
#pragma once

#include <string>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/table_selectors.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_view.h"

class UITableViewCell : public UIView {
 public:
  static objc::Class* cls();

  // Cells are as wide as their table; this is the height of one row.
  static constexpr double kDefaultHeight = 44;

  long style = 0;
  std::string reuseIdentifier;
  objc::Ref<UILabel> textLabel;        // made with the cell
  objc::Ref<UILabel> detailTextLabel;  // empty unless the row shows a value
  objc::Ref<UIView> imageView;         // a UIImageView, null until asked for
  long accessoryType = UITableViewCellAccessoryNone;
  long selectionStyle = UITableViewCellSelectionStyleBlue;
  bool highlighted = false;
  bool selected = false;  // shown highlighted
  bool editing = false;
  unsigned long editingState = UITableViewCellStateDefaultMask;  // the controls shown

  // Places the text label after the image view, within the cell's frame.
  void layOutContent();
  void describe(ui::ViewNode& node) const override;
};
