#include "platform/springboard/sb_away_controller.h"

namespace {

objc::Ref<objc::Object> Away_sharedAwayController(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBAwayController::shared());
}
bool Away_isLocked(objc::id self, objc::SEL) {
  return static_cast<SBAwayController*>(self)->locked;
}

}  // namespace

SBAwayController* SBAwayController::shared() {
  static objc::Ref<SBAwayController> controller = objc::make<SBAwayController>();
  return controller.get();
}

objc::Class* SBAwayController::cls() {
  static objc::Class* c =
      objc::defineClass<SBAwayController>("SBAwayController", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedAwayController, &Away_sharedAwayController);
        k->addMethod(sel_isLocked, &Away_isLocked);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBAwayControllerRegistered = SBAwayController::cls();
