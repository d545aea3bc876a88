/*
 * Registers UIColor with four named colours as class methods, each built through withRGBA with
 * components from 0 to 1. Every call makes a new object, so two blackColor results are equal in
 * value but are not the same object.
 */
#include "platform/uikit/ui_color.h"

namespace {

objc::Ref<objc::Object> Color_blackColor(objc::id, objc::SEL) {
  return UIColor::withRGBA(0, 0, 0, 1);
}
objc::Ref<objc::Object> Color_whiteColor(objc::id, objc::SEL) {
  return UIColor::withRGBA(1, 1, 1, 1);
}
objc::Ref<objc::Object> Color_lightGrayColor(objc::id, objc::SEL) {
  return UIColor::withRGBA(2.0 / 3, 2.0 / 3, 2.0 / 3, 1);
}
objc::Ref<objc::Object> Color_clearColor(objc::id, objc::SEL) {
  // Black with alpha 0; isBlack is false for it because its alpha is not 1.
  return UIColor::withRGBA(0, 0, 0, 0);
}

}  // namespace

// The components are stored as given, with no clamping.
objc::Ref<UIColor> UIColor::withRGBA(double red, double green, double blue, double alpha) {
  auto color = objc::make<UIColor>();
  color->red = red;
  color->green = green;
  color->blue = blue;
  color->alpha = alpha;
  return color;
}

objc::Class* UIColor::cls() {
  static objc::Class* c =
      objc::defineClass<UIColor>("UIColor", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_blackColor, &Color_blackColor);
        k->addClassMethod(sel_whiteColor, &Color_whiteColor);
        k->addClassMethod(sel_clearColor, &Color_clearColor);
        k->addClassMethod(sel_lightGrayColor, &Color_lightGrayColor);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIColorRegistered = UIColor::cls();
