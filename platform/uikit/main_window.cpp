/*
 * Makes the screen-sized white window for a root controller and makes it key and visible. It then
 * sends the root viewWillAppear: and viewDidAppear:, in that order, without animation.
 */
#include "platform/uikit/main_window.h"

#include "platform/uikit/ui_screen.h"

namespace ui {

objc::Ref<UIWindow> makeMainWindow(UIViewController* root) {
  CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  auto window = objc::make<UIWindow>();
  objc::send(window, sel_initWithFrame, screen);
  objc::send(window, sel_setBackgroundColor,
             objc::send(objc::getClass("UIColor"), sel_whiteColor).get());
  objc::send(window, sel_setRootViewController, static_cast<objc::id>(root));
  objc::send(window, sel_makeKeyAndVisible);
  objc::send(root, sel_viewWillAppear, false);
  objc::send(root, sel_viewDidAppear, false);
  return window;
}

}  // namespace ui
