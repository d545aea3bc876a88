// Who the simulated device is: what UIDevice, UIScreen and the "hw.machine"
// system value report. A test sets it directly; a simulated process reads
// the device's identity file once, on first use; otherwise a phone with a
// fingerprint sensor is assumed.
//
//   device::setIdentity({.model = "iPad", .name = "Kim's iPad", .machine = "iPad4,1"});
//   device::identity().machine;   // "iPad4,1"
//
// The identity file is a property list of strings and numbers:
//   {Model = "iPhone"; Name = "Kim's iPhone"; SystemVersion = "8.4";
//    Machine = "iPhone7,2"; ScreenWidth = 375; ScreenHeight = 667;
//    FingerprintSensor = YES;}
// where every key may be left out. The screen's size is its portrait one; a
// model starting with "iPad" is a tablet (UIDevice's userInterfaceIdiom).
#pragma once

#include <string>

#include "platform/foundation/value.h"

namespace device {

inline constexpr char kIdentityFile[] = "/System/Library/CoreServices/DeviceIdentity.plist";

struct Identity {
  std::string model = "iPhone";
  std::string name = "iPhone";
  std::string systemVersion = "8.4";
  std::string machine = "iPhone7,2";
  double screenWidth = 375;
  double screenHeight = 667;
  bool fingerprintSensor = true;

  bool isTablet() const { return model.rfind("iPad", 0) == 0; }
};

const Identity& identity();
void setIdentity(Identity identity);

// The defaults overridden by the keys of an identity file's property list.
Identity identityFromPropertyList(const ns::Value& plist);
ns::Dictionary toPropertyList(const Identity& identity);

}  // namespace device
