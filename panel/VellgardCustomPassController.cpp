/*
 * Registers the modal container class, a PSSetupController subclass whose only addition routes
 * navigationBar:buttonClicked: to panel::passBarButtonAsButtonOne.
 */
#include "panel/VellgardCustomPassController.h"

#include "panel/setup_container.h"

objc::Class* VellgardCustomPassController::cls() {
  static objc::Class* c = objc::defineClass<VellgardCustomPassController>(
      "VellgardCustomPassController", PSSetupController::cls(), [](objc::Class* k) {
        k->addMethod(sel_navigationBar_buttonClicked, &panel::passBarButtonAsButtonOne);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardCustomPassControllerRegistered =
    VellgardCustomPassController::cls();
