#include "platform/preferences/ps_table_cell.h"

namespace {

PSTableCell* asCell(objc::id self) { return static_cast<PSTableCell*>(self); }

objc::Ref<objc::Object> Cell_specifier(objc::id self, objc::SEL) { return asCell(self)->specifier; }
void Cell_setSpecifier(objc::id self, objc::SEL, objc::id spec) {
  asCell(self)->specifier = objc::cast<PSSpecifier>(spec);
}
ns::Value Cell_value(objc::id self, objc::SEL) { return asCell(self)->value; }
void Cell_setValue(objc::id self, objc::SEL, ns::Value value) {
  asCell(self)->value = std::move(value);
}
void Cell_refresh(objc::id self, objc::SEL, objc::id spec) {
  if (auto* specifier = objc::cast<PSSpecifier>(spec)) {
    asCell(self)->specifier = specifier;
    asCell(self)->text = specifier->name;
  }
}

}  // namespace

objc::Class* PSTableCell::cls() {
  static objc::Class* c =
      objc::defineClass<PSTableCell>("PSTableCell", UITableViewCell::cls(), [](objc::Class* k) {
        k->addMethod(sel_specifier, &Cell_specifier);
        k->addMethod(sel_setSpecifier, &Cell_setSpecifier);
        k->addMethod(sel_value, &Cell_value);
        k->addMethod(sel_setValue, &Cell_setValue);
        k->addMethod(sel_refreshCellContentsWithSpecifier, &Cell_refresh);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSTableCellRegistered = PSTableCell::cls();
