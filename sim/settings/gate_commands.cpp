// Scenario commands for the settings panel's password gate and the device's
// fingerprint sensor: typing into the gate and pressing its buttons and its
// back button (carried out by Settings' process), putting the keyboard down,
// enrolling a finger, and touching the sensor.
//
//   settings-open Vellgard Pro
//   wait 0.3
//   gate-type 1234
//   gate-press Enter
//   fingerprint enrolled
//   touch-sensor matching
#include "platform/foundation/file_manager.h"
#include "sim/fingerprint/fingerprint_device.h"
#include "sim/settings/settings_action.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

constexpr const char* kSpringBoard = "com.apple.springboard";

void enrolFinger(Simulator& device, const CommandLine& line) {
  const bool enrolled = choiceArg(line, 0, {"enrolled", "none"}) == "enrolled";
  const bool done = enrolled ? ns::fs::createDirectories(fingerprint::kDeviceFolder) &&
                                   ns::fs::createEmptyFile(fingerprint::kEnrolledMarker)
                             : ns::fs::removeItem(fingerprint::kEnrolledMarker);
  if (!done) throw SimError("cannot change the device's fingerprint enrolment");
  device.say(enrolled ? "a finger is enrolled" : "no finger is enrolled");
}

// The sensor is read by the fingerprint service, which lives in SpringBoard.
void touchSensor(Simulator& device, const CommandLine& line) {
  const bool matching = choiceArg(line, 0, {"matching", "other"}) == "matching";
  device.call(
      device.require(kSpringBoard),
      std::string("post ") + (matching ? fingerprint::kTouchMatching : fingerprint::kTouchOther));
  device.say(matching ? "the enrolled finger touched the sensor"
                      : "another finger touched the sensor");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar(
        settingsAction("gate-type", "gate-type TEXT",
                       "types on Settings' keyboard (into the gate's field when it has "
                       "the keyboard), one keystroke a character",
                       1, kAnyCount, "keyboard-type")),
    CommandRegistrar(settingsAction("gate-delete", "gate-delete",
                                    "presses the delete key of Settings' keyboard", 0, 0,
                                    "keyboard-delete")),
    CommandRegistrar(settingsAction("gate-press", "gate-press BUTTON",
                                    "presses a button of the themed alert (the gate) on Settings' "
                                    "screen",
                                    1, kAnyCount, "themed-press")),
    CommandRegistrar(settingsAction("gate-back", "gate-back", "presses the back button on the gate",
                                    0, 0, "themed-back")),
    CommandRegistrar(settingsAction("gate-field", "gate-field",
                                    "taps the gate's field, which brings the keyboard up", 0, 0,
                                    "themed-field")),
    CommandRegistrar(settingsAction("keyboard-dismiss", "keyboard-dismiss",
                                    "puts Settings' keyboard down", 0, 0, "keyboard-dismiss")),
    CommandRegistrar({"fingerprint", "fingerprint enrolled|none",
                      "sets whether the device has a finger enrolled in its sensor", 1, 1, false,
                      &enrolFinger}),
    CommandRegistrar({"touch-sensor", "touch-sensor matching|other",
                      "lays the enrolled finger (matching) or another one on the fingerprint "
                      "sensor",
                      1, 1, false, &touchSensor}),
};

}  // namespace
}  // namespace sim
