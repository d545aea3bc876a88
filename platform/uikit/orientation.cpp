/*
 * Keeps the simulated device and status-bar orientations in function-local statics and adds their
 * getters and setter to UIDevice and UIApplication during static initialisation. The kOrientations
 * table pairs each device orientation with its interface orientation and name. rotate sets the
 * device orientation, sets the status bar unless the interface-turns callback answers no, and then
 * posts the notification.
 */
#include "platform/uikit/orientation.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_device.h"

namespace {

struct Named {
  long device;
  long interface;
  const char* name;
};
// Only these four device values are accepted by rotate, name and fromName. Landscape sides cross
// over: device 3 maps to interface 3, which is LandscapeRight.
constexpr Named kOrientations[] = {
    {UIDeviceOrientationPortrait, UIInterfaceOrientationPortrait, "portrait"},
    {UIDeviceOrientationPortraitUpsideDown, UIInterfaceOrientationPortraitUpsideDown,
     "upside-down"},
    {UIDeviceOrientationLandscapeLeft, UIInterfaceOrientationLandscapeRight, "landscape-left"},
    {UIDeviceOrientationLandscapeRight, UIInterfaceOrientationLandscapeLeft, "landscape-right"},
};

long& deviceOrientation() {
  static long orientation = UIDeviceOrientationPortrait;
  return orientation;
}

std::function<bool()>& interfaceTurns() {
  // Created on the heap and never destroyed; it starts empty, which means every interface turns.
  static auto* turns = new std::function<bool()>;
  return *turns;
}

long& statusBar() {
  static long orientation = UIInterfaceOrientationPortrait;
  return orientation;
}

long Device_orientation(objc::id, objc::SEL) { return deviceOrientation(); }
long App_statusBarOrientation(objc::id, objc::SEL) { return statusBar(); }
void App_setStatusBarOrientation(objc::id, objc::SEL, long orientation) {
  statusBar() = orientation;
}

// The lambda runs once, when this file's statics are initialised, so the methods exist before any
// message is sent; the bool itself is never read.
[[maybe_unused]] const bool kOrientationMethodsAdded = [] {
  UIDevice::cls()->addMethod(sel_orientation, &Device_orientation);
  UIApplication::cls()->addMethod(sel_statusBarOrientation, &App_statusBarOrientation);
  UIApplication::cls()->addMethod(sel_setStatusBarOrientation, &App_setStatusBarOrientation);
  return true;
}();

}  // namespace

namespace ui::orientation {

long device() { return deviceOrientation(); }

bool isPortrait(long interfaceOrientation) {
  return interfaceOrientation == UIInterfaceOrientationPortrait ||
         interfaceOrientation == UIInterfaceOrientationPortraitUpsideDown;
}

void rotate(long orientation) {
  // Repeating the current orientation changes nothing and posts nothing.
  if (orientation == deviceOrientation()) return;
  for (const Named& known : kOrientations) {
    // Values outside the table, such as 0, fall through the loop and leave everything as it was.
    if (known.device != orientation) continue;
    deviceOrientation() = orientation;
    if (!interfaceTurns() || interfaceTurns()())
      objc::send(UIApplication::shared(), sel_setStatusBarOrientation, known.interface);
    // The status bar is set before the post, so observers already read the new interface
    // orientation.
    ns::NotificationCenter::defaultCenter().post(
        UIDeviceOrientationDidChangeNotification,
        ns::Value(objc::send(UIDevice::cls(), sel_currentDevice)));
    return;
  }
}

void setInterfaceTurns(std::function<bool()> turns) { interfaceTurns() = std::move(turns); }

const char* name(long orientation) {
  for (const Named& known : kOrientations)
    if (known.device == orientation) return known.name;
  return "unknown";
}

// Matches the table's names exactly, case included.
std::optional<long> fromName(const std::string& text) {
  for (const Named& known : kOrientations)
    if (text == known.name) return known.device;
  return std::nullopt;
}

}  // namespace ui::orientation
