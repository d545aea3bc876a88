#include "platform/uikit/ca_layer.h"

#include "platform/uikit/touch_selectors.h"

namespace {

CALayer* asLayer(objc::id self) { return static_cast<CALayer*>(self); }

double Layer_cornerRadius(objc::id self, objc::SEL) { return asLayer(self)->cornerRadius; }
void Layer_setCornerRadius(objc::id self, objc::SEL, double radius) {
  asLayer(self)->cornerRadius = radius;
}
bool Layer_masksToBounds(objc::id self, objc::SEL) {
  UIView* view = asLayer(self)->view.get();
  return view && objc::send(view, sel_clipsToBounds);
}
void Layer_setMasksToBounds(objc::id self, objc::SEL, bool masks) {
  if (UIView* view = asLayer(self)->view.get()) objc::send(view, sel_setClipsToBounds, masks);
}

objc::Ref<objc::Object> View_layer(objc::id self, objc::SEL) {
  UIView* view = static_cast<UIView*>(self);
  if (!view->layer) {
    auto layer = objc::make<CALayer>();
    layer->view = view;
    view->layer = layer;
  }
  return view->layer;
}

}  // namespace

objc::Class* CALayer::cls() {
  static objc::Class* c =
      objc::defineClass<CALayer>("CALayer", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_cornerRadius, &Layer_cornerRadius);
        k->addMethod(sel_setCornerRadius, &Layer_setCornerRadius);
        k->addMethod(sel_masksToBounds, &Layer_masksToBounds);
        k->addMethod(sel_setMasksToBounds, &Layer_setMasksToBounds);
      });
  return c;
}

[[maybe_unused]] static const bool kLayerOfViews = [] {
  UIView::cls()->addMethod(sel_layer, &View_layer);
  return CALayer::cls() != nullptr;
}();
