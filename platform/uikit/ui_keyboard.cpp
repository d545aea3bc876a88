/*
 * Tracks whether the keyboard is up and moves it. firstResponderChanged raises it at once when a
 * responder exists. When none does, it schedules a recheck for the next run-loop pass, so
 * switching fields does not lower it. Each move posts notifications carrying the begin and end
 * frames as strings, then shows or hides the keyboard window. pressReturn forwards return to the
 * text field's delegate.
 */
#include "platform/uikit/ui_keyboard.h"

#include "platform/uikit/ui_keyboard_view.h"

#include <cstdio>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_text_field.h"

std::string NSStringFromCGRect(CGRect rect) {
  char text[128];
  // %g drops trailing zeros, so {0, 264, 768, 264} writes "{{0, 264}, {768, 264}}".
  std::snprintf(text, sizeof text, "{{%g, %g}, {%g, %g}}", rect.origin.x, rect.origin.y,
                rect.size.width, rect.size.height);
  return text;
}

CGRect CGRectFromString(std::string_view text) {
  double x = 0, y = 0, width = 0, height = 0;
  // Spaces in the format match any whitespace, so what NSStringFromCGRect writes parses back.
  // Anything that yields fewer than four numbers gives a zero rect.
  if (std::sscanf(std::string(text).c_str(), " {{%lf , %lf } , {%lf , %lf }}", &x, &y, &width,
                  &height) != 4)
    return {};
  return {x, y, width, height};
}

namespace ui::keyboard {
namespace {

// Portrait heights of the system keyboard.
constexpr double kPhoneHeight = 216;
constexpr double kTabletHeight = 264;
constexpr double kTabletScreenWidth = 768;

bool& shown() {
  static bool up = false;
  return up;
}

CGRect frameWhen(bool up) {
  CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  // A screen at least 768 points wide counts as a tablet, with a 264-point keyboard; any narrower
  // screen gets 216.
  const double height = screen.size.width >= kTabletScreenWidth ? kTabletHeight : kPhoneHeight;
  // Down, the frame sits just below the screen. On a 320x480 screen, up gives y = 480 - 216 = 264
  // and down gives y = 480.
  const double top = screen.size.height - (up ? height : 0);
  return {0, top, screen.size.width, height};
}

void move(bool up) {
  // A second move in the same direction posts nothing.
  if (shown() == up) return;
  // Taken before the flag flips, so the begin frame describes where the keyboard was.
  const CGRect begin = frameWhen(shown());
  shown() = up;
  ns::Dictionary info{
      {UIKeyboardFrameBeginUserInfoKey, NSStringFromCGRect(begin)},
      {UIKeyboardFrameEndUserInfoKey, NSStringFromCGRect(frameWhen(up))},
      {UIKeyboardAnimationDurationUserInfoKey, kAnimationDuration},
      {UIKeyboardAnimationCurveUserInfoKey, kAnimationCurve},
  };
  auto& center = ns::NotificationCenter::defaultCenter();
  // The frame-change notice comes first, then show or hide, and both come before the window
  // changes.
  center.post(UIKeyboardWillChangeFrameNotification, {}, info);
  center.post(up ? UIKeyboardWillShowNotification : UIKeyboardWillHideNotification, {}, info);
  showWindow(up);
}

}  // namespace

bool isShown() { return shown(); }

CGRect frame() { return frameWhen(shown()); }

void firstResponderChanged() {
  if (ui::firstResponder()) {
    // If the keyboard is already up, the window is laid out again so the keys follow the new
    // responder's keyboard type; move(true) then returns early.
    if (shown()) showWindow(true);  // the keys of the new responder's keyboard
    move(true);
    return;
  }
  // Hiding waits one pass and rechecks. Resigning one field and focusing another in the same pass
  // therefore keeps the keyboard up and posts nothing.
  ns::RunLoop::main().schedule(0, [] {
    if (!ui::firstResponder()) move(false);
  });
}

bool pressReturn() {
  auto* field = objc::cast<UITextField>(ui::firstResponder());
  if (!field) return false;
  // Keeps a reference to the field while its delegate runs.
  objc::Ref<UITextField> keep(field);
  objc::Ref<objc::Object> delegate = field->delegate.lock();
  if (delegate && delegate->respondsToSelector(sel_textFieldShouldReturn.name))
    objc::send(delegate, sel_textFieldShouldReturn, static_cast<objc::id>(field));
  // True whenever a text field is first responder, whether or not it has a delegate that answers.
  return true;
}

}  // namespace ui::keyboard
