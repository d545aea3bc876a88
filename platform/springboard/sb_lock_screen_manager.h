// SBLockScreenManager: the lock screen as iOS 8 names it. Its view
// controller's isLockScreenVisible agrees with SBAwayController's isLocked:
// the lock screen shows from the device's lock until its unlock.
//
//   auto manager = objc::send(objc::getClass("SBLockScreenManager"), sel_sharedInstance);
//   auto lockScreen = objc::send(manager, sel_lockScreenViewController);
//   objc::send(lockScreen, sel_isLockScreenVisible);   // YES while the device is locked
#pragma once

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

class SBLockScreenManager : public NSObject {
 public:
  static objc::Class* cls();
};

class SBLockScreenViewController : public NSObject {
 public:
  static objc::Class* cls();
};
