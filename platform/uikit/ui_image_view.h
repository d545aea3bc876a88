// UIImageView: a view that shows one image, stretched to its frame or, with
// the content mode "centre", at its own size in the middle. Like the
// platform's, it takes no touches until user interaction is enabled, so
// touches pass to what lies beneath it.
//
//   auto mark = objc::make<UIImageView>();
//   objc::send(mark, sel_initWithFrame, CGRect{42, 39, 29, 29});
//   objc::send(mark, sel_setImage, objc::send(UIImage::cls(), sel_imageWithContentsOfFile,
//                                             std::string("/Library/lock.png")).get());
//   objc::send(cover, sel_setContentMode, UIViewContentModeCenter);
#pragma once

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_view.h"

inline constexpr long UIViewContentModeScaleToFill = 0;
inline constexpr long UIViewContentModeCenter = 4;
inline constexpr objc::Selector<long()> sel_contentMode{"contentMode"};
inline constexpr objc::Selector<void(long)> sel_setContentMode{"setContentMode:"};

class UIImageView : public UIView {
 public:
  static objc::Class* cls();

  UIImageView() { userInteractionEnabled = false; }

  objc::Ref<UIImage> image;
  long contentMode = UIViewContentModeScaleToFill;

  void describe(ui::ViewNode& node) const override;
};
