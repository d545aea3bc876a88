/*
 * A table cell holding a text field that is configured from its specifier. Init runs the
 * superclass initializer, adds a field at x 120 and makes the cell its delegate. Refresh copies
 * the keyboard type, secure entry, placeholder, autocapitalization and autocorrection from the
 * specifier. Value and setValue go through the field's text, and the return key is forwarded as
 * _returnKeyPressed to the specifier's target when that target responds to it.
 */
#include "platform/preferences/ps_editable_table_cell.h"

#include "platform/uikit/toolkit_selectors.h"

namespace {

PSEditableTableCell* asCell(objc::id self) { return static_cast<PSEditableTableCell*>(self); }

objc::id Cell_initWithStyle(objc::id self, objc::SEL cmd, long style, std::string reuse) {
  PSTableCell::cls()->lookup(sel_initWithStyle_reuseIdentifier)(self, cmd, style, std::move(reuse));
  PSEditableTableCell* cell = asCell(self);
  cell->textField = objc::make<UITextField>();
  objc::send(cell->textField, sel_initWithFrame, CGRect{120, 0, 180, 44});
  objc::send(cell, sel_addSubview, static_cast<objc::id>(cell->textField.get()));
  objc::send(cell->textField, sel_setDelegate, self);
  return self;
}

// The return key goes to the page that owns the row.
bool Cell_textFieldShouldReturn(objc::id self, objc::SEL, objc::id field) {
  const PSSpecifier* specifier = asCell(self)->specifier.get();
  // The target is held weakly; once it is gone, nothing is sent.
  objc::Ref<objc::Object> target = specifier ? specifier->target.lock() : nullptr;
  if (target && target->respondsToSelector(sel__returnKeyPressed.name))
    objc::send(target, sel__returnKeyPressed, field);
  // Returns true whether or not a target was told.
  return true;
}

objc::Ref<objc::Object> Cell_textField(objc::id self, objc::SEL) { return asCell(self)->textField; }
ns::Value Cell_value(objc::id self, objc::SEL) {
  return ns::Value(objc::send(asCell(self)->textField, sel_text));
}
void Cell_setValue(objc::id self, objc::SEL, ns::Value value) {
  // An absent value clears the field; any other value is shown by its description.
  objc::send(asCell(self)->textField, sel_setText,
             value.isNone() ? std::string() : value.description());
}

void Cell_refresh(objc::id self, objc::SEL cmd, objc::id object) {
  PSTableCell::cls()->lookup(sel_refreshCellContentsWithSpecifier)(self, cmd, object);
  PSEditableTableCell* cell = asCell(self);
  const PSSpecifier* specifier = cell->specifier.get();
  // A cell without a specifier gets only the superclass refresh.
  if (!specifier) return;
  objc::send(cell->textField, sel_setKeyboardType, specifier->keyboardType);
  // Entry is secure only for SecureEditText cells.
  objc::send(cell->textField, sel_setSecureTextEntry,
             specifier->cellType == PSCellType::SecureEditText);
  objc::send(cell->textField, sel_setPlaceholder, specifier->textProperty("placeholder"));
  cell->autoCapitalization = specifier->autoCapitalization;
  cell->autoCorrection = specifier->autoCorrection;
}

}  // namespace

objc::Class* PSEditableTableCell::cls() {
  static objc::Class* c = objc::defineClass<PSEditableTableCell>(
      "PSEditableTableCell", PSTableCell::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithStyle_reuseIdentifier, &Cell_initWithStyle);
        k->addMethod(sel_textField, &Cell_textField);
        k->addMethod(sel_value, &Cell_value);
        k->addMethod(sel_setValue, &Cell_setValue);
        k->addMethod(sel_refreshCellContentsWithSpecifier, &Cell_refresh);
        k->addMethod(sel_textFieldShouldReturn, &Cell_textFieldShouldReturn);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSEditableTableCellRegistered =
    PSEditableTableCell::cls();
