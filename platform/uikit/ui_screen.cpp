#include "platform/uikit/ui_screen.h"

#include "platform/device/device_identity.h"

namespace {

objc::Ref<objc::Object> Screen_mainScreen(objc::id, objc::SEL) {
  static objc::Ref<UIScreen>* screen = new objc::Ref<UIScreen>(objc::make<UIScreen>());
  return *screen;
}
CGRect Screen_bounds(objc::id, objc::SEL) {
  const device::Identity& id = device::identity();
  return {0, 0, id.screenWidth, id.screenHeight};
}
CGRect Screen_applicationFrame(objc::id, objc::SEL) {
  const device::Identity& id = device::identity();
  return {0, kUIStatusBarHeight, id.screenWidth, id.screenHeight - kUIStatusBarHeight};
}

}  // namespace

objc::Class* UIScreen::cls() {
  static objc::Class* c =
      objc::defineClass<UIScreen>("UIScreen", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_mainScreen, &Screen_mainScreen);
        k->addMethod(sel_bounds, &Screen_bounds);
        k->addMethod(sel_applicationFrame, &Screen_applicationFrame);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIScreenRegistered = UIScreen::cls();
