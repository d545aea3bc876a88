// CALayer: what a view draws with. Every view has one (`layer`), made on
// first use; a view's alpha is its layer's opacity and a view's affine
// `transform` is its layer's transform. The stand-in keeps the layer's look
// (corners, border, shadow, rasterization, a gradient sublayer) as values for
// the printout and the pictures, and answers the key paths views and layers
// are read through ("layer.transform.rotation.z", "opacity"). Its corner
// radius rounds the view's background; masksToBounds is the view's
// clipsToBounds, so a view that masks cuts its subviews at its rounded edge.
//
//   auto layer = objc::send(panel, sel_layer);
//   objc::send(layer, sel_setOpacity, 0.5);                       // panel alpha 0.5
//   objc::send(layer, sel_setLayerTransform, CATransform3DMakeScale(1.3, 1.3, 1));
//   objc::send(layer, sel_setCornerRadius, 7.0);
//   double z = objc::send(container, sel_valueForKeyPath,
//                         std::string("layer.transform.rotation.z")).doubleValue();
//   objc::send(container, sel_setTransform, CGAffineTransformMakeRotation(M_PI));
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/ca_transform.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/selectors.h"

// UIView (its layer: sel_layer of look_selectors.h)
inline constexpr objc::Selector<CGAffineTransform()> sel_transform{"transform"};
inline constexpr objc::Selector<void(CGAffineTransform)> sel_setTransform{"setTransform:"};
// Views and layers: a number for the key paths the stand-in knows, else none.
inline constexpr objc::Selector<ns::Value(std::string)> sel_valueForKeyPath{"valueForKeyPath:"};

// CALayer (its frame: sel_setFrame; a new gradient layer: sel_layer sent to
// CAGradientLayer)
inline constexpr objc::Selector<double()> sel_opacity{"opacity"};
inline constexpr objc::Selector<void(double)> sel_setOpacity{"setOpacity:"};
inline constexpr objc::Selector<CATransform3D()> sel_layerTransform{"transform"};
inline constexpr objc::Selector<void(CATransform3D)> sel_setLayerTransform{"setTransform:"};
inline constexpr objc::Selector<void(bool)> sel_setShouldRasterize{"setShouldRasterize:"};
inline constexpr objc::Selector<void(double)> sel_setRasterizationScale{"setRasterizationScale:"};
inline constexpr objc::Selector<void(double)> sel_setBorderWidth{"setBorderWidth:"};
inline constexpr objc::Selector<void(objc::id)> sel_setBorderColor{"setBorderColor:"};
inline constexpr objc::Selector<void(double)> sel_setShadowOpacity{"setShadowOpacity:"};
inline constexpr objc::Selector<void(double)> sel_setShadowRadius{"setShadowRadius:"};
inline constexpr objc::Selector<void(objc::id, long)> sel_insertSublayer_atIndex{
    "insertSublayer:atIndex:"};
// CAGradientLayer: UIColors from top to bottom.
inline constexpr objc::Selector<void(ns::Array)> sel_setColors{"setColors:"};

class UIView;

class CALayer : public NSObject {
 public:
  static objc::Class* cls();
  // The layer of `view`, made on first use.
  static CALayer* of(UIView* view);

  objc::WeakPtr<UIView> view;  // the view it draws, if any
  double ownOpacity = 1;       // a layer without a view; a view's is its alpha
  CGRect frame;                // a layer without a view; a view's is the view's bounds
  CATransform3D transform;
  bool shouldRasterize = false;
  double rasterizationScale = 1;
  double cornerRadius = 0;
  bool masksToBounds = false;
  double borderWidth = 0;
  objc::Ref<objc::Object> borderColor;  // UIColors
  objc::Ref<objc::Object> shadowColor;
  double shadowOpacity = 0;
  double shadowRadius = 3;
  CGSize shadowOffset{0, -3};
  std::vector<objc::Ref<CALayer>> sublayers;  // back to front

  double opacity() const;
};

class CAGradientLayer : public CALayer {
 public:
  static objc::Class* cls();

  std::vector<objc::Ref<objc::Object>> colors;  // UIColors, top to bottom
};
