// UINavigationBar: the bar along the top of a navigation controller's view,
// under the status bar. It shows the top page's navigation item: its title in
// the middle, its left bar button (else a back button, titled with the page
// underneath and identified as "Back", when there is one) and its right bar
// button, each a button tinted with the item's tintColor and disabled with
// the item. Its accessibility identifier is the title, so a person finds the
// bar by the page's name.
//
//   auto nav = objc::make<UINavigationController>();
//   objc::send(nav, sel_initWithRootViewController, list.get());
//   nav->navigationBar->layoutSubviews();   // the buttons, as on screen
#pragma once

#include "platform/uikit/ui_view.h"

class UINavigationController;

class UINavigationBar : public UIView {
 public:
  static objc::Class* cls();

  static constexpr double kHeight = 44;

  objc::WeakPtr<UINavigationController> navigationController;

  void layoutSubviews() override;
};
