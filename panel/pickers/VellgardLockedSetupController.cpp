/*
 * Defines the container class once as a PSSetupController subclass whose
 * navigationBar:buttonClicked: goes through panel::passBarButtonAsButtonOne.
 */
#include "panel/pickers/VellgardLockedSetupController.h"

#include "panel/setup_container.h"

objc::Class* VellgardLockedSetupController::cls() {
  static objc::Class* c = objc::defineClass<VellgardLockedSetupController>(
      "VellgardLockedSetupController", PSSetupController::cls(), [](objc::Class* k) {
        k->addMethod(sel_navigationBar_buttonClicked, &panel::passBarButtonAsButtonOne);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardLockedSetupControllerRegistered =
    VellgardLockedSetupController::cls();
