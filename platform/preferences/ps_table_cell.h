// PSTableCell: the cell of one specifier. It shows the specifier's label and
// the value its page read through the getter: a switch cell has a UISwitch at
// its right (labelled with the row's name), a title value shows in the
// detail label. Text specifiers get a
// PSEditableTableCell instead. Its accessibility identifier is the
// specifier's identifier.
//
// A person sliding the switch sets the cell's value and hands it to the
// page's setPreferenceValue:specifier:.
//
//   auto cell = objc::send(page, sel_cachedCellForSpecifierID, std::string("LockSelf"));
//   objc::send(cell, sel_value).boolValue();   // the switch is on
#pragma once

#include "platform/foundation/value.h"
#include "platform/preferences/ps_specifier.h"
#include "platform/uikit/ui_switch.h"
#include "platform/uikit/ui_table_view_cell.h"

class PSTableCell : public UITableViewCell {
 public:
  static objc::Class* cls();

  objc::Ref<PSSpecifier> specifier;
  ns::Value value;
  objc::WeakPtr<objc::Object> listController;  // the page it belongs to
  objc::Ref<UISwitch> control;                 // a switch cell's

  // Shows `value` (the switch's state, the detail text).
  void showValue();
  // Keeps the switch at the right edge.
  void layoutSubviews() override;
};
