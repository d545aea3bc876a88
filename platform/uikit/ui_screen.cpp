/*
 * Gives UIScreen a shared main screen and computes its bounds and application frame on each call.
 * Both come from the device identity's portrait size, turned to follow the current status bar
 * orientation.
 */
#include "platform/uikit/ui_screen.h"

#include "platform/device/device_identity.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_application.h"

namespace {

objc::Ref<objc::Object> Screen_mainScreen(objc::id, objc::SEL) {
  // Created on the first call and held through a heap Ref that is never freed, so every call
  // returns the same screen.
  static objc::Ref<UIScreen>* screen = new objc::Ref<UIScreen>(objc::make<UIScreen>());
  return *screen;
}
// The interface's width and height: the portrait size turned with the status bar.
CGSize orientedSize() {
  const device::Identity& id = device::identity();
  // For example, a 375×667 portrait screen gives 667×375 while the status bar is in landscape.
  return ui::orientation::isPortrait(objc::send(UIApplication::shared(), sel_statusBarOrientation))
             ? CGSize{id.screenWidth, id.screenHeight}
             : CGSize{id.screenHeight, id.screenWidth};
}

CGRect Screen_bounds(objc::id, objc::SEL) {
  const CGSize size = orientedSize();
  return {0, 0, size.width, size.height};
}
CGRect Screen_applicationFrame(objc::id, objc::SEL) {
  const CGSize size = orientedSize();
  // For example, in landscape at 667×375 the frame is {0, 20, 667, 355}.
  return {0, kUIStatusBarHeight, size.width, size.height - kUIStatusBarHeight};
}

}  // namespace

objc::Class* UIScreen::cls() {
  static objc::Class* c =
      objc::defineClass<UIScreen>("UIScreen", NSObject::cls(), [](objc::Class* k) {
        // Registered as a class method, so it is sent to UIScreen's class rather than to an
        // instance.
        k->addClassMethod(sel_mainScreen, &Screen_mainScreen);
        k->addMethod(sel_bounds, &Screen_bounds);
        k->addMethod(sel_applicationFrame, &Screen_applicationFrame);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIScreenRegistered = UIScreen::cls();
