// The on-screen keyboard as a person sees it: UIKeyboard, a view of key
// buttons in a window of its own above every other window of the process,
// shown while the keyboard is up (ui_keyboard.h). The keys follow the first
// responder's keyboard type: digits on the number pad, letters, space and
// return otherwise, and a delete key (labelled "Delete") on both. A key types
// its character into the first responder; holding delete deletes one
// character at once, another after half a second and then one every tenth of
// a second until the finger lifts.
//
//   ui::keyboard::window();   // null until the keyboard first came up
#pragma once

#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_window.h"

class UIKeyboard : public UIView {
 public:
  static objc::Class* cls();

  long keyboardType = UIKeyboardTypeDefault;

  // Lays the keys out anew for `type` within the keyboard's frame.
  void layOutKeys(long type);
};

namespace ui::keyboard {

inline constexpr double kWindowLevel = 10000;
inline constexpr double kRepeatDelay = 0.5;
inline constexpr double kRepeatInterval = 0.1;

UIWindow* window();
// Shows or hides the keyboard's window at the keyboard's frame.
void showWindow(bool shown);

}  // namespace ui::keyboard
