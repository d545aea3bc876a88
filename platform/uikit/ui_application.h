// UIApplication: the process's application object, with its windows.
//
//   auto app = objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
//   auto key = objc::send(app, sel_keyWindow);        // null before any makeKeyAndVisible
//   ns::Array windows = objc::send(app, sel_windows);  // in the order they were made,
//                                                      // without the keyboard's window
#pragma once

#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/selectors.h"

class UIApplication : public NSObject {
 public:
  static objc::Class* cls();
  // The one instance, made on first use.
  static UIApplication* shared();

  // Windows are held by whoever made them; the list forgets destroyed ones.
  std::vector<objc::WeakPtr<UIWindow>> windows;
  objc::Ref<UIWindow> keyWindow;

  void addWindow(UIWindow* window);
  void makeKey(UIWindow* window);
  std::vector<UIWindow*> liveWindows() const;
};
