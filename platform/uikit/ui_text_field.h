// UITextField: one line of editable text. The keyboard delivers each
// keystroke with insertText: (or deleteBackward); the delegate is asked
// textField:shouldChangeCharactersInRange:replacementString: first, and a NO
// drops the keystroke. The insertion point is always at the end of the text.
//
//   objc::send(field, sel_setDelegate, checker);
//   objc::send(field, sel_insertText, std::string("4"));   // asks checker, then appends
//   objc::send(field, sel_text);                           // "4" unless checker said NO
//
// A touch that lifts inside the field makes it the first responder (the
// keyboard comes up for it).
#pragma once

#include <string>

#include "platform/uikit/ui_view.h"

class UITextField : public UIView {
 public:
  static objc::Class* cls();

  std::string text;
  std::string placeholder;
  long keyboardType = UIKeyboardTypeDefault;
  bool secureTextEntry = false;
  objc::WeakPtr<objc::Object> delegate;

  void describe(ui::ViewNode& node) const override;
};
