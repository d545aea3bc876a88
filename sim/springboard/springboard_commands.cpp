// Scenario commands that prepare SpringBoard's side of the device: the
// settings file (merge-written, as the panel writes it), the enable marker,
// and the home screen's description.
//
//   settings UniversalPassword "1234"
//   settings Identifiers [{"BundleID": "com.apple.mobilemail", "Password": "1234", "IsFolder":
//   false}] enable-locking on device-description two-work-folders     #
//   sim/devices/two-work-folders.plist
#include <fstream>
#include <iterator>

#include "platform/foundation/file_manager.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tools/settings_inspector/json.h"

namespace sim {
namespace {

// Where SpringBoard's host reads the home screen from when the device has it.
constexpr const char* kDeviceDescriptionPath =
    "/var/mobile/Library/SpringBoard/SimulatedDevice.plist";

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

// A description shipped with the simulator, by name; SpringBoard starts again with it.
void deviceDescription(Simulator& device, const CommandLine& line) {
  const std::string& name = line.arg(0);
  if (name.empty() || name.find('/') != std::string::npos || name.front() == '.')
    throw UsageError("'" + name + "' is not the name of a description in sim/devices");
  std::ifstream in(std::string(VGP_DEVICES_DIR) + "/" + name + ".plist", std::ios::binary);
  const ns::Data bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) throw SimError("no description sim/devices/" + name + ".plist");
  const std::string path = kDeviceDescriptionPath;
  if (!ns::fs::createDirectories(path.substr(0, path.rfind('/') + 1)) ||
      !ns::fs::writeAtomically(path, bytes))
    throw SimError("cannot write " + path);
  if (device.find(kSpringBoard)) device.quit(kSpringBoard);
  device.boot();
  device.say("SpringBoard started again with the device " + name);
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"settings", "settings KEY JSON",
                      "merge-writes one key into the settings file (JSON: true, \"text\", [...])",
                      2, kAnyCount, false, &settings}),
    CommandRegistrar({"enable-locking", "enable-locking on|off",
                      "creates or removes the enable marker file", 1, 1, false, &enableLocking}),
    CommandRegistrar({"device-description", "device-description NAME",
                      "gives the device the applications and home screen of "
                      "sim/devices/NAME.plist; SpringBoard starts again",
                      1, 1, false, &deviceDescription}),
};

}  // namespace
}  // namespace sim
