// UIView: a rectangle in a tree of views.
//
//   auto cover = objc::make<UIView>();
//   objc::send(cover, sel_initWithFrame, CGRect{0, 0, 1140, 1280});
//   objc::send(cover, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_blackColor).get());
//   objc::send(window, sel_insertSubview_atIndex, cover.get(), 0L);
//   objc::send(cover, sel_removeFromSuperview);
//
// The fields hold the state behind the messages; the stand-in and the
// simulator read them, everything else sends messages.
#pragma once

#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/selectors.h"

class UIView : public NSObject {
 public:
  static objc::Class* cls();

  CGRect frame;
  long tag = 0;
  double alpha = 1;
  bool hidden = false;
  objc::Ref<objc::Object> backgroundColor;  // a UIColor, or null for none
  std::vector<objc::Ref<UIView>> subviews;  // back to front
  objc::WeakPtr<UIView> superview;
  objc::Ref<objc::Object> layer;  // its CALayer, made on first use (ca_layer.h)
  std::vector<objc::Ref<objc::Object>> motionEffects;  // ui_motion_effect.h

  // The window at the root of this view's tree, or null.
  UIView* rootWindow();
};
