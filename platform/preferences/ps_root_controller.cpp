/*
 * Defines PSRootController as a navigation controller class whose rootListController answers the
 * Settings application's root list.
 */
#include "platform/preferences/ps_root_controller.h"

#include "platform/preferences/selectors.h"
#include "platform/preferences/settings_application.h"

namespace {

objc::Ref<objc::Object> Root_rootListController(objc::id, objc::SEL) {
  // Returns whatever ps::settingsRootList() gives, whichever root controller the message is sent
  // to.
  return objc::Ref<objc::Object>(ps::settingsRootList());
}

}  // namespace

objc::Class* PSRootController::cls() {
  static objc::Class* c = objc::defineClass<PSRootController>(
      "PSRootController", UINavigationController::cls(),
      [](objc::Class* k) { k->addMethod(sel_rootListController, &Root_rootListController); });
  return c;
}

[[maybe_unused]] static objc::Class* const kPSRootControllerRegistered = PSRootController::cls();
