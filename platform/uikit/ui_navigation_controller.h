// UINavigationController: a stack of pages, the top one on screen. Pushing
// and popping send the appearance messages to the pages that come and go
// (viewWill... before the change, viewDid... after it); an appearance message
// sent to the navigation controller itself goes on to its top page.
//
//   auto nav = objc::make<UINavigationController>();
//   objc::send(nav, sel_initWithRootViewController, list.get());
//   objc::send(nav, sel_pushViewController_animated, panel.get(), true);
//   objc::send(nav, sel_popToRootViewControllerAnimated, false);   // back to list
#pragma once

#include <vector>

#include "platform/uikit/ui_view_controller.h"

class UINavigationController : public UIViewController {
 public:
  static objc::Class* cls();

  std::vector<objc::Ref<UIViewController>> stack;  // root first
};
