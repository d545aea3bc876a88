// PSEditableTableCell: the cell of a text specifier, a label and a text field.
// Its value is the field's text; a refresh hands the specifier's keyboard,
// auto-capitalisation and auto-correction to the field and keeps the text.
// The cell is its field's delegate: the return key sends _returnKeyPressed:
// to the specifier's target.
//
//   auto cell = objc::send(page, sel_cachedCellForSpecifierID, std::string("PasswordID"));
//   auto field = objc::send(cell, sel_textField);
//   objc::send(field, sel_becomeFirstResponder);
//   objc::send(field, sel_insertText, std::string("4"));
//   objc::send(cell, sel_value);   // "4"
#pragma once

#include "platform/preferences/ps_table_cell.h"
#include "platform/uikit/ui_text_field.h"

class PSEditableTableCell : public PSTableCell {
 public:
  static objc::Class* cls();

  objc::Ref<UITextField> textField;
  long autoCapitalization = UITextAutocapitalizationTypeSentences;
  long autoCorrection = UITextAutocorrectionTypeDefault;
};
