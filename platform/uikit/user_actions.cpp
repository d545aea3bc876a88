/*
 * Carries out a person's actions on the alert AlertPresenter reports as visible: tapping a button
 * found by its title, inserting one keystroke into a text field or deleting backward in it, plus
 * splitting text into one keystroke per character. Each action returns a refusal that names the
 * alert when there is no alert, button or field to act on.
 */
#include "platform/uikit/user_actions.h"

#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"

namespace ui::user {
namespace {

// The field of the alert on screen that takes keystrokes, or the reason there is none.
Outcome findField(long index, UITextField*& field) {
  UIAlertView* alert = AlertPresenter::shared().visibleAlert();
  if (!alert) return Outcome::refused("no alert is on screen");
  // Refuses negative indices and those past the last field, such as index 1 on an alert with one
  // field.
  if (index < 0 || index >= static_cast<long>(alert->textFields.size()))
    return Outcome::refused("the alert \"" + alert->title + "\" has no text field " +
                            std::to_string(index));
  // The field is written only on success; callers start it at null.
  field = alert->textFields[index].get();
  return Outcome::ok();
}

}  // namespace

std::vector<std::string> keystrokes(const std::string& text) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    keys.push_back(text.substr(i, n));
    i += n;
  }
  return keys;
}

Outcome tapAlertButton(const std::string& title) {
  UIAlertView* alert = AlertPresenter::shared().visibleAlert();
  if (!alert) return Outcome::refused("no alert is on screen");
  // A negative index means no button has that title.
  long index = alert->buttonIndexForTitle(title);
  if (index < 0)
    return Outcome::refused("the alert \"" + alert->title + "\" has no button \"" + title + "\"");
  alert->tapButton(index);
  return Outcome::ok();
}

Outcome typeIntoAlert(const std::string& keystroke, long fieldIndex) {
  UITextField* field = nullptr;
  Outcome found = findField(fieldIndex, field);
  if (!found.done()) return found;
  objc::send(field, sel_insertText, keystroke);
  return Outcome::ok();
}

Outcome deleteInAlert(long fieldIndex) {
  UITextField* field = nullptr;
  Outcome found = findField(fieldIndex, field);
  if (!found.done()) return found;
  objc::send(field, sel_deleteBackward);
  return Outcome::ok();
}

}  // namespace ui::user
