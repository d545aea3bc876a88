// What the simulated device's fingerprint sensor knows, shared by the
// fingerprint service's stand-in and the simulator commands that drive it:
// whether a finger is enrolled (a device file, present = enrolled) and the
// names the simulator posts when a person lays a finger on the sensor.
//
//   ns::fs::createEmptyFile(sim::fingerprint::kEnrolledMarker);  // a finger is enrolled
//   ns::darwin::post(sim::fingerprint::kTouchMatching);          // the owner's finger
#pragma once

namespace sim::fingerprint {

inline constexpr char kDeviceFolder[] = "/var/mobile/Library/SimulatedSensor";
inline constexpr char kEnrolledMarker[] = "/var/mobile/Library/SimulatedSensor/FingerEnrolled";

// A touch of the sensor with the enrolled finger, or with any other finger.
inline constexpr char kTouchMatching[] = "sim.fingerprint.touch.matching";
inline constexpr char kTouchOther[] = "sim.fingerprint.touch.other";

}  // namespace sim::fingerprint
