// UINavigationController: a stack of pages, the top one on screen. Pushing
// and popping send the appearance messages to the pages that come and go
// (viewWill... before the change, viewDid... after it); an appearance message
// sent to the navigation controller itself goes on to its top page.
//
//   auto nav = objc::make<UINavigationController>();
//   objc::send(nav, sel_initWithRootViewController, list.get());
//   objc::send(nav, sel_pushViewController_animated, panel.get(), true);
//   objc::send(nav, sel_popToRootViewControllerAnimated, false);   // back to list
//
// Its view (once asked for) shows the top page's view under the status bar
// and a navigation bar (ui_navigation_bar.h), and follows every change of the
// stack.
#pragma once

#include <vector>

#include "platform/uikit/ui_navigation_bar.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_view_controller.h"

class UINavigationController : public UIViewController {
 public:
  static objc::Class* cls();

  // The status bar and the navigation bar: pages start below them.
  static constexpr double kBarsHeight = kUIStatusBarHeight + UINavigationBar::kHeight;

  std::vector<objc::Ref<UIViewController>> stack;  // root first
  objc::Ref<UINavigationBar> navigationBar;        // made with the view

  // Puts the top page's view into the controller's view (once it has one).
  void showTopPage();
};
