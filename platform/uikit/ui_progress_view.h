// UIProgressView: a bar that fills from 0 to 1.
//
//   auto bar = objc::make<UIProgressView>();
//   objc::send(bar, sel_initWithProgressViewStyle, UIProgressViewStyleDefault);
//   objc::send(bar, sel_setFrame, CGRect{5, 185, 190, 25});
//   objc::send(bar, sel_setProgress, 0.4f);
#pragma once

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_view.h"

class UIProgressView : public UIView {
 public:
  static objc::Class* cls();

  long style = UIProgressViewStyleDefault;
  float progress = 0;

  void describe(ui::ViewNode& node) const override;
};
