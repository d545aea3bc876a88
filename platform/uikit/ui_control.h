// UIControl: a view that acts on touches and sends its actions to its
// targets (held weakly). A person's tap is touch down (the control shows
// highlighted, UIControlEventTouchDown) then touch up: inside the control it
// is UIControlEventTouchUpInside, where the control acts (a switch flips);
// outside it, UIControlEventTouchUpOutside. A disabled control takes touches
// but does nothing with them.
//
//   objc::send(control, sel_addTarget_action_forControlEvents, page, std::string("enter:"),
//              UIControlEventTouchUpInside);
//   control->tap();   // sends -[page enter:control]
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_view.h"

class UIControl : public UIView {
 public:
  static objc::Class* cls();

  struct Target {
    objc::WeakPtr<objc::Object> receiver;
    std::string action;
    unsigned long events;
  };

  bool enabled = true;
  bool highlighted = false;
  bool selected = false;
  std::vector<Target> targets;

  // The state the control is in: disabled, else highlighted and selected.
  unsigned long state() const;

  // A person taps the control where it is. Returns whether the touch landed
  // (a hidden or disabled control takes none).
  bool tap();
  // Sends the actions registered for any of `events`, in the order added.
  void sendActions(unsigned long events);

  // What a touch does: down, then up inside or outside the control.
  void touchDown();
  void touchUp(bool inside);

  void describe(ui::ViewNode& node) const override;

 protected:
  // The control's own answer to a touch that ends inside it, before the
  // TouchUpInside actions.
  virtual void actOnTouchUpInside() {}

 private:
  bool tracking_ = false;
};
