// UIColor made from white, RGB or hue-saturation-brightness components, and
// copies with another alpha (messages in toolkit_selectors.h).
#include <algorithm>
#include <cmath>

#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"

namespace {

objc::Ref<objc::Object> Color_colorWithWhite(objc::id, objc::SEL, double white, double alpha) {
  return UIColor::withRGBA(white, white, white, alpha);
}

objc::Ref<objc::Object> Color_colorWithRed(objc::id, objc::SEL, double red, double green,
                                           double blue, double alpha) {
  return UIColor::withRGBA(red, green, blue, alpha);
}

// The hue turns once around the colour circle from 0 to 1.
objc::Ref<objc::Object> Color_colorWithHue(objc::id, objc::SEL, double hue, double saturation,
                                           double brightness, double alpha) {
  // Only the fractional part of the hue counts, so 1.25 and -0.75 both give 0.25. h then runs from
  // 0 up to 6, one unit for each sixth of the circle.
  const double h = (hue - std::floor(hue)) * 6;
  const double s = std::clamp(saturation, 0.0, 1.0);
  const double v = std::clamp(brightness, 0.0, 1.0);
  // HSV to RGB: chroma is the gap between the largest and smallest channel, x is the middle
  // channel, and m is added to all three at the end. For example, hue 0.5 with saturation 1 and
  // brightness 1 gives h 3 and chroma 1. fmod(3, 2) - 1 is 0, so x is 1, and case 3 sets g to 1
  // and b to 1, which is (0, 1, 1).
  const double chroma = v * s;
  const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  const double m = v - chroma;
  double r = 0, g = 0, b = 0;
  // A tiny negative hue can round h up to exactly 6. The % 6 sends that case to 0, where fmod
  // gives x 0, so the result is red, the same as hue 0.
  switch (static_cast<int>(h) % 6) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  // Alpha passes through unclamped, unlike saturation and brightness.
  return UIColor::withRGBA(r + m, g + m, b + m, alpha);
}

objc::Ref<objc::Object> Color_darkTextColor(objc::id, objc::SEL) {
  return UIColor::withRGBA(0, 0, 0, 1);
}

// Copies this colour's red, green and blue into a new object, leaving the receiver unchanged.
objc::Ref<objc::Object> Color_colorWithAlphaComponent(objc::id self, objc::SEL, double alpha) {
  const UIColor* color = static_cast<UIColor*>(self);
  return UIColor::withRGBA(color->red, color->green, color->blue, alpha);
}

// Adds these methods to the class UIColor::cls() defines, during static initialisation.
[[maybe_unused]] const bool kColorComponentMethodsAdded = [] {
  objc::Class* color = UIColor::cls();
  color->addClassMethod(sel_colorWithWhite_alpha, &Color_colorWithWhite);
  color->addClassMethod(sel_colorWithRed_green_blue_alpha, &Color_colorWithRed);
  color->addClassMethod(sel_colorWithHue_saturation_brightness_alpha, &Color_colorWithHue);
  color->addClassMethod(sel_darkTextColor, &Color_darkTextColor);
  color->addMethod(sel_colorWithAlphaComponent, &Color_colorWithAlphaComponent);
  return true;
}();

}  // namespace
