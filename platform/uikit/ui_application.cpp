/*
 * Registers UIApplication with the runtime and backs three of its messages: the shared instance,
 * the key window and the window list. Windows join the list through addWindow or makeKey, and a
 * window already present is skipped. The list holds them weakly, so liveWindows drops any that
 * have been destroyed, and the windows message also leaves out the keyboard's window. The key
 * window is held through a Ref rather than a weak pointer.
 */
#include "platform/uikit/ui_application.h"

#include "platform/uikit/ui_keyboard_view.h"
#include "platform/uikit/ui_window.h"

namespace {

objc::Ref<objc::Object> Application_sharedApplication(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(UIApplication::shared());
}
objc::Ref<objc::Object> Application_keyWindow(objc::id self, objc::SEL) {
  return static_cast<UIApplication*>(self)->keyWindow;
}
// The system's own keyboard window is not the application's.
ns::Array Application_windows(objc::id self, objc::SEL) {
  ns::Array result;
  for (UIWindow* w : static_cast<UIApplication*>(self)->liveWindows())
    if (w != ui::keyboard::window()) result.emplace_back(objc::Ref<objc::Object>(w));
  return result;
}

}  // namespace

UIApplication* UIApplication::shared() {
  // A function-local static, so the instance is made on the first call and the Ref holds it for
  // the rest of the process.
  static objc::Ref<UIApplication> app = objc::make<UIApplication>();
  return app.get();
}

void UIApplication::addWindow(UIWindow* window) {
  // Windows are compared by pointer, so adding the same window twice leaves one entry; a destroyed
  // entry reads as null and matches no live window.
  for (auto& w : windows)
    if (w.get() == window) return;
  windows.emplace_back(window);
}

void UIApplication::makeKey(UIWindow* window) {
  addWindow(window);
  // Adding first means a key window also appears in the windows list for as long as it lives.
  keyWindow = window;
}

std::vector<UIWindow*> UIApplication::liveWindows() const {
  std::vector<UIWindow*> result;
  for (const auto& w : windows)
    if (UIWindow* live = w.get()) result.push_back(live);
  return result;
}

objc::Class* UIApplication::cls() {
  static objc::Class* c =
      objc::defineClass<UIApplication>("UIApplication", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedApplication, &Application_sharedApplication);
        k->addMethod(sel_keyWindow, &Application_keyWindow);
        k->addMethod(sel_windows, &Application_windows);
      });
  return c;
}

// Calls cls() during static initialisation, so the class is defined before main runs instead of on
// first use.
[[maybe_unused]] static objc::Class* const kUIApplicationRegistered = UIApplication::cls();
