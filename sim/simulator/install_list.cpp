// The modules the simulator installs into every device it boots: the file in
// the build tree, the name it is installed under, the bundle identifiers of
// its filter (or the module's own filter file), and the other files of its
// package. Entries whose file has not been built are left out.
//
// For example, a module loaded into SpringBoard and the Settings application:
//   {"springboard/libExample.so", "Example", {"com.apple.springboard", "com.apple.Preferences"}},
#include "sim/simulator/device_layout.h"

namespace sim {

const std::vector<ModuleInstall>& installList() {
  static const std::vector<ModuleInstall> list = {
      {"springboard/libVellgardProiPad.so",
       "VellgardProiPad",
       {"com.apple.springboard"},
       {},
       {{"springboard/Vellgard-Lock.png",
         "/System/Library/CoreServices/SpringBoard.app/Vellgard-Lock.png"},
        {"springboard/Vellgard-Unlock.png",
         "/System/Library/CoreServices/SpringBoard.app/Vellgard-Unlock.png"}}},
      {"photos_camera/libVellgardProPCM.so",
       "VellgardProPCM",
       {},
       "photos_camera/VellgardProPCM.plist"},
      {"sim/Rostrix.so", "Rostrix", {"com.apple.springboard"}},
      {"sim/FingerprintService.so", "FingerprintService", {"com.apple.springboard"}},
  };
  return list;
}

}  // namespace sim
