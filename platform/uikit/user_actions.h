// What a person does with UIKit's alerts: tap a button by its title, type one
// keystroke into a field, delete one character. Only the alert on screen takes
// touches and keystrokes.
//
//   ui::user::Outcome typed = ui::user::typeIntoAlert("4");
//   if (!typed.done()) std::puts(typed.refusal.c_str());   // "no alert is on screen"
//   ui::user::tapAlertButton("Cancel");
#pragma once

#include <string>
#include <vector>

namespace ui::user {

// What became of an action: carried out, or refused with the reason a person
// would see.
struct Outcome {
  std::string refusal;  // empty when the action was carried out
  bool done() const { return refusal.empty(); }
  static Outcome ok() { return {}; }
  static Outcome refused(std::string why) { return {std::move(why)}; }
};

// The keystrokes that type `text`: one for each UTF-8 character.
std::vector<std::string> keystrokes(const std::string& text);

Outcome tapAlertButton(const std::string& title);
// One keystroke (one character, possibly several bytes) into field `fieldIndex`.
Outcome typeIntoAlert(const std::string& keystroke, long fieldIndex = 0);
Outcome deleteInAlert(long fieldIndex = 0);

}  // namespace ui::user
