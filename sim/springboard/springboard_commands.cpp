// Scenario commands for SpringBoard: a person's actions on the home screen,
// its alerts and the app switcher (carried out by SpringBoard's process), and
// the seeding of the settings file and the enable marker.
//
//   settings UniversalPassword "1234"
//   settings Identifiers [{"BundleID": "com.apple.mobilemail", "Password": "1234", "IsFolder":
//   false}] enable-locking on post vexa.vellgardpro.update.all.settings tap Mail type 1234
#include "platform/foundation/file_manager.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tools/settings_inspector/json.h"

namespace sim {
namespace {

// The command line goes to SpringBoard's process as it was written.
void forward(Simulator& device, const CommandLine& line) {
  HostProcess& springboard = device.require(kSpringBoard);
  for (const std::string& reply : device.call(springboard, line.text)) device.say(reply);
}

void settings(Simulator& device, const CommandLine& line) {
  const std::string& key = line.arg(0);
  ns::Result value = tools::parseJson(line.textAfterArgs(1));
  if (!value.ok()) throw UsageError("settings KEY JSON: " + value.error);
  store::SettingsFile file(store::path::kSettingsFile);
  bool written = file.update([&](const store::SettingsRead& current) {
    ns::Dictionary next = current.hasData() ? current.settings : ns::Dictionary{};
    next[key] = value.value;
    return std::optional<ns::Dictionary>(next);
  });
  if (!written) throw SimError("the settings file could not be written");
  device.say("settings: " + key + " = " + tools::toJson(value.value));
}

void enableLocking(Simulator& device, const CommandLine& line) {
  const bool on = choiceArg(line, 0, {"on", "off"}) == "on";
  if (on)
    ns::fs::createEmptyFile(store::path::kEnableMarker);
  else
    ns::fs::removeItem(store::path::kEnableMarker);
  device.say(std::string("enable marker ") + (on ? "created" : "removed"));
}

SimCommand action(const char* name, const char* usage, const char* summary, std::size_t minArgs,
                  std::size_t maxArgs) {
  return {name, usage, summary, minArgs, maxArgs, false, &forward};
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar(
        action("tap", "tap ICON", "taps a home-screen, dock or open-folder icon", 1, kAnyCount)),
    CommandRegistrar(action("type", "type TEXT",
                            "types into the open alert's field, one keystroke a character", 1,
                            kAnyCount)),
    CommandRegistrar(
        action("delete", "delete", "deletes one character of the open alert's field", 0, 0)),
    CommandRegistrar(action("press", "press BUTTON",
                            "presses the open alert's button with this title", 1, kAnyCount)),
    CommandRegistrar(action("home", "home", "presses the Home button", 0, 0)),
    CommandRegistrar(action("display", "display on|off",
                            "turns the display on or off (the system's display signal)", 1, 1)),
    CommandRegistrar(action("switcher", "switcher",
                            "double-presses Home: opens or closes the app switcher", 0, 0)),
    CommandRegistrar(
        action("tap-card", "tap-card BUNDLEID", "taps an application's app switcher card", 1, 1)),
    CommandRegistrar(action("tap-switcher-icon", "tap-switcher-icon BUNDLEID",
                            "taps the icon under an application's app switcher card", 1, 1)),
    CommandRegistrar(action("activate", "activate BUNDLEID",
                            "brings an application up by another route (a link, a notification)", 1,
                            1)),
    CommandRegistrar(action("lock-device", "lock-device", "locks the device", 0, 0)),
    CommandRegistrar(action("unlock-device", "unlock-device", "unlocks the device", 0, 0)),
    CommandRegistrar({"settings", "settings KEY JSON",
                      "merge-writes one key into the settings file (JSON: true, \"text\", [...])",
                      2, kAnyCount, false, &settings}),
    CommandRegistrar({"enable-locking", "enable-locking on|off",
                      "creates or removes the enable marker file", 1, 1, false, &enableLocking}),
};

}  // namespace
}  // namespace sim
