/*
 * Makes UISwitch a runtime class under UIControl whose isOn and setOn:animated: work on the on
 * field; the animated flag is ignored.
 */
#include "platform/uikit/ui_switch.h"

#include "platform/uikit/screen_tree.h"

namespace {

UISwitch* asSwitch(objc::id self) { return static_cast<UISwitch*>(self); }

bool Switch_isOn(objc::id self, objc::SEL) { return asSwitch(self)->on; }
void Switch_setOn(objc::id self, objc::SEL, bool on, bool) { asSwitch(self)->on = on; }

}  // namespace

void UISwitch::actOnTouchUpInside() {
  // Goes through the setOn:animated: message rather than writing on directly, so an override of
  // that selector also sees taps. It flips the value before value-changed goes out.
  objc::send(this, sel_setOn_animated, !on, true);
  sendActions(UIControlEventValueChanged);
}

void UISwitch::describe(ui::ViewNode& node) const {
  UIControl::describe(node);
  node.on = on;
}

objc::Class* UISwitch::cls() {
  static objc::Class* c =
      objc::defineClass<UISwitch>("UISwitch", UIControl::cls(), [](objc::Class* k) {
        k->addMethod(sel_isOn, &Switch_isOn);
        k->addMethod(sel_setOn_animated, &Switch_setOn);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUISwitchRegistered = UISwitch::cls();
