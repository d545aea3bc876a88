// The on-screen keyboard. It comes up when a view becomes first responder and
// goes down when none is left; going down waits for the end of the run-loop
// pass, so moving from one text field to the next keeps it up. Each move
// posts, in-process and with no object, UIKeyboardWillChangeFrameNotification
// and then UIKeyboardWillShowNotification or UIKeyboardWillHideNotification;
// once down, UIKeyboardDidHideNotification. A tablet's keyboard has a key of
// its own ("Hide Keyboard") that resigns the first responder.
// Their user info holds the keyboard's begin and end frames in screen points
// (as NSStringFromCGRect writes them), the animation duration (0.25 s) and
// the animation curve (7, the keyboard's own).
//
//   center.addObserver(me, UIKeyboardWillChangeFrameNotification, {},
//       [](const ns::Notification& n) {
//         CGRect end =
//         CGRectFromString(n.userInfo.at(UIKeyboardFrameEndUserInfoKey).description());
//       });
//   objc::send(field, sel_becomeFirstResponder);   // the keyboard comes up
//   ui::keyboard::pressReturn();                   // textFieldShouldReturn: to its delegate
#pragma once

#include <string>
#include <string_view>

#include "platform/uikit/geometry.h"

inline constexpr char UIKeyboardWillShowNotification[] = "UIKeyboardWillShowNotification";
inline constexpr char UIKeyboardWillHideNotification[] = "UIKeyboardWillHideNotification";
inline constexpr char UIKeyboardDidHideNotification[] = "UIKeyboardDidHideNotification";
inline constexpr char UIKeyboardWillChangeFrameNotification[] =
    "UIKeyboardWillChangeFrameNotification";
inline constexpr char UIKeyboardFrameBeginUserInfoKey[] = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr char UIKeyboardFrameEndUserInfoKey[] = "UIKeyboardFrameEndUserInfoKey";
inline constexpr char UIKeyboardAnimationDurationUserInfoKey[] =
    "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr char UIKeyboardAnimationCurveUserInfoKey[] = "UIKeyboardAnimationCurveUserInfoKey";

// "{{x, y}, {width, height}}", and back (a malformed text gives a zero rect).
std::string NSStringFromCGRect(CGRect rect);
CGRect CGRectFromString(std::string_view text);

namespace ui::keyboard {

inline constexpr double kAnimationDuration = 0.25;
inline constexpr long kAnimationCurve = 7;

bool isShown();
// Where the keyboard is: along the bottom of the screen when shown, just
// below it when not.
CGRect frame();

// The responder tells the keyboard that the first responder changed.
void firstResponderChanged();

// A person presses the return key: the first responder's delegate is asked
// textFieldShouldReturn:. Returns whether a text field had the keyboard.
bool pressReturn();

}  // namespace ui::keyboard
