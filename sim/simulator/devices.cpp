/*
 * Keeps a fixed table of simulated devices and looks them up by name, comparing names with spaces
 * removed and letters lowered, so "iphone5s" and "iPhone 5s" match.
 */
#include "sim/simulator/devices.h"

#include <cctype>

namespace sim {
namespace {

// Drops each space and lowers each byte; the cast to unsigned char keeps tolower defined for bytes
// above 127.
std::string folded(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const std::vector<SimulatedDevice>& simulatedDevices() {
  static const std::vector<SimulatedDevice> devices = {
      {"iPhone 5s", {"iPhone", "iPhone", "8.4", "iPhone6,1", 320, 568, true}},
      {"iPhone 6", {"iPhone", "iPhone", "8.4", "iPhone7,2", 375, 667, true}},
      {"iPad", {"iPad", "iPad", "8.4", "iPad4,1", 768, 1024, false}},
  };
  return devices;
}

// Returns the first table entry whose folded name equals the folded query.
const SimulatedDevice* findDevice(const std::string& name) {
  for (const SimulatedDevice& known : simulatedDevices())
    if (folded(known.name) == folded(name)) return &known;
  return nullptr;
}

std::string deviceNames() {
  std::string names;
  for (const SimulatedDevice& known : simulatedDevices())
    names += (names.empty() ? "" : ", ") + known.name;
  return names;
}

}  // namespace sim
