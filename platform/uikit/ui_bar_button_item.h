// UIBarButtonItem: a button of a navigation bar. A tap sends its action to
// its target (held weakly): a message with no argument ("saveInformation") or
// one taking the item ("save:"). A disabled item takes no taps.
//
//   auto reset = objc::make<UIBarButtonItem>();
//   objc::send(reset, sel_initWithTitle_style_target_action, std::string("Reset"),
//              UIBarButtonItemStyleBordered, page, std::string("showResetToDefaultsAlert"));
//   objc::send(objc::send(page, sel_navigationItem), sel_setRightBarButtonItem, reset.get());
//   reset->press();   // a person taps it
#pragma once

#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"

class UIBarButtonItem : public NSObject {
 public:
  static objc::Class* cls();

  std::string title;
  long style = UIBarButtonItemStylePlain;
  objc::WeakPtr<objc::Object> target;
  std::string action;
  bool enabled = true;

  // A person taps the button: sends the action to the target, if it still lives.
  void press();
};
