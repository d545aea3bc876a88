/*
 * Defines two runtime classes that hold no state of their own. +sharedInstance hands out one
 * SBLockScreenManager, and its lockScreenViewController hands out one controller. That
 * controller's isLockScreenVisible reads the lock from SBAwayController, so the lock is kept in
 * one place only.
 */
#include "platform/springboard/sb_lock_screen_manager.h"

#include "platform/springboard/sb_away_controller.h"

namespace {

objc::Ref<objc::Object> Manager_sharedInstance(objc::id, objc::SEL) {
  // Made on the first call; each later call returns this same manager.
  static objc::Ref<SBLockScreenManager> manager = objc::make<SBLockScreenManager>();
  return manager;
}
objc::Ref<objc::Object> Manager_lockScreenViewController(objc::id, objc::SEL) {
  static objc::Ref<SBLockScreenViewController> controller =
      objc::make<SBLockScreenViewController>();
  return controller;
}
bool LockScreen_isLockScreenVisible(objc::id, objc::SEL) {
  // Asked afresh at each call, so the answer follows every lock and unlock.
  auto away = objc::send(objc::getClass("SBAwayController"), sel_sharedAwayController);
  return objc::send(away, sel_isLocked);
}

}  // namespace

objc::Class* SBLockScreenManager::cls() {
  static objc::Class* c = objc::defineClass<SBLockScreenManager>(
      "SBLockScreenManager", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedInstance, &Manager_sharedInstance);
        k->addMethod(sel_lockScreenViewController, &Manager_lockScreenViewController);
      });
  return c;
}

objc::Class* SBLockScreenViewController::cls() {
  static objc::Class* c = objc::defineClass<SBLockScreenViewController>(
      "SBLockScreenViewController", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_isLockScreenVisible, &LockScreen_isLockScreenVisible);
      });
  return c;
}

// Running cls() during static initialization defines both classes, so objc::getClass can find them
// by name.
[[maybe_unused]] static objc::Class* const kSBLockScreenManagerRegistered =
    SBLockScreenManager::cls();
[[maybe_unused]] static objc::Class* const kSBLockScreenViewControllerRegistered =
    SBLockScreenViewController::cls();
