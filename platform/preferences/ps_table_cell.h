// PSTableCell: the cell of one specifier. It shows the specifier's label and
// the value its page read through the getter (a switch's state, a title
// value). Text specifiers get a PSEditableTableCell instead.
//
//   auto cell = objc::send(page, sel_cachedCellForSpecifierID, std::string("LockSelf"));
//   objc::send(cell, sel_value).boolValue();   // the switch is on
#pragma once

#include "platform/foundation/value.h"
#include "platform/preferences/ps_specifier.h"
#include "platform/uikit/ui_table_view_cell.h"

class PSTableCell : public UITableViewCell {
 public:
  static objc::Class* cls();

  objc::Ref<PSSpecifier> specifier;
  ns::Value value;
};
