#include "panel/VellgardSetupController.h"

namespace {

void Setup_navigationBarButtonClicked(objc::id self, objc::SEL cmd, objc::id bar, long) {
  PSSetupController::cls()->lookup(sel_navigationBar_buttonClicked)(self, cmd, bar, 1);
}

}  // namespace

objc::Class* VellgardSetupController::cls() {
  static objc::Class* c = objc::defineClass<VellgardSetupController>(
      "VellgardSetupController", PSSetupController::cls(), [](objc::Class* k) {
        k->addMethod(sel_navigationBar_buttonClicked, &Setup_navigationBarButtonClicked);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardSetupControllerRegistered =
    VellgardSetupController::cls();
