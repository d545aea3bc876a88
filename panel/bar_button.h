// A navigation-bar button of the panel's pages, with its title, style and
// the message it sends to `target`.
//
//   objc::send(item, sel_setRightBarButtonItem,
//              panel::barButton("Save", UIBarButtonItemStyleDone, page, "saveInformation").get());
#pragma once

#include <string>

#include "platform/uikit/ui_bar_button_item.h"

namespace panel {

inline objc::Ref<UIBarButtonItem> barButton(std::string title, long style, objc::id target,
                                            std::string action) {
  auto item = objc::make<UIBarButtonItem>();
  objc::send(item, sel_initWithTitle_style_target_action, std::move(title), style, target,
             std::move(action));
  return item;
}

}  // namespace panel
