#include "sim/simulator/demo.h"

namespace sim {

const std::vector<std::string>& demoScript() {
  static const std::vector<std::string> script = {
      "echo A simulated iPad has booted with the locker installed into SpringBoard.",
      "processes",
      "modules com.apple.springboard",
      "echo The owner sets a password, locks Mail and switches locking on:",
      "settings UniversalPassword \"1234\"",
      "settings Identifiers [{\"BundleID\": \"com.apple.mobilemail\", \"Password\": \"1234\", "
      "\"IsFolder\": false}]",
      "enable-locking on",
      "post vexa.vellgardpro.update.all.settings",
      "echo Tapping Mail asks for the password instead of opening it:",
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
