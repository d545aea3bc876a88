// UITableViewCell: one row of a table, a view that carries its own subviews
// (labels, switches, badges). The stand-in keeps a list page's texts as
// fields; other cells show a text label and an image view, made on first use.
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
#include "platform/uikit/ui_view.h"

class UITableViewCell : public UIView {
 public:
  static objc::Class* cls();

  // Cells are as wide as their table; this is the height of one row.
  static constexpr double kDefaultHeight = 44;

  long style = 0;
  std::string reuseIdentifier;
  std::string text;        // the main label
  std::string detailText;  // the value at the right, if any

  objc::Ref<UIView> textLabel;  // a UILabel, null until asked for
  objc::Ref<UIView> imageView;  // a UIImageView, null until asked for
  long accessoryType = UITableViewCellAccessoryNone;
  long selectionStyle = UITableViewCellSelectionStyleBlue;
  bool highlighted = false;
  bool selected = false;
  bool editing = false;
  unsigned long editingState = UITableViewCellStateDefaultMask;  // the controls shown

  // Places the text label and image view within the cell's current frame.
  void layOutContent();
};
