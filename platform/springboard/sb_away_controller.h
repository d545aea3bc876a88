// SBAwayController: the lock screen. isLocked is YES from setLocked(true)
// until setLocked(false); meanwhile the lock screen fills a window of its own
// over the applications (under alerts), listing the notifications, newest
// first, as "TITLE: MESSAGE".
//
//   auto away = objc::send(objc::getClass("SBAwayController"), sel_sharedAwayController);
//   objc::send(away, sel_isLocked);
//   SBAwayController::shared()->setLocked(true);
#pragma once

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"
#include "platform/uikit/ui_window.h"

class SBAwayController : public NSObject {
 public:
  static objc::Class* cls();
  static SBAwayController* shared();

  static constexpr double kWindowLevel = 2;

  bool locked = false;

  // Locks or unlocks; locking again shows the notifications anew.
  void setLocked(bool locked);

 private:
  objc::Ref<UIWindow> window_;  // while locked
};
