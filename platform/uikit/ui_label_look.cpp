// UILabel's text shadow and shrinking to fit its width. The stand-in lays
// text out at the label's font size; pictures of the screen draw the shadow
// and the smaller size (screen_renderer.h).
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/ui_label.h"

namespace {

UILabel* asLabel(objc::id self) { return static_cast<UILabel*>(self); }

objc::Ref<objc::Object> Label_shadowColor(objc::id self, objc::SEL) {
  return asLabel(self)->shadowColor;
}
void Label_setShadowColor(objc::id self, objc::SEL, objc::id color) {
  asLabel(self)->shadowColor = color;
}
CGSize Label_shadowOffset(objc::id self, objc::SEL) { return asLabel(self)->shadowOffset; }
void Label_setShadowOffset(objc::id self, objc::SEL, CGSize offset) {
  asLabel(self)->shadowOffset = offset;
}
bool Label_adjustsFontSizeToFitWidth(objc::id self, objc::SEL) {
  return asLabel(self)->adjustsFontSizeToFitWidth;
}
void Label_setAdjustsFontSizeToFitWidth(objc::id self, objc::SEL, bool adjusts) {
  asLabel(self)->adjustsFontSizeToFitWidth = adjusts;
}

[[maybe_unused]] const bool kLabelLookMethodsAdded = [] {
  objc::Class* label = UILabel::cls();
  label->addMethod(sel_shadowColor, &Label_shadowColor);
  label->addMethod(sel_setShadowColor, &Label_setShadowColor);
  label->addMethod(sel_shadowOffset, &Label_shadowOffset);
  label->addMethod(sel_setShadowOffset, &Label_setShadowOffset);
  label->addMethod(sel_adjustsFontSizeToFitWidth, &Label_adjustsFontSizeToFitWidth);
  label->addMethod(sel_setAdjustsFontSizeToFitWidth, &Label_setAdjustsFontSizeToFitWidth);
  return true;
}();

}  // namespace
