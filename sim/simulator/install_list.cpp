// The stand-ins for outside components that the simulator installs into every
// device it boots (the locker itself comes from its package): the file in the
// build tree, the name it is installed under and the bundle identifiers of its
// filter. Entries whose file has not been built are left out.
//
// For example, a module loaded into SpringBoard and the Settings application:
//   {"springboard/libExample.so", "Example", {"com.apple.springboard", "com.apple.Preferences"}},
#include "sim/simulator/device_layout.h"

namespace sim {

const std::vector<ModuleInstall>& installList() {
  static const std::vector<ModuleInstall> list = {
      {"sim/Rostrix.so", "Rostrix", {"com.apple.springboard"}},
      {"sim/FingerprintService.so", "FingerprintService", {"com.apple.springboard"}},
  };
  return list;
}

}  // namespace sim
