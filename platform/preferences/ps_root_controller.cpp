#include "platform/preferences/ps_root_controller.h"

objc::Class* PSRootController::cls() {
  static objc::Class* c =
      objc::defineClass<PSRootController>("PSRootController", UINavigationController::cls());
  return c;
}

[[maybe_unused]] static objc::Class* const kPSRootControllerRegistered = PSRootController::cls();
