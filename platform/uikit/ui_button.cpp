/*
 * Backs UIButton's messages: per-state titles, title colours and images kept in maps keyed by
 * control state, a font, and a fitting size for the current title. Every lookup goes through
 * forState, which falls back to the normal state's entry and then to an empty value. So a button
 * given only a normal title shows that title when highlighted, selected or disabled too. describe
 * adds the current title, image, title colour and font to what UIControl reports for a screen-tree
 * node.
 */
#include "platform/uikit/ui_button.h"

#include "platform/uikit/screen_tree.h"
#include "platform/uikit/text_layout.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"

namespace {

UIButton* asButton(objc::id self) { return static_cast<UIButton*>(self); }

// What a state shows: its own entry, else the normal one.
template <typename T>
T forState(const std::map<unsigned long, T>& table, unsigned long state) {
  // Only exact keys match: a state of highlighted plus selected finds its own combined entry or
  // the normal one, never a highlighted-only or selected-only entry. With neither present, T()
  // gives an empty string or a null Ref.
  auto it = table.find(state);
  if (it == table.end()) it = table.find(UIControlStateNormal);
  return it == table.end() ? T() : it->second;
}

objc::Ref<objc::Object> Button_buttonWithType(objc::id, objc::SEL, long type) {
  auto button = objc::make<UIButton>();
  // Runs the view's initWithFrame: with a zero frame before the type is set, so the button starts
  // from the view's own defaults.
  objc::send(button, sel_initWithFrame, CGRect{});
  button->buttonType = type;
  return button;
}

void Button_setTitle(objc::id self, objc::SEL, std::string title, unsigned long state) {
  asButton(self)->titles[state] = std::move(title);
}
std::string Button_titleForState(objc::id self, objc::SEL, unsigned long state) {
  return forState(asButton(self)->titles, state);
}
void Button_setTitleColor(objc::id self, objc::SEL, objc::id color, unsigned long state) {
  asButton(self)->titleColors[state] = color;
}
objc::Ref<objc::Object> Button_titleColorForState(objc::id self, objc::SEL, unsigned long state) {
  return forState(asButton(self)->titleColors, state);
}
void Button_setImage(objc::id self, objc::SEL, objc::id image, unsigned long state) {
  asButton(self)->images[state] = image;
}
objc::Ref<objc::Object> Button_imageForState(objc::id self, objc::SEL, unsigned long state) {
  return forState(asButton(self)->images, state);
}
void Button_setShowsTouchWhenHighlighted(objc::id self, objc::SEL, bool shows) {
  asButton(self)->showsTouchWhenHighlighted = shows;
}
objc::Ref<objc::Object> Button_font(objc::id self, objc::SEL) { return asButton(self)->font; }
void Button_setFont(objc::id self, objc::SEL, objc::id font) {
  // An object that is not a UIFont, or null, is ignored and the current font is kept, so the font
  // stays set for describe and sizeThatFits.
  if (UIFont* given = objc::cast<UIFont>(font)) asButton(self)->font = given;
}

CGSize Button_sizeThatFits(objc::id self, objc::SEL, CGSize) {
  const UIButton* button = asButton(self);
  // The size offered is ignored; the result depends only on the current title and the button's
  // font.
  return ui::textSize(*button->font, button->currentTitle(), 0, 1);
}

}  // namespace

std::string UIButton::currentTitle() const { return forState(titles, state()); }
objc::Ref<objc::Object> UIButton::currentImage() const { return forState(images, state()); }

void UIButton::describe(ui::ViewNode& node) const {
  UIControl::describe(node);
  node.text = currentTitle();
  // Only a UIImage is described; any other object set as the image adds nothing to the node.
  if (auto* image = objc::cast<UIImage>(currentImage().get())) image->describe(node);
  // The title colour uses the same state fallback; without one, the node keeps whatever colour
  // UIControl::describe left in it.
  if (auto* color = objc::cast<UIColor>(forState(titleColors, state()).get()))
    node.textColor = color->components();
  node.fontSize = font->pointSize;
  node.boldFont = font->bold;
}

objc::Class* UIButton::cls() {
  static objc::Class* c =
      objc::defineClass<UIButton>("UIButton", UIControl::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_buttonWithType, &Button_buttonWithType);
        k->addMethod(sel_setTitle_forState, &Button_setTitle);
        k->addMethod(sel_titleForState, &Button_titleForState);
        k->addMethod(sel_setTitleColor_forState, &Button_setTitleColor);
        k->addMethod(sel_titleColorForState, &Button_titleColorForState);
        k->addMethod(sel_setImage_forState, &Button_setImage);
        k->addMethod(sel_imageForState, &Button_imageForState);
        k->addMethod(sel_setShowsTouchWhenHighlighted, &Button_setShowsTouchWhenHighlighted);
        k->addMethod(sel_font, &Button_font);
        k->addMethod(sel_setFont, &Button_setFont);
        k->addMethod(sel_sizeThatFits, &Button_sizeThatFits);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIButtonRegistered = UIButton::cls();
