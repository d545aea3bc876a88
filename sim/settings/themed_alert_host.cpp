// The Settings process's side of the panel's themed alerts: the printout of
// the cover and of the alert stack, and a person's actions on the alert on
// screen (its buttons, its back button, its field) and on the keyboard.
// Keystrokes go to whatever has the keyboard, as on the device.
#include <string>
#include <vector>

#include "panel/toolkit/DLAVAlertViewController.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_text_field.h"
#include "platform/uikit/user_actions.h"
#include "sim/host/role.h"
#include "sim/settings/themed_alert_screen.h"

namespace sim::settings {
namespace {

using host::Reply;
using host::Request;

// describePanelCover looks the cover up with viewWithTag on the front page's view, using this
// value.
constexpr long kCoverTag = 424162;  // the panel's cover image over its page

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The presenter's stack, bottom to top; empty until the panel has used it.
ns::Array themedAlertStack() {
  // The class is looked up by name at run time, so while the panel's class is not present the
  // stack is simply empty.
  objc::Class* presenterClass = objc::getClass("DLAVAlertViewController");
  if (!presenterClass) return {};
  return objc::send(objc::send(presenterClass, sel_sharedController), sel_alertViews);
}

// The alert on screen (the top of the stack, once it has appeared), or null.
objc::Object* themedAlertOnScreen() {
  ns::Array stack = themedAlertStack();
  if (stack.empty()) return nullptr;
  // Only the top alert can be on screen. While it is appearing or going, isVisible is false, and
  // the actions below refuse to act.
  objc::Object* top = stack.back().object();
  return objc::send(top, sel_isVisible) ? top : nullptr;
}

std::vector<UIButton*> buttonsOf(objc::Object* alert) {
  std::vector<UIButton*> buttons;
  // Only direct subviews that are buttons are returned; buttons nested deeper are not seen.
  for (const auto& sub : static_cast<UIView*>(alert)->subviews)
    if (auto* button = objc::cast<UIButton>(sub.get())) buttons.push_back(button);
  return buttons;
}

// A button that shows a picture and no title: the gate's back button.
bool isImageButton(const UIButton* button) {
  // Both a blank title and a normal-state image are required, so a titled button that also has an
  // icon is not taken for the back button.
  return button->currentTitle().empty() && button->images.count(UIControlStateNormal) != 0;
}

std::string keyboardName(long type) {
  return type == UIKeyboardTypeNumberPad ? "number pad" : "default keyboard";
}

std::string describeField(UITextField* field) {
  // The length is counted in UTF-16 units, so a character outside the basic plane, such as an
  // emoji, counts as 2. Only the length is printed, never the text itself.
  const std::size_t length = ns::utf16Length(field->text);
  std::string line = " field: " + std::to_string(length) +
                     (length == 1 ? " character" : " characters") + " " +
                     quoted(field->placeholder) + ", " + keyboardName(field->keyboardType);
  // The word editing marks the field that currently has the keyboard.
  if (objc::send(field, sel_isFirstResponder)) line += ", editing";
  return line;
}

std::string describeAlert(objc::Object* alert, const char* state) {
  // No colon after "alert": the printout's lines for system alerts start "alert:".
  std::string line =
      std::string("themed alert") + state + " " + quoted(objc::send(alert, sel_title));
  const std::string message = objc::send(alert, sel_message);
  if (!message.empty()) line += " " + quoted(message);
  const long count = objc::send(alert, sel_numberOfButtons);
  for (long i = 0; i < count; ++i)
    line += " [" + objc::send(alert, sel_buttonTitleAtIndex, i) + "]";
  // Fields are requested by index until the answer is not a text field, so an alert with one field
  // adds one field part to the line.
  for (long i = 0;; ++i) {
    auto* field = objc::cast<UITextField>(objc::send(alert, sel_textFieldAtIndex, i).get());
    if (!field) break;
    line += describeField(field);
  }
  for (UIButton* button : buttonsOf(alert))
    if (isImageButton(button)) line += ", back button";
  char width[32];
  // %g drops trailing zeros, so a width of 270.0 prints as "width 270".
  std::snprintf(width, sizeof width, ", width %g", objc::send(alert, sel_frame).size.width);
  return line + width;
}

Reply refused(const std::string& why) { return {{"refused: " + why}}; }

Reply pressButton(const Request& r) {
  if (r.args.empty()) return Reply::failure("usage: themed-press BUTTON");
  // The title to match is the request's whole text, so a title made of several words can be
  // pressed.
  const std::string title = r.text;
  objc::Object* alert = themedAlertOnScreen();
  if (!alert) return refused("no themed alert is on screen");
  for (UIButton* button : buttonsOf(alert)) {
    // The first button whose current title matches exactly is tapped. A tap that returns false is
    // reported as refused, not as a failure.
    if (button->currentTitle() != title) continue;
    return button->tap() ? Reply{{"pressed " + title}} : refused("the button does not react");
  }
  return refused("the themed alert has no button \"" + title + "\"");
}

Reply pressBack(const Request&) {
  objc::Object* alert = themedAlertOnScreen();
  if (!alert) return refused("no themed alert is on screen");
  for (UIButton* button : buttonsOf(alert))
    if (isImageButton(button))
      return button->tap() ? Reply{{"pressed the back button"}}
                           : refused("the button does not react");
  return refused("the themed alert has no back button");
}

Reply tapField(const Request&) {
  objc::Object* alert = themedAlertOnScreen();
  if (!alert) return refused("no themed alert is on screen");
  // Only the first field can be tapped. Once it becomes first responder, keyboard-type and
  // keyboard-delete act on it.
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  if (!field) return refused("the themed alert has no text field");
  objc::send(field, sel_becomeFirstResponder);
  return {{"tapped the field"}};
}

// This is the first responder if it is a text field, so the keyboard commands work on any field,
// not only on a themed alert's field.
UITextField* fieldWithKeyboard() { return objc::cast<UITextField>(ui::firstResponder()); }

// One keystroke per character (a character may take several bytes).
Reply typeKeys(const Request& r) {
  if (r.args.empty()) return Reply::failure("usage: keyboard-type TEXT");
  std::size_t typed = 0;
  for (const std::string& key : ui::user::keystrokes(r.text)) {
    // The first responder is looked up again before every keystroke, so a keystroke that takes the
    // keyboard away stops the typing there. Keys already typed stay in the field.
    UITextField* field = fieldWithKeyboard();
    if (!field) return refused("the keyboard is down");
    objc::send(field, sel_insertText, key);
    ++typed;
  }
  return {{"typed " + std::to_string(typed) + " keystrokes"}};
}

Reply deleteKey(const Request&) {
  UITextField* field = fieldWithKeyboard();
  if (!field) return refused("the keyboard is down");
  objc::send(field, sel_deleteBackward);
  return {{"deleted one character"}};
}

Reply dismissKeyboard(const Request&) {
  UITextField* field = fieldWithKeyboard();
  // Dismissing when nothing has the keyboard is refused rather than ignored.
  if (!field) return refused("the keyboard is already down");
  objc::send(field, sel_resignFirstResponder);
  return {{"the keyboard went down"}};
}

// Each registrar adds a command that runs inside the host process. Its fields are name, usage,
// summary and handler.
const host::HostCommandRegistrar kCommands[] = {
    host::HostCommandRegistrar({"themed-press", "themed-press BUTTON",
                                "presses a button of the themed alert on screen", &pressButton}),
    host::HostCommandRegistrar(
        {"themed-back", "themed-back", "presses the themed alert's back button", &pressBack}),
    host::HostCommandRegistrar({"themed-field", "themed-field",
                                "taps the themed alert's field (the keyboard comes up)",
                                &tapField}),
    host::HostCommandRegistrar({"keyboard-type", "keyboard-type TEXT",
                                "types on the keyboard, one keystroke a character", &typeKeys}),
    host::HostCommandRegistrar(
        {"keyboard-delete", "keyboard-delete", "presses the keyboard's delete key", &deleteKey}),
    host::HostCommandRegistrar(
        {"keyboard-dismiss", "keyboard-dismiss", "puts the keyboard down", &dismissKeyboard}),
};

}  // namespace

void describePanelCover(std::vector<std::string>& lines) {
  UIViewController* page = ps::user::frontPage();
  // Nothing is printed when there is no front page, no view or no tagged view.
  if (!page || !page->view) return;
  auto* cover = objc::cast<UIView>(objc::send(page->view.get(), sel_viewWithTag, kCoverTag).get());
  if (!cover) return;
  // The cover counts as shown only when it is not hidden, has an alpha above 0 and has a nonzero
  // width and height. A cover faded to alpha 0 therefore prints "cover: gone".
  const bool seen = !cover->hidden && cover->alpha > 0 && cover->frame.size.width > 0 &&
                    cover->frame.size.height > 0;
  lines.push_back(seen ? "cover: shown" : "cover: gone");
}

void describeThemedAlerts(std::vector<std::string>& lines) {
  ns::Array stack = themedAlertStack();
  for (std::size_t i = 0; i < stack.size(); ++i) {
    objc::Object* alert = stack[i].object();
    // Only the last alert in the stack is the top.
    const bool top = i + 1 == stack.size();
    // Alerts below the top print as waiting. The top alert prints with no state when it is
    // visible, and as coming or going otherwise. With three alerts, the first two print waiting.
    const char* state = !top                               ? " waiting"
                        : objc::send(alert, sel_isVisible) ? ""
                                                           : " coming or going";
    lines.push_back(describeAlert(alert, state));
  }
}

}  // namespace sim::settings
