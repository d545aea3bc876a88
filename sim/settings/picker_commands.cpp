// Scenario commands for the settings panel's grid pages (the lock picker
// "Applications"), carried out by Settings' process: touch an item of the
// grid by its name, press a button of the action sheet on screen.
//
//   settings-open Vellgard Pro
//   settings-tap Lock Apps          # the lock picker loads...
//   wait 0.5                        # ...until the inventory is written
//   settings-tap-item Mail
//   settings-sheet Lock
//   settings-bar Fast Lock          # fast mode: touches lock and unlock at once
//   screen com.apple.Preferences
#include "sim/simulator/command.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

constexpr const char* kSettingsApp = "com.apple.Preferences";

// The whole argument text goes to Settings' process under the host command's name.
SimCommand forwarded(const char* name, const char* usage, const char* summary,
                     const char* hostCommand) {
  return {name,
          usage,
          summary,
          1,
          kAnyCount,
          false,
          [hostCommand](Simulator& device, const CommandLine& line) {
            HostProcess& settings = device.require(kSettingsApp);
            for (const std::string& reply :
                 device.call(settings, std::string(hostCommand) + " " + line.textAfterArgs(0)))
              device.say(reply);
          }};
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar(forwarded("settings-tap-item", "settings-tap-item NAME",
                               "touches the item with this name in the grid of Settings' page",
                               "tap-item")),
    CommandRegistrar(forwarded("settings-sheet", "settings-sheet BUTTON",
                               "presses a button of the action sheet on Settings' screen",
                               "sheet")),
};

}  // namespace
}  // namespace sim
