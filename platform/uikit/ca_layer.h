// CALayer: the part of a view that gives it its shape. Every view has one
// (UIView -layer, made when first asked for). Its corner radius rounds the
// view's background; masksToBounds is the view's clipsToBounds, so a view
// that masks cuts its subviews at its rounded edge.
//
//   auto layer = objc::send(tile, sel_layer);
//   objc::send(layer, sel_setCornerRadius, 10.0);
//   objc::send(layer, sel_setMasksToBounds, true);
//   objc::send(tile, sel_clipsToBounds);   // YES
#pragma once

#include "platform/objc/ref.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/ui_view.h"

class CALayer : public NSObject {
 public:
  static objc::Class* cls();

  double cornerRadius = 0;
  objc::WeakPtr<UIView> view;  // the view the layer belongs to
};
