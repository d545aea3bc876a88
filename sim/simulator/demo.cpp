#include "sim/simulator/demo.h"

namespace sim {

const std::vector<std::string>& demoScript() {
  static const std::vector<std::string> script = {
      "echo A simulated device has booted; SpringBoard runs from the start.",
      "processes",
      "modules com.apple.springboard",
      "launch com.apple.Preferences",
      "processes",
      "echo Every process observing a Darwin notification receives it:",
      "post vexa.vellgardpro.update.all.settings",
      "echo Time moves on a clock shared by every process:",
      "wait 1.5",
      "screen",
      "quit com.apple.Preferences",
      "expect-process com.apple.Preferences stopped",
      "echo Demo finished. Run vellgard-sim on a terminal to type commands, or --help.",
  };
  return script;
}

}  // namespace sim
