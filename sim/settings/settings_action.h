// Scenario commands that a person carries out in the Settings application:
// the command line goes to Settings' process under the host command's name,
// and what it answers is said. When the action asked for a restart of the
// user interface, the simulator restarts it.
//
//   CommandRegistrar(settingsAction("settings-back", "settings-back",
//                                   "presses Settings' back button", 0, 0, "back"));
#pragma once

#include <cstddef>

#include "sim/simulator/command.h"

namespace sim {

SimCommand settingsAction(const char* name, const char* usage, const char* summary,
                          std::size_t minArgs, std::size_t maxArgs, const char* hostCommand);

}  // namespace sim
