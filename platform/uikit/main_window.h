// An application's main window: white, the size of the screen, key and visible,
// with the application's root controller, which is told it has appeared.
//
//   objc::Ref<UIWindow> window = ui::makeMainWindow(root.get());
//   objc::send(window, sel_rootViewController);   // root
#pragma once

#include "platform/uikit/ui_window.h"

namespace ui {

objc::Ref<UIWindow> makeMainWindow(UIViewController* root);

}  // namespace ui
