// SBAwayController: the lock screen. isLocked is YES from lock() until unlock().
//
//   auto away = objc::send(objc::getClass("SBAwayController"), sel_sharedAwayController);
//   objc::send(away, sel_isLocked);
#pragma once

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

class SBAwayController : public NSObject {
 public:
  static objc::Class* cls();
  static SBAwayController* shared();

  bool locked = false;
};
