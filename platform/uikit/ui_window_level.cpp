// Window levels: windows stack by level (normal pages, then the status bar,
// then alerts). The messages are in toolkit_selectors.h.
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_window.h"

namespace {

UIWindow* asWindow(objc::id self) { return static_cast<UIWindow*>(self); }

double Window_windowLevel(objc::id self, objc::SEL) { return asWindow(self)->windowLevel; }
void Window_setWindowLevel(objc::id self, objc::SEL, double level) {
  asWindow(self)->windowLevel = level;
}
void Window_makeKeyWindow(objc::id self, objc::SEL) {
  UIApplication::shared()->makeKey(asWindow(self));
}

[[maybe_unused]] const bool kWindowLevelMethodsAdded = [] {
  objc::Class* window = UIWindow::cls();
  window->addMethod(sel_windowLevel, &Window_windowLevel);
  window->addMethod(sel_setWindowLevel, &Window_setWindowLevel);
  window->addMethod(sel_makeKeyWindow, &Window_makeKeyWindow);
  return true;
}();

}  // namespace
