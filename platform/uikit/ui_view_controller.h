// UIViewController: manages one page: its view (made on first use, the size of
// the screen), its navigation item, and the page it presents modally.
//
//   auto page = objc::make<UIViewController>();
//   objc::send(page, sel_init);
//   objc::send(page, sel_setTitle, std::string("Setup"));     // also the item's title
//   objc::send(root, sel_presentViewController_animated_completion, page.get(), true,
//              UICompletion{});
//   objc::send(page, sel_dismissViewControllerAnimated_completion, true, UICompletion{});
//
// Appearance: a page about to come on screen is sent viewWillAppear:, one
// about to leave viewWillDisappear:; once the change is made (animations
// finish at once) the one that came is sent viewDidAppear: and the one that
// left viewDidDisappear:. Dismissing a modal page sends the appear messages
// to the page that presented it (a navigation controller passes them on to
// its top page).
//
// A modal page's view comes on screen over everything else in the window of
// the page that presented it (the key window when that page has none), which
// hides what was there until the page is dismissed.
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_navigation_item.h"
#include "platform/uikit/ui_view.h"

class UIViewController : public NSObject {
 public:
  static objc::Class* cls();

  objc::Ref<UIView> view;  // null until first asked for
  objc::Ref<UINavigationItem> navigationItem = objc::make<UINavigationItem>();
  std::string title;
  objc::WeakPtr<UIViewController> navigationController;  // the stack it is on
  objc::Ref<UIViewController> presented;                 // its modal page
  objc::WeakPtr<UIViewController> presenting;            // who presented it
  std::vector<objc::WeakPtr<UIView>> coveredViews;       // hidden while it is presented
};
