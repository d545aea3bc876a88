// The devices the simulator can be: each one's identity (model, hw.machine,
// portrait screen in points, fingerprint sensor). A tablet gets the tablet
// settings panel from the package, every other device the phone panel.
//
//   const sim::SimulatedDevice* ipad = sim::findDevice("ipad");   // any case
//   ipad->identity.screenWidth;                                    // 768
//   sim::deviceNames();                                            // "iPhone 5s, iPhone 6, iPad"
#pragma once

#include <string>
#include <vector>

#include "platform/device/device_identity.h"

namespace sim {

struct SimulatedDevice {
  std::string name;  // "iPhone 5s"
  device::Identity identity;
};

inline constexpr char kDefaultDevice[] = "iPhone 6";

const std::vector<SimulatedDevice>& simulatedDevices();
// By name, ignoring case and spaces ("iphone5s"); null when there is none.
const SimulatedDevice* findDevice(const std::string& name);
// Every name, comma separated, for usage texts.
std::string deviceNames();

}  // namespace sim
