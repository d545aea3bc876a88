/*
 * Registers CALayer and CAGradientLayer with the runtime and adds layer methods to UIView. A layer
 * attached to a view forwards opacity, frame and masksToBounds to the view's alpha, frame and
 * clipsToBounds, so the view remains the one holder of those values. A detached layer keeps them
 * in its own fields. Transform goes the other way: the view's affine transform reads and writes
 * the layer's 3D transform. Key-path reads pass from view to layer through the "layer." prefix and
 * are answered for a fixed set of paths.
 */
#include "platform/uikit/ca_layer.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_view.h"

namespace {

// These functions are installed only on CALayer and its subclass, so self is cast without a check.
CALayer* asLayer(objc::id self) { return static_cast<CALayer*>(self); }

double Layer_opacity(objc::id self, objc::SEL) { return asLayer(self)->opacity(); }
void Layer_setOpacity(objc::id self, objc::SEL, double opacity) {
  CALayer* layer = asLayer(self);
  // An attached layer sets the view's alpha through its setter; only a detached layer clamps here,
  // so 1.4 is stored as 1 and -0.2 as 0.
  if (UIView* view = layer->view.get())
    objc::send(view, sel_setAlpha, opacity);
  else
    layer->ownOpacity = std::clamp(opacity, 0.0, 1.0);
}
CATransform3D Layer_transform(objc::id self, objc::SEL) { return asLayer(self)->transform; }
void Layer_setTransform(objc::id self, objc::SEL, CATransform3D t) { asLayer(self)->transform = t; }
void Layer_setFrame(objc::id self, objc::SEL, CGRect frame) {
  CALayer* layer = asLayer(self);
  // Same split as opacity: an attached layer's frame is set through its view.
  if (UIView* view = layer->view.get())
    objc::send(view, sel_setFrame, frame);
  else
    layer->frame = frame;
}
void Layer_setShouldRasterize(objc::id self, objc::SEL, bool on) {
  asLayer(self)->shouldRasterize = on;
}
void Layer_setRasterizationScale(objc::id self, objc::SEL, double scale) {
  asLayer(self)->rasterizationScale = scale;
}
double Layer_cornerRadius(objc::id self, objc::SEL) { return asLayer(self)->cornerRadius; }
void Layer_setCornerRadius(objc::id self, objc::SEL, double r) { asLayer(self)->cornerRadius = r; }
bool Layer_masksToBounds(objc::id self, objc::SEL) {
  CALayer* layer = asLayer(self);
  // Read from the view while attached, so layer and view always report the same value.
  if (UIView* view = layer->view.get()) return objc::send(view, sel_clipsToBounds);
  return layer->masksToBounds;
}
void Layer_setMasksToBounds(objc::id self, objc::SEL, bool on) {
  CALayer* layer = asLayer(self);
  if (UIView* view = layer->view.get())
    objc::send(view, sel_setClipsToBounds, on);
  else
    layer->masksToBounds = on;
}
void Layer_setBorderWidth(objc::id self, objc::SEL, double w) { asLayer(self)->borderWidth = w; }
void Layer_setBorderColor(objc::id self, objc::SEL, objc::id c) { asLayer(self)->borderColor = c; }
void Layer_setShadowColor(objc::id self, objc::SEL, objc::id c) { asLayer(self)->shadowColor = c; }
void Layer_setShadowOpacity(objc::id self, objc::SEL, double o) {
  asLayer(self)->shadowOpacity = o;
}
void Layer_setShadowRadius(objc::id self, objc::SEL, double r) { asLayer(self)->shadowRadius = r; }
void Layer_setShadowOffset(objc::id self, objc::SEL, CGSize o) { asLayer(self)->shadowOffset = o; }

void Layer_insertSublayer_atIndex(objc::id self, objc::SEL, objc::id sublayer, long index) {
  auto* child = objc::cast<CALayer>(sublayer);
  // A non-layer argument, or the layer itself, is ignored.
  if (!child || child == self) return;
  auto& list = asLayer(self)->sublayers;
  // Removing first means inserting a layer already present moves it. The index is clamped after
  // removal, so with three other sublayers 7 appends and -2 puts it at the back, index 0.
  std::erase_if(list, [child](const objc::Ref<CALayer>& l) { return l.get() == child; });
  list.insert(list.begin() + std::clamp<long>(index, 0, static_cast<long>(list.size())),
              objc::Ref<CALayer>(child));
}

ns::Value Layer_valueForKeyPath(objc::id self, objc::SEL, std::string path) {
  const CALayer* layer = asLayer(self);
  if (path == "opacity") return layer->opacity();
  // Both rotation paths read the z rotation; each scale path reads one axis.
  if (path == "transform.rotation.z" || path == "transform.rotation")
    return CATransform3DGetRotationZ(layer->transform);
  if (path == "transform.scale.x") return CATransform3DGetScaleX(layer->transform);
  if (path == "transform.scale.y") return CATransform3DGetScaleY(layer->transform);
  // Unknown paths are logged and answer an empty Value.
  ns::log("CALayer valueForKeyPath: the stand-in does not know \"" + path + "\"");
  return {};
}

objc::Ref<objc::Object> Gradient_layer(objc::id, objc::SEL) {
  // A class method: sent to CAGradientLayer, it makes a new gradient layer with no view.
  return objc::make<CAGradientLayer>();
}
void Gradient_setColors(objc::id self, objc::SEL, ns::Array colors) {
  auto* gradient = static_cast<CAGradientLayer*>(self);
  // Replaces the colours rather than appending, keeping each Value's object in the given order.
  gradient->colors.clear();
  for (const ns::Value& color : colors) gradient->colors.emplace_back(color.object());
}

UIView* asView(objc::id self) { return static_cast<UIView*>(self); }

objc::Ref<objc::Object> View_layer(objc::id self, objc::SEL) {
  // Asking for a view's layer makes one on first use, so this never answers without a layer.
  return objc::Ref<objc::Object>(CALayer::of(asView(self)));
}
CGAffineTransform View_transform(objc::id self, objc::SEL) {
  return CATransform3DGetAffineTransform(CALayer::of(asView(self))->transform);
}
void View_setTransform(objc::id self, objc::SEL, CGAffineTransform t) {
  // Sent through setLayerTransform rather than assigned, so any implementation installed for that
  // selector also sees view transform changes.
  objc::send(CALayer::of(asView(self)), sel_setLayerTransform, CATransform3DMakeAffineTransform(t));
}
ns::Value View_valueForKeyPath(objc::id self, objc::SEL, std::string path) {
  constexpr std::string_view kLayer = "layer.";
  // "layer.transform.rotation.z" is cut to "transform.rotation.z" and answered by the layer.
  if (path.starts_with(kLayer))
    return objc::send(CALayer::of(asView(self)), sel_valueForKeyPath, path.substr(kLayer.size()));
  if (path == "alpha") return asView(self)->alpha;
  ns::log("UIView valueForKeyPath: the stand-in does not know \"" + path + "\"");
  return {};
}

// Runs once, while this file's statics are initialised, so UIView has these methods from program
// start.
[[maybe_unused]] const bool kLayerMethodsAdded = [] {
  objc::Class* view = UIView::cls();
  view->addMethod(sel_layer, &View_layer);
  view->addMethod(sel_transform, &View_transform);
  view->addMethod(sel_setTransform, &View_setTransform);
  view->addMethod(sel_valueForKeyPath, &View_valueForKeyPath);
  return true;
}();

}  // namespace

