// PSRootController: the navigation controller of the Settings application,
// whose root page is the list of every setting (on a tablet: the General page
// beside the list, which rootListController gives), and the base of modal
// setup containers (PSSetupController).
//
//   auto root = objc::send(objc::send(UIApplication::cls(), sel_sharedApplication),
//                          sel_rootController);   // in the Settings process
//   objc::send(root, sel_topViewController);
#pragma once

#include "platform/uikit/ui_navigation_controller.h"

class PSRootController : public UINavigationController {
 public:
  static objc::Class* cls();
};
