// UITableViewCell: one row of a table, a view that carries its own subviews
// (labels, switches, badges). The stand-in keeps the row's texts as fields.
//
//   auto cell = objc::make<UITableViewCell>();
//   objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
//              std::string("Switch"));
//   objc::send(cell, sel_addSubview, badge.get());
#pragma once

#include <string>

#include "platform/uikit/controller_selectors.h"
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
};
