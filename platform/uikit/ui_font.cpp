/*
 * Registers UIFont, which is a point size and a bold flag, with class methods for the system font
 * in either weight. The line height is derived rather than stored: the point size times a fixed
 * ratio, so a 17-point font has a line height of about 20.29.
 */
#include "platform/uikit/ui_font.h"

namespace {

// The system font's line height over its point size.
constexpr double kLineHeightRatio = 1.1933;

objc::Ref<objc::Object> Font_boldSystemFontOfSize(objc::id, objc::SEL, double size) {
  return UIFont::systemFont(size, true);
}
objc::Ref<objc::Object> Font_systemFontOfSize(objc::id, objc::SEL, double size) {
  return UIFont::systemFont(size, false);
}
double Font_pointSize(objc::id self, objc::SEL) { return static_cast<UIFont*>(self)->pointSize; }
double Font_lineHeight(objc::id self, objc::SEL) {
  return static_cast<UIFont*>(self)->lineHeight();
}

}  // namespace

objc::Ref<UIFont> UIFont::systemFont(double size, bool isBold) {
  // Every call makes a new font with no caching, and the size is stored as given, zero or negative
  // included.
  auto font = objc::make<UIFont>();
  font->pointSize = size;
  font->bold = isBold;
  return font;
}

// Computed on each call, so changing pointSize changes the line height with it.
double UIFont::lineHeight() const { return pointSize * kLineHeightRatio; }

objc::Class* UIFont::cls() {
  static objc::Class* c = objc::defineClass<UIFont>("UIFont", NSObject::cls(), [](objc::Class* k) {
    k->addClassMethod(sel_boldSystemFontOfSize, &Font_boldSystemFontOfSize);
    k->addClassMethod(sel_systemFontOfSize, &Font_systemFontOfSize);
    k->addMethod(sel_pointSize, &Font_pointSize);
    k->addMethod(sel_lineHeight, &Font_lineHeight);
  });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIFontRegistered = UIFont::cls();
