// A navigation-bar button of the panel's pages, with its title, style and
// the message it sends to `target`.
//
//   objc::send(item, sel_setRightBarButtonItem,
//              panel::barButton("Save", UIBarButtonItemStyleDone, page, "saveInformation").get());
//   panel::addSaveAndLeaveButtons(page, "Cancel");   // "Save" right, "Cancel" left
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

// The editing pages' pair: "Save" (saveInformation) on the right and a
// bordered button titled `leave` (doneWithPage) on the left.
inline void addSaveAndLeaveButtons(objc::id page, std::string leave) {
  auto item = objc::send(page, sel_navigationItem);
  objc::send(item, sel_setRightBarButtonItem,
             barButton("Save", UIBarButtonItemStyleDone, page, "saveInformation").get());
  objc::send(item, sel_setLeftBarButtonItem,
             barButton(std::move(leave), UIBarButtonItemStyleBordered, page, "doneWithPage").get());
}

}  // namespace panel
