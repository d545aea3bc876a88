// UINavigationItem: what a view controller shows in the navigation bar while
// it is on top: a title and a bar button at each side.
//
//   auto item = objc::send(page, sel_navigationItem);
//   objc::send(item, sel_setTitle, std::string("Vellgard Pro"));
//   objc::send(item, sel_setRightBarButtonItem, reset.get());
#pragma once

#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_bar_button_item.h"

class UINavigationItem : public NSObject {
 public:
  static objc::Class* cls();

  std::string title;
  objc::Ref<UIBarButtonItem> leftBarButtonItem;
  objc::Ref<UIBarButtonItem> rightBarButtonItem;
};
