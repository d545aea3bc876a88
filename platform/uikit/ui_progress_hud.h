// UIProgressHUD: the private "busy" panel, a view with a spinner and a line
// of text. showInView: puts it on the given view; done turns the spinner
// into a check mark; hide takes it away.
//
//   auto hud = objc::make<UIProgressHUD>();
//   objc::send(hud, sel_initWithFrame, CGRect{87.5, 253.5, 200, 160});
//   objc::send(hud, sel_setText, std::string("Saving Information..."));
//   objc::send(hud, sel_showInView, page->view.get());
//   objc::send(hud, sel_done);
//   objc::send(hud, sel_removeFromSuperview);
#pragma once

#include <string>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_view.h"

class UIProgressHUD : public UIView {
 public:
  static objc::Class* cls();

  std::string text;
  bool shown = false;
  bool isDone = false;

  void describe(ui::ViewNode& node) const override;
};