double CALayer::opacity() const {
  // While the view exists its alpha wins and ownOpacity is ignored.
  if (const UIView* v = view.get()) return v->alpha;
  return ownOpacity;
}

CALayer* CALayer::of(UIView* view) {
  // The layer keeps only a weak pointer back to the view, so once the view is gone the layer
  // answers from its own fields.
  if (!view->layer) {
    auto layer = objc::make<CALayer>();
    layer->view = view;
    view->layer = layer;
  }
  return static_cast<CALayer*>(view->layer.get());
}

objc::Class* CALayer::cls() {
  // The static defines the class on the first call; later calls return the same class.
  static objc::Class* c =
      objc::defineClass<CALayer>("CALayer", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_opacity, &Layer_opacity);
        k->addMethod(sel_setOpacity, &Layer_setOpacity);
        k->addMethod(sel_layerTransform, &Layer_transform);
        k->addMethod(sel_setLayerTransform, &Layer_setTransform);
        k->addMethod(sel_setFrame, &Layer_setFrame);
        k->addMethod(sel_setShouldRasterize, &Layer_setShouldRasterize);
        k->addMethod(sel_setRasterizationScale, &Layer_setRasterizationScale);
        k->addMethod(sel_cornerRadius, &Layer_cornerRadius);
        k->addMethod(sel_setCornerRadius, &Layer_setCornerRadius);
        k->addMethod(sel_masksToBounds, &Layer_masksToBounds);
        k->addMethod(sel_setMasksToBounds, &Layer_setMasksToBounds);
        k->addMethod(sel_setBorderWidth, &Layer_setBorderWidth);
        k->addMethod(sel_setBorderColor, &Layer_setBorderColor);
        k->addMethod(sel_setShadowColor, &Layer_setShadowColor);
        k->addMethod(sel_setShadowOpacity, &Layer_setShadowOpacity);
        k->addMethod(sel_setShadowRadius, &Layer_setShadowRadius);
        k->addMethod(sel_setShadowOffset, &Layer_setShadowOffset);
        k->addMethod(sel_insertSublayer_atIndex, &Layer_insertSublayer_atIndex);
        k->addMethod(sel_valueForKeyPath, &Layer_valueForKeyPath);
      });
  return c;
}

objc::Class* CAGradientLayer::cls() {
  static objc::Class* c =
      objc::defineClass<CAGradientLayer>("CAGradientLayer", CALayer::cls(), [](objc::Class* k) {
        // Here sel_layer is a class method, while UIView has an instance method with the same
        // selector.
        k->addClassMethod(sel_layer, &Gradient_layer);
        k->addMethod(sel_setColors, &Gradient_setColors);
      });
  return c;
}

// Both classes are defined during static initialisation, even if no code asks for them; the
// gradient class defines its superclass first.
[[maybe_unused]] static objc::Class* const kCALayerRegistered = CALayer::cls();
[[maybe_unused]] static objc::Class* const kCAGradientLayerRegistered = CAGradientLayer::cls();
