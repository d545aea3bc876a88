/*
 * Registers the PSTableCell class and binds its value, specifier, refresh and switch-callback
 * selectors to the functions below. refreshCellContentsWithSpecifier: stores the specifier and
 * sets the label and accessibility identifier. For a switch row it also creates a UISwitch once,
 * lays it out and targets it at _switchChanged:. setValue: stores the value and calls showValue,
 * which pushes it into the switch or, for a title value row, into the detail label. Sliding the
 * switch runs _switchChanged:, which feeds the new state through setValue: and then to the list
 * controller.
 */
#include "platform/preferences/ps_table_cell.h"

#include "platform/preferences/selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"

namespace {

// Each function below is installed on PSTableCell (see cls), so self is a PSTableCell or a
// subclass of it.
PSTableCell* asCell(objc::id self) { return static_cast<PSTableCell*>(self); }

objc::Ref<objc::Object> Cell_specifier(objc::id self, objc::SEL) { return asCell(self)->specifier; }
void Cell_setSpecifier(objc::id self, objc::SEL, objc::id specifier) {
  // objc::cast gives an empty reference when the object is not a PSSpecifier, as the check in
  // Cell_refresh relies on.
  asCell(self)->specifier = objc::cast<PSSpecifier>(specifier);
}
ns::Value Cell_value(objc::id self, objc::SEL) { return asCell(self)->value; }
void Cell_setValue(objc::id self, objc::SEL, ns::Value value) {
  asCell(self)->value = std::move(value);
  // Every setValue: redraws, so the switch and detail label follow the stored value.
  asCell(self)->showValue();
}

inline constexpr objc::Selector<void(objc::id)> sel__switchChanged{"_switchChanged:"};

void Cell_switchChanged(objc::id self, objc::SEL, objc::id control) {
  PSTableCell* cell = asCell(self);
  // Keeps the cell alive until the call returns, whatever the messages below do to other
  // references to it.
  objc::Ref<PSTableCell> keep(cell);
  const ns::Value on(objc::send(control, sel_isOn));
  // Goes through setValue: rather than the field, so showValue runs too.
  objc::send(cell, sel_setValue, on);
  // The page is held weakly and is locked only for this send; it gets the value the cell now
  // holds, with the row's specifier.
  objc::send(cell->listController.lock(), sel_setPreferenceValue_specifier, on,
             static_cast<objc::id>(cell->specifier.get()));
}

constexpr double kMargin = 15;

void Cell_refresh(objc::id self, objc::SEL, objc::id object) {
  PSTableCell* cell = asCell(self);
  auto* specifier = objc::cast<PSSpecifier>(object);
  // Anything but a PSSpecifier leaves the cell untouched.
  if (!specifier) return;
  cell->specifier = specifier;
  objc::send(cell->textLabel, sel_setText, specifier->name);
  objc::send(cell, sel_setAccessibilityIdentifier, specifier->identifier);
  // Only switch rows get a control; other types stop after the label and identifier.
  if (specifier->cellType != PSCellType::Switch) return;
  // A reused cell keeps its switch, and only the accessibility label follows the new row, so no
  // second switch or target is added.
  if (cell->control) {
    objc::send(cell->control, sel_setAccessibilityLabel, specifier->name);
    return;
  }
  cell->control = objc::make<UISwitch>();
  objc::send(cell->control, sel_initWithFrame, CGRect{});
  objc::send(cell->control, sel_setAccessibilityLabel, specifier->name);
  // Positions the new switch from the cell's current frame before it is added as a subview.
  cell->layoutSubviews();
  // The action is passed as the selector's name string.
  objc::send(cell->control, sel_addTarget_action_forControlEvents, self,
             std::string(sel__switchChanged.name), UIControlEventValueChanged);
  objc::send(cell, sel_addSubview, static_cast<objc::id>(cell->control.get()));
}

}  // namespace

// Right-aligns with a 15-point margin and centres vertically; were the switch 51×31 in a 320×44
// cell, it would land at x = 320 − 15 − 51 = 254, y = (44 − 31) / 2 = 6.5.
void PSTableCell::layoutSubviews() {
  if (!control) return;
  const CGSize size = UISwitch::kSize;
  control->frame = CGRect{frame.size.width - kMargin - size.width,
                          (frame.size.height - size.height) / 2, size.width, size.height};
}

// A switch takes precedence; the detail label is written only for title value rows without a
// switch, and a None value clears it to empty text.
void PSTableCell::showValue() {
  if (control) {
    objc::send(control, sel_setOn_animated, value.boolValue(), false);
  } else if (specifier && specifier->cellType == PSCellType::TitleValue) {
    objc::send(detailTextLabel, sel_setText, value.isNone() ? std::string() : value.description());
  }
}

// Defined on the first call only; the static below calls this at load time, so the selectors are
// installed before any message is sent.
objc::Class* PSTableCell::cls() {
  static objc::Class* c =
      objc::defineClass<PSTableCell>("PSTableCell", UITableViewCell::cls(), [](objc::Class* k) {
        k->addMethod(sel_specifier, &Cell_specifier);
        k->addMethod(sel_setSpecifier, &Cell_setSpecifier);
        k->addMethod(sel_value, &Cell_value);
        k->addMethod(sel_setValue, &Cell_setValue);
        k->addMethod(sel_refreshCellContentsWithSpecifier, &Cell_refresh);
        k->addMethod(sel__switchChanged, &Cell_switchChanged);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSTableCellRegistered = PSTableCell::cls();
