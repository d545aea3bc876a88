// UIScreen: the main screen's size in points, from device::identity(), and
// the application frame below the 20-point status bar. Both follow the
// interface: width and height swap while the status bar is in landscape.
//
//   auto screen = objc::send(UIScreen::cls(), sel_mainScreen);
//   objc::send(screen, sel_bounds);             // {0, 0, 375, 667}
//   objc::send(screen, sel_applicationFrame);   // {0, 20, 375, 647}
//   ui::screenBounds();                         // the main screen's bounds
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"

class UIScreen : public NSObject {
 public:
  static objc::Class* cls();
};

inline constexpr double kUIStatusBarHeight = 20;

namespace ui {

inline CGRect screenBounds() {
  return objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
}

}  // namespace ui
