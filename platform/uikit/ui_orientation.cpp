/*
 * Holds the interface orientation, starting at portrait, and answers UIApplication's
 * statusBarOrientation from it. rotate() is the only function here that changes the orientation,
 * and it posts the orientation-change notification whenever the value actually changes.
 */
#include "platform/uikit/ui_orientation.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_device.h"

namespace ui::orientation {
namespace {

// A function-local static is initialised on first use, so the static initialiser below can rely on
// it whatever the start-up order.
long& orientation() {
  static long value = UIInterfaceOrientationPortrait;
  return value;
}

long Application_statusBarOrientation(objc::id, objc::SEL) { return orientation(); }

[[maybe_unused]] const bool kOrientationMethodAdded = [] {
  UIApplication::cls()->addMethod(sel_statusBarOrientation, &Application_statusBarOrientation);
  return true;
}();

}  // namespace

void rotate(long interfaceOrientation) {
  // Accepts only 1 to 4. Values outside that range, or the current orientation, return without
  // posting.
  if (interfaceOrientation < UIInterfaceOrientationPortrait ||
      interfaceOrientation > UIInterfaceOrientationLandscapeLeft ||
      interfaceOrientation == orientation())
    return;
  orientation() = interfaceOrientation;
  // Posting happens after the new value is stored, so observers that read statusBarOrientation see
  // the new orientation.
  ns::NotificationCenter::defaultCenter().post(
      UIDeviceOrientationDidChangeNotification,
      ns::Value(objc::send(UIDevice::cls(), sel_currentDevice)));
}

long current() { return orientation(); }

bool isLandscape(long interfaceOrientation) {
  // Portrait and upside-down portrait both count as not landscape.
  return interfaceOrientation == UIInterfaceOrientationLandscapeLeft ||
         interfaceOrientation == UIInterfaceOrientationLandscapeRight;
}

}  // namespace ui::orientation
