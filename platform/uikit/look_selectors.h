// The messages that shape how a view looks beyond its colours: a label's
// text shadow and shrinking to fit, and the view's layer with its corner
// radius and clipping. Same conventions as selectors.h.
//
//   objc::send(name, sel_setShadowColor, objc::send(UIColor::cls(), sel_blackColor).get());
//   objc::send(name, sel_setShadowOffset, CGSize{1, 1});
//   objc::send(name, sel_setAdjustsFontSizeToFitWidth, true);
//   auto layer = objc::send(tile, sel_layer);
//   objc::send(layer, sel_setCornerRadius, 10.0);
//   objc::send(layer, sel_setMasksToBounds, true);   // the tile's subviews are cut at its corners
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"

// UILabel
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_shadowColor{"shadowColor"};
inline constexpr objc::Selector<void(objc::id)> sel_setShadowColor{"setShadowColor:"};
inline constexpr objc::Selector<CGSize()> sel_shadowOffset{"shadowOffset"};
inline constexpr objc::Selector<void(CGSize)> sel_setShadowOffset{"setShadowOffset:"};
inline constexpr objc::Selector<bool()> sel_adjustsFontSizeToFitWidth{"adjustsFontSizeToFitWidth"};
inline constexpr objc::Selector<void(bool)> sel_setAdjustsFontSizeToFitWidth{
    "setAdjustsFontSizeToFitWidth:"};

// UIView and CALayer
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_layer{"layer"};
inline constexpr objc::Selector<double()> sel_cornerRadius{"cornerRadius"};
inline constexpr objc::Selector<void(double)> sel_setCornerRadius{"setCornerRadius:"};
inline constexpr objc::Selector<bool()> sel_masksToBounds{"masksToBounds"};
inline constexpr objc::Selector<void(bool)> sel_setMasksToBounds{"setMasksToBounds:"};
