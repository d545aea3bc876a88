// UIImageView: a view that shows one image. Like the platform's, it takes no
// touches until user interaction is enabled, so touches pass to what lies
// beneath it.
//
//   auto mark = objc::make<UIImageView>();
//   objc::send(mark, sel_initWithFrame, CGRect{42, 39, 29, 29});
//   objc::send(mark, sel_setImage, objc::send(UIImage::cls(), sel_imageWithContentsOfFile,
//                                             std::string("/Library/lock.png")).get());
#pragma once

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_view.h"

class UIImageView : public UIView {
 public:
  static objc::Class* cls();

  UIImageView() { userInteractionEnabled = false; }

  objc::Ref<UIImage> image;

  void describe(ui::ViewNode& node) const override;
};
