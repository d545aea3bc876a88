// UIWindow: the root view of a screen's view tree. A window joins the
// application's window list when it is initialised.
//
//   auto window = objc::make<UIWindow>();
//   objc::send(window, sel_initWithFrame, CGRect{0, 0, 768, 1024});
//   objc::send(window, sel_makeKeyAndVisible);   // now UIApplication's keyWindow
#pragma once

#include "platform/uikit/ui_view.h"

class UIWindow : public UIView {
 public:
  static objc::Class* cls();

  double windowLevel = 0;  // UIWindowLevelNormal; messages in toolkit_selectors.h
};
