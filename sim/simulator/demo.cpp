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
      "tap Settings",
      "tap Vellgard Pro",
      "tap Setup",
      "tap SafetyWordID",
      "type blue",
      "tap PasswordID",
      "type 1234",
      "tap ConfirmPasswordID",
      "type 1234",
      "press Save",
      "wait 0.1",
      "press Dismiss",
      "echo Back in Settings later, the panel is covered until the password is typed:",
      "home",
      "tap Settings",
      "tap Vellgard Pro",
      "wait 0.5",
      "screen",
      "type 1234",
      "wait 1",
      "echo The owner opens the application grid and touches Mail:",
      "tap Lock Apps",
      "wait 0.5",
      "tap Mail",
      "screen",
      "press Lock",
      "echo Leaving Settings tells SpringBoard; tapping Mail now asks for the password:",
      "home",
      "tap Mail",
      "screen",
      "echo The keystroke that completes the password opens Mail a tenth of a second later:",
      "type 1234",
      "wait 0.1",
      "screen",
      "echo Maps is not locked and opens at once:",
      "home",
      "tap Maps",
      "screen",
      "echo Demo finished. Run vellgard-sim on a terminal to type commands (help lists them).",
  };
  return script;
}

}  // namespace sim
