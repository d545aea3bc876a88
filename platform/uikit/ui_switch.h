// UISwitch: an on/off control. A tap flips it and sends
// UIControlEventValueChanged; setOn:animated: sent by code sends nothing.
//
//   auto toggle = objc::make<UISwitch>();
//   objc::send(toggle, sel_initWithFrame, CGRect{0, 0, 51, 31});
//   objc::send(toggle, sel_addTarget_action_forControlEvents, cell, std::string("changed:"),
//              UIControlEventValueChanged);
//   toggle->tap();   // on, and -[cell changed:toggle]
#pragma once

#include "platform/uikit/ui_control.h"

class UISwitch : public UIControl {
 public:
  static objc::Class* cls();

  static constexpr CGSize kSize{51, 31};

  bool on = false;

  void describe(ui::ViewNode& node) const override;

 protected:
  void actOnTouchUpInside() override;
};
