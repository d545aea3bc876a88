// UIDevice: the simulated device's model ("iPhone", "iPad"), its
// user-visible name, its system version and whether it is a phone or a tablet
// (userInterfaceIdiom), from device::identity().
//
//   auto device = objc::send(UIDevice::cls(), sel_currentDevice);
//   objc::send(device, sel_systemVersion);   // "8.4"
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"

class UIDevice : public NSObject {
 public:
  static objc::Class* cls();
};
