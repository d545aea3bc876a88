#include "sim/simulator/demo.h"

namespace sim {

// The first loop an owner goes through: set the locker up in Settings, pass
// the panel's own lock, lock Mail in the grid, and find Mail asking for the
// password on the home screen.
const std::vector<std::string>& demoScript() {
  static const std::vector<std::string> script = {
      "echo A simulated iPad has booted with the locker installed into SpringBoard.",
      "processes",
      "echo The owner opens the locker's panel in Settings and sets a password:",
      "settings-open Vellgard Pro",
      "settings-tap Setup",
      "settings-fill SafetyWordID blue",
      "settings-fill PasswordID 1234",
      "settings-fill ConfirmPasswordID 1234",
      "settings-bar Save",
      "wait 0.1",
      "settings-press Dismiss",
      "echo Back in Settings later, the panel is covered until the password is typed:",
      "settings-home",
      "settings-open Vellgard Pro",
      "wait 0.5",
      "screen com.apple.Preferences",
      "gate-type 1234",
      "wait 1",
      "echo The owner opens the application grid and touches Mail:",
      "settings-tap Lock Apps",
      "wait 0.5",
      "settings-tap-item Mail",
      "screen com.apple.Preferences",
      "settings-sheet Lock",
      "echo Leaving Settings tells SpringBoard; tapping Mail now asks for the password:",
      "settings-home",
      "tap Mail",
      "screen com.apple.springboard",
      "echo The keystroke that completes the password opens Mail a tenth of a second later:",
      "type 1234",
      "wait 0.1",
      "screen com.apple.springboard",
      "echo Maps is not locked and opens at once:",
      "home",
      "tap Maps",
      "screen com.apple.springboard",
      "echo Demo finished. Run vellgard-sim on a terminal to type commands (help lists them).",
  };
  return script;
}

}  // namespace sim
