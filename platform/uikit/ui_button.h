// UIButton: a control (ui_control.h) with a title or an image per state.
//
//   auto enter = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
//   objc::send(enter, sel_setTitle_forState, std::string("Enter"), UIControlStateNormal);
//   objc::send(enter, sel_addTarget_action_forControlEvents, page, std::string("enter:"),
//              UIControlEventTouchUpInside);
//   static_cast<UIButton*>(enter.get())->tap();   // sends -[page enter:button]
#pragma once

#include <map>
#include <string>

#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_font.h"

class UIButton : public UIControl {
 public:
  static objc::Class* cls();

  long buttonType = UIButtonTypeCustom;
  std::map<unsigned long, std::string> titles;  // by control state
  std::map<unsigned long, objc::Ref<objc::Object>> titleColors;
  std::map<unsigned long, objc::Ref<objc::Object>> images;
  objc::Ref<UIFont> font = UIFont::systemFont(17, false);
  bool showsTouchWhenHighlighted = false;

  // The title and image of the state the button is in (the normal one's
  // when that state has none).
  std::string currentTitle() const;
  objc::Ref<objc::Object> currentImage() const;

  void describe(ui::ViewNode& node) const override;
};
