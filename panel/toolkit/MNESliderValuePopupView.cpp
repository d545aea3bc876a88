/*
 * A UIView subclass, defined at runtime, that fills a rounded translucent plate across the upper
 * part of its bounds and draws its text in black, centred on that plate. initWithFrame gives it a
 * bold system font of kFontSize. setTextToDraw stores the text through the setText message and
 * marks the view for redrawing; setText and setFont alone only store the value, so the view shows
 * it at the next redraw.
 */
#include "panel/toolkit/MNESliderValuePopupView.h"

#include <cmath>

#include "platform/uikit/ui_graphics_context.h"
#include "platform/uikit/ui_view_display.h"

namespace {

MNESliderValuePopupView* asPopup(objc::id self) {
  return static_cast<MNESliderValuePopupView*>(self);
}

objc::id Popup_initWithFrame(objc::id self, objc::SEL cmd, CGRect frame) {
  UIView::cls()->lookup(sel_initWithFrame)(self, cmd, frame);
  asPopup(self)->font = UIFont::systemFont(MNESliderValuePopupView::kFontSize, true);
  return self;
}

void Popup_setTextToDraw(objc::id self, objc::SEL, std::string text) {
  objc::send(self, sel_setText, std::move(text));
  objc::send(self, sel_setNeedsDisplay);
}

objc::Ref<objc::Object> Popup_font(objc::id self, objc::SEL) { return asPopup(self)->font; }
void Popup_setFont(objc::id self, objc::SEL, objc::id font) {
  asPopup(self)->font = objc::cast<UIFont>(font);
}
std::string Popup_text(objc::id self, objc::SEL) { return asPopup(self)->text; }
void Popup_setText(objc::id self, objc::SEL, std::string text) {
  asPopup(self)->text = std::move(text);
}

void Popup_drawRect(objc::id self, objc::SEL, CGRect) {
  MNESliderValuePopupView* popup = asPopup(self);
  ui::GraphicsContext* context = ui::currentContext();
  // With no current graphics context nothing is drawn at all.
  if (!context) return;
  const CGRect b = objc::send(self, sel_bounds);
  context->setFillColor(gfx::Color::white(MNESliderValuePopupView::kPlateWhite,
                                          MNESliderValuePopupView::kPlateAlpha));
  // The plate takes the floor of kPlateHeightRatio times the view's height, measured from its top;
  // the strip below stays clear. For example a 45-point view with a ratio of 0.8 gets a 36-point
  // plate.
  const double plateHeight = std::floor(b.size.height * MNESliderValuePopupView::kPlateHeightRatio);
  context->fillRoundedRect(CGRect{b.origin.x, b.origin.y, b.size.width, plateHeight},
                           MNESliderValuePopupView::kPlateCornerRadius);
  // An empty text leaves only the plate.
  if (popup->text.empty()) return;
  context->setFillColor(gfx::Color::white(0, 1));
  const double lineHeight = ui::sizeWithFont(popup->text, popup->font).height;
  // The text is one line high, as measured with the popup's font, and centred on the plate: a
  // 36-point plate and a 20-point line put the text at y 8.
  ui::drawInRect(popup->text,
                 CGRect{b.origin.x, (plateHeight - lineHeight) * 0.5, b.size.width, lineHeight},
                 popup->font, NSLineBreakByWordWrapping, NSTextAlignmentCenter);
}

}  // namespace

objc::Class* MNESliderValuePopupView::cls() {
  static objc::Class* c = objc::defineClass<MNESliderValuePopupView>(
      "MNESliderValuePopupView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithFrame, &Popup_initWithFrame);
        k->addMethod(sel_setTextToDraw, &Popup_setTextToDraw);
        k->addMethod(sel_font, &Popup_font);
        k->addMethod(sel_setFont, &Popup_setFont);
        k->addMethod(sel_text, &Popup_text);
        k->addMethod(sel_setText, &Popup_setText);
        k->addMethod(sel_drawRect, &Popup_drawRect);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kMNESliderValuePopupViewRegistered =
    MNESliderValuePopupView::cls();
