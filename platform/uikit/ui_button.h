// UIButton: a control with a title or an image per state, which sends its
// actions to its targets when touched. A person's tap is touch down (the
// button shows highlighted) then touch up inside; a disabled or hidden
// button takes no touches. Targets are held weakly.
//
//   auto enter = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
//   objc::send(enter, sel_setTitle_forState, std::string("Enter"), UIControlStateNormal);
//   objc::send(enter, sel_addTarget_action_forControlEvents, page, std::string("enter:"),
//              UIControlEventTouchUpInside);
//   static_cast<UIButton*>(enter.get())->tap();   // sends -[page enter:button]
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_view.h"

class UIButton : public UIView {
 public:
  static objc::Class* cls();

  struct Target {
    objc::WeakPtr<objc::Object> receiver;
    std::string action;
    unsigned long events;
  };

  long buttonType = UIButtonTypeCustom;
  std::map<unsigned long, std::string> titles;  // by control state
  std::map<unsigned long, objc::Ref<objc::Object>> titleColors;
  std::map<unsigned long, objc::Ref<objc::Object>> images;
  objc::Ref<UIFont> font = UIFont::systemFont(17, false);
  bool enabled = true;
  bool highlighted = false;
  bool showsTouchWhenHighlighted = false;
  std::vector<Target> targets;

  // The state the button is in, and its title there (the normal one when
  // that state has none).
  unsigned long state() const;
  std::string currentTitle() const;

  // A person taps the button. Returns whether the touch landed.
  bool tap();
  // Sends the actions registered for any of `events`, in the order added.
  void sendActions(unsigned long events);
};
