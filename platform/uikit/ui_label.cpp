/*
 * Binds UILabel's text and style properties to selectors and lays its text out through
 * text_layout.h. A label with numberOfLines 1 is measured and wrapped with width 0 instead of its
 * frame width, so it keeps its text on one line. lines() then cuts the wrapped text to
 * numberOfLines. describe copies text, colour and font into the screen-tree node.
 */
#include "platform/uikit/ui_label.h"

#include "platform/uikit/screen_tree.h"
#include "platform/uikit/ui_color.h"

#include "platform/uikit/text_layout.h"

namespace {

UILabel* asLabel(objc::id self) { return static_cast<UILabel*>(self); }

std::string Label_text(objc::id self, objc::SEL) { return asLabel(self)->text; }
void Label_setText(objc::id self, objc::SEL, std::string text) {
  asLabel(self)->text = std::move(text);
}
objc::Ref<objc::Object> Label_font(objc::id self, objc::SEL) { return asLabel(self)->font; }
void Label_setFont(objc::id self, objc::SEL, objc::id font) {
  // A non-font object leaves the current font in place. This keeps font set for sizeThatFits,
  // lines() and describe, which all dereference it.
  if (UIFont* given = objc::cast<UIFont>(font)) asLabel(self)->font = given;
}
objc::Ref<objc::Object> Label_textColor(objc::id self, objc::SEL) {
  return asLabel(self)->textColor;
}
void Label_setTextColor(objc::id self, objc::SEL, objc::id color) {
  // Stored as any object; describe uses it only when it is a UIColor.
  asLabel(self)->textColor = color;
}
long Label_textAlignment(objc::id self, objc::SEL) { return asLabel(self)->textAlignment; }
void Label_setTextAlignment(objc::id self, objc::SEL, long alignment) {
  asLabel(self)->textAlignment = alignment;
}
long Label_numberOfLines(objc::id self, objc::SEL) { return asLabel(self)->numberOfLines; }
void Label_setNumberOfLines(objc::id self, objc::SEL, long lines) {
  asLabel(self)->numberOfLines = lines;
}
long Label_lineBreakMode(objc::id self, objc::SEL) { return asLabel(self)->lineBreakMode; }
void Label_setLineBreakMode(objc::id self, objc::SEL, long mode) {
  asLabel(self)->lineBreakMode = mode;
}

// A single-line label does not wrap: its text is as wide as it is.
CGSize Label_sizeThatFits(objc::id self, objc::SEL, CGSize size) {
  const UILabel* label = asLabel(self);
  // Width 0 for a one-line label, so the size covers the whole text; otherwise the proposed width
  // bounds wrapping.
  const double width = label->numberOfLines == 1 ? 0 : size.width;
  // The line count is passed so textSize can limit the height as lines() limits the text.
  return ui::textSize(*label->font, label->text, width, label->numberOfLines);
}

}  // namespace

std::vector<std::string> UILabel::lines() const {
  // Same width rule as sizeThatFits, so the lines shown match the size it reports.
  const double width = numberOfLines == 1 ? 0 : frame.size.width;
  std::vector<std::string> shown = ui::wrapLines(*font, text, width);
  // A numberOfLines of 0 keeps every line; 2 with five wrapped lines keeps the first two.
  if (numberOfLines > 0 && static_cast<long>(shown.size()) > numberOfLines)
    shown.resize(numberOfLines);
  return shown;
}

void UILabel::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  node.text = text;
  // A null or non-UIColor textColor leaves the node's colour unset.
  if (auto* color = objc::cast<UIColor>(textColor.get())) node.textColor = color->components();
  node.fontSize = font->pointSize;
  node.boldFont = font->bold;
}

objc::Class* UILabel::cls() {
  // ui_label_look.cpp adds shadow and shrink-to-fit accessors to this same class.
  static objc::Class* c = objc::defineClass<UILabel>("UILabel", UIView::cls(), [](objc::Class* k) {
    k->addMethod(sel_text, &Label_text);
    k->addMethod(sel_setText, &Label_setText);
    k->addMethod(sel_font, &Label_font);
    k->addMethod(sel_setFont, &Label_setFont);
    k->addMethod(sel_textColor, &Label_textColor);
    k->addMethod(sel_setTextColor, &Label_setTextColor);
    k->addMethod(sel_textAlignment, &Label_textAlignment);
    k->addMethod(sel_setTextAlignment, &Label_setTextAlignment);
    k->addMethod(sel_numberOfLines, &Label_numberOfLines);
    k->addMethod(sel_setNumberOfLines, &Label_setNumberOfLines);
    k->addMethod(sel_lineBreakMode, &Label_lineBreakMode);
    k->addMethod(sel_setLineBreakMode, &Label_setLineBreakMode);
    k->addMethod(sel_sizeThatFits, &Label_sizeThatFits);
  });
  return c;
}

// Defines the class during static initialisation, so its methods are in place without a first
// explicit call to cls().
[[maybe_unused]] static objc::Class* const kUILabelRegistered = UILabel::cls();
