/*
 * Registers VellgardSetupController, a PSSetupController subclass whose one added method routes
 * its navigation bar's presses through passBarButtonAsButtonOne; the static below builds it at
 * load.
 */
#include "panel/VellgardSetupController.h"

#include "panel/setup_container.h"

objc::Class* VellgardSetupController::cls() {
  static objc::Class* c = objc::defineClass<VellgardSetupController>(
      "VellgardSetupController", PSSetupController::cls(), [](objc::Class* k) {
        k->addMethod(sel_navigationBar_buttonClicked, &panel::passBarButtonAsButtonOne);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardSetupControllerRegistered =
    VellgardSetupController::cls();
