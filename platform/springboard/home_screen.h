// Builds SpringBoard's world from a device description: installs the
// applications, makes the icons of the home screen, its folders and the dock,
// and SpringBoard's key window. Applications that no icon names (such as the
// full-screen web application) are installed without an icon.
//
//   sb::DescriptionResult r = sb::readDeviceDescriptionFile("sim/devices/default-ipad.plist");
//   sb::buildHomeScreen(r.description);
//   SBIconController::shared()->model->homeScreenIcons();
#pragma once

#include "platform/springboard/device_description.h"

namespace sb {

void buildHomeScreen(const DeviceDescription& description);

}  // namespace sb
