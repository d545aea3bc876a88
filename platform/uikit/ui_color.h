// UIColor: a colour, with the platform's named colours as class methods.
//
//   auto black = objc::send(objc::getClass("UIColor"), sel_blackColor);
//   static_cast<UIColor*>(black.get())->isBlack();   // YES
#pragma once

#include "platform/graphics/color.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"

inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_lightGrayColor{"lightGrayColor"};

class UIColor : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<UIColor> withRGBA(double red, double green, double blue, double alpha);

  double red = 0, green = 0, blue = 0, alpha = 1;

  bool isBlack() const { return red == 0 && green == 0 && blue == 0 && alpha == 1; }
  gfx::Color components() const { return gfx::Color::rgb(red, green, blue, alpha); }
};
