// Scenario commands for the device's fingerprint sensor: enrolling a finger,
// and touching the sensor (read by the fingerprint service in SpringBoard).
//
//   fingerprint enrolled
//   touch-sensor matching
#include "platform/foundation/file_manager.h"
#include "sim/fingerprint/fingerprint_device.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

void enrolFinger(Simulator& device, const CommandLine& line) {
  // Only "enrolled" enrols; the other word clears the enrolment.
  const bool enrolled = choiceArg(line, 0, {"enrolled", "none"}) == "enrolled";
  // Enrolling makes the folder, then the empty marker, and && skips the marker when the folder
  // fails; clearing removes only the marker and leaves the folder.
  const bool done = enrolled ? ns::fs::createDirectories(fingerprint::kDeviceFolder) &&
                                   ns::fs::createEmptyFile(fingerprint::kEnrolledMarker)
                             : ns::fs::removeItem(fingerprint::kEnrolledMarker);
  // A failed file step ends the command with a SimError before the device reports any change.
  if (!done) throw SimError("cannot change the device's fingerprint enrolment");
  device.say(enrolled ? "a finger is enrolled" : "no finger is enrolled");
}

void touchSensor(Simulator& device, const CommandLine& line) {
  const bool matching = choiceArg(line, 0, {"matching", "other"}) == "matching";
  // The touch is posted inside SpringBoard's process through its "post" command, where the
  // fingerprint service observes both touch names.
  device.call(
      device.require(kSpringBoard),
      std::string("post ") + (matching ? fingerprint::kTouchMatching : fingerprint::kTouchOther));
  device.say(matching ? "the enrolled finger touched the sensor"
                      : "another finger touched the sensor");
}

// The array's constructors register both commands during static initialisation.
const CommandRegistrar kCommands[] = {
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
