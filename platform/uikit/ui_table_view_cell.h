// UITableViewCell: one row of a table, a view that carries its own subviews:
// its text label at the left, its detail label (a value) at the right, and
// whatever else its owner adds (switches, badges). A touch that lifts inside
// the cell selects its row: the table tells its delegate.
//
//   auto cell = objc::make<UITableViewCell>();
//   objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
//              std::string("Switch"));
//   objc::send(cell, sel_addSubview, badge.get());
#pragma once

#include <string>

#include "platform/uikit/controller_selectors.h"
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
  bool selected = false;               // shown highlighted

  void describe(ui::ViewNode& node) const override;
};
