#include "platform/uikit/ui_button.h"

#include "platform/uikit/text_layout.h"

namespace {

UIButton* asButton(objc::id self) { return static_cast<UIButton*>(self); }

// What a state shows: its own entry, else the normal one.
template <typename T>
T forState(const std::map<unsigned long, T>& table, unsigned long state) {
  auto it = table.find(state);
  if (it == table.end()) it = table.find(UIControlStateNormal);
  return it == table.end() ? T() : it->second;
}

objc::Ref<objc::Object> Button_buttonWithType(objc::id, objc::SEL, long type) {
  auto button = objc::make<UIButton>();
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
  if (UIFont* given = objc::cast<UIFont>(font)) asButton(self)->font = given;
}
bool Button_isEnabled(objc::id self, objc::SEL) { return asButton(self)->enabled; }
void Button_setEnabled(objc::id self, objc::SEL, bool enabled) {
  asButton(self)->enabled = enabled;
}
bool Button_isHighlighted(objc::id self, objc::SEL) { return asButton(self)->highlighted; }
void Button_setHighlighted(objc::id self, objc::SEL, bool highlighted) {
  asButton(self)->highlighted = highlighted;
}
void Button_addTarget(objc::id self, objc::SEL, objc::id target, std::string action,
                      unsigned long events) {
  asButton(self)->targets.push_back(
      {objc::WeakPtr<objc::Object>(target), std::move(action), events});
}

void Button_sendAction(objc::id self, objc::SEL, std::string action, objc::id target, objc::id) {
  if (!target || action.empty()) return;
  if (action.back() == ':')
    objc::send(target, objc::Selector<void(objc::id)>{action.c_str()}, self);
  else
    objc::send(target, objc::Selector<void()>{action.c_str()});
}

CGSize Button_sizeThatFits(objc::id self, objc::SEL, CGSize) {
  const UIButton* button = asButton(self);
  return ui::textSize(*button->font, button->currentTitle(), 0, 1);
}

}  // namespace

unsigned long UIButton::state() const {
  if (!enabled) return UIControlStateDisabled;
  return highlighted ? UIControlStateHighlighted : UIControlStateNormal;
}

std::string UIButton::currentTitle() const { return forState(titles, state()); }

bool UIButton::tap() {
  if (!enabled || hidden) return false;
  objc::Ref<UIButton> keep(this);  // an action may close what holds the button
  objc::send(this, sel_setHighlighted, true);
  sendActions(UIControlEventTouchDown);
  objc::send(this, sel_setHighlighted, false);
  sendActions(UIControlEventTouchUpInside);
  return true;
}

void UIButton::sendActions(unsigned long events) {
  const std::vector<Target> snapshot = targets;  // an action may add targets
  for (const Target& t : snapshot) {
    objc::Ref<objc::Object> receiver = t.receiver.lock();
    if (!receiver || !(t.events & events) || t.action.empty()) continue;
    objc::send(this, sel_sendAction_to_forEvent, t.action, receiver.get(), nullptr);
  }
}

objc::Class* UIButton::cls() {
  static objc::Class* c =
      objc::defineClass<UIButton>("UIButton", UIView::cls(), [](objc::Class* k) {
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
        k->addMethod(sel_isEnabled, &Button_isEnabled);
        k->addMethod(sel_setEnabled, &Button_setEnabled);
        k->addMethod(sel_isHighlighted, &Button_isHighlighted);
        k->addMethod(sel_setHighlighted, &Button_setHighlighted);
        k->addMethod(sel_addTarget_action_forControlEvents, &Button_addTarget);
        k->addMethod(sel_sendAction_to_forEvent, &Button_sendAction);
        k->addMethod(sel_sizeThatFits, &Button_sizeThatFits);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIButtonRegistered = UIButton::cls();
