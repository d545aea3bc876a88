/*
 * Gives UIWindow its messages: initialising joins the shared application's window list,
 * makeKeyAndVisible unhides the window and makes it key, and setting the root controller swaps
 * which controller's view sits in the window. isKeyWindow compares the receiver with the
 * application's key window.
 */
#include "platform/uikit/ui_window.h"

#include "platform/uikit/ui_application.h"

namespace {

objc::id Window_initWithFrame(objc::id self, objc::SEL cmd, CGRect frame) {
  // UIView's implementation is looked up and called directly, since sending initWithFrame: would
  // dispatch back to this method; its result is ignored.
  UIView::cls()->lookup(sel_initWithFrame)(self, cmd, frame);
  UIApplication::shared()->addWindow(static_cast<UIWindow*>(self));
  return self;
}
objc::id Window_init(objc::id self, objc::SEL) {
  // init becomes initWithFrame: with a zero rectangle, so a plain init also joins the window list.
  return objc::send(self, sel_initWithFrame, CGRect{});
}
void Window_makeKeyAndVisible(objc::id self, objc::SEL) {
  objc::send(self, sel_setHidden, false);
  UIApplication::shared()->makeKey(static_cast<UIWindow*>(self));
}
bool Window_isKeyWindow(objc::id self, objc::SEL) {
  return UIApplication::shared()->keyWindow.get() == self;
}
objc::Ref<objc::Object> Window_rootViewController(objc::id self, objc::SEL) {
  return static_cast<UIWindow*>(self)->rootViewController;
}
// The root controller's view replaces the previous one's in the window.
void Window_setRootViewController(objc::id self, objc::SEL, objc::id controller) {
  UIWindow* window = static_cast<UIWindow*>(self);
  if (window->rootViewController)
    objc::send(objc::send(window->rootViewController, sel_view), sel_removeFromSuperview);
  // An argument that is not a controller casts to null, which leaves the window with no root
  // controller and no root view.
  window->rootViewController = objc::cast<UIViewController>(controller);
  if (window->rootViewController)
    objc::send(window, sel_addSubview, objc::send(window->rootViewController, sel_view).get());
}

}  // namespace

objc::Class* UIWindow::cls() {
  static objc::Class* c =
      objc::defineClass<UIWindow>("UIWindow", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Window_init);
        k->addMethod(sel_initWithFrame, &Window_initWithFrame);
        k->addMethod(sel_makeKeyAndVisible, &Window_makeKeyAndVisible);
        k->addMethod(sel_isKeyWindow, &Window_isKeyWindow);
        k->addMethod(sel_rootViewController, &Window_rootViewController);
        k->addMethod(sel_setRootViewController, &Window_setRootViewController);
      });
  return c;
}

// Calling cls() during static initialisation registers UIWindow at load time.
[[maybe_unused]] static objc::Class* const kUIWindowRegistered = UIWindow::cls();
