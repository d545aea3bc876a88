// UIWindow: the root view of a screen's view tree. A window joins the
// application's window list when it is initialised.
//
//   auto window = objc::make<UIWindow>();
//   objc::send(window, sel_initWithFrame, CGRect{0, 0, 768, 1024});
//   objc::send(window, sel_makeKeyAndVisible);   // now UIApplication's keyWindow
//   objc::send(window, sel_setRootViewController, page.get());   // its view fills the window
#pragma once

#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_view_controller.h"

class UIWindow : public UIView {
 public:
  static objc::Class* cls();

  double windowLevel = 0;  // UIWindowLevelNormal; messages in toolkit_selectors.h
  objc::Ref<UIViewController> rootViewController;
};
