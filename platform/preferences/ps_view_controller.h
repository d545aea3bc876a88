// PSViewController: a page of the Settings application. It knows the page
// that opened it (parentController), the navigation controller it lives in
// (rootController), the specifier that opened it, and the bundle its
// resources come from.
//
//   auto page = objc::make<PSViewController>();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});
//   objc::send(page, sel_setRootController, root.get());
//   objc::send(list, sel_pushController_animate, page.get(), true);
//
// setSpecifier: titles a page that has no title yet after the row's label.
// `bundle` is the one set in `bundlePath`, else the bundle whose executable
// defines the page's class, else its parent's.
#pragma once

#include <string>

#include "platform/preferences/ps_specifier.h"
#include "platform/uikit/ui_view_controller.h"

class PSViewController : public UIViewController {
 public:
  static objc::Class* cls();

  objc::WeakPtr<objc::Object> parentController;
  objc::WeakPtr<objc::Object> rootController;
  objc::Ref<PSSpecifier> specifier;
  std::string bundlePath;
  CGSize contentSize;
};
