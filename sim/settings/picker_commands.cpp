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
#include "sim/settings/settings_action.h"
#include "sim/simulator/command.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

const CommandRegistrar kCommands[] = {
    CommandRegistrar(settingsAction("settings-tap-item", "settings-tap-item NAME",
                                    "touches the item with this name in the grid of Settings' page",
                                    1, kAnyCount, "tap-item")),
    CommandRegistrar(settingsAction("settings-sheet", "settings-sheet BUTTON",
                                    "presses a button of the action sheet on Settings' screen", 1,
                                    kAnyCount, "sheet")),
};

}  // namespace
}  // namespace sim
