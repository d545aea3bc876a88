/*
 * Turns touches into control events and control events into action messages. A touch begins with
 * touchDown, which highlights the control and marks it as tracking. Moves update the highlight as
 * the finger leaves or returns, and the end calls touchUp, which acts only when tracking was set
 * and then sends the TouchUpInside or TouchUpOutside actions. sendActions walks a copy of the
 * target list and routes each match through sendAction:to:forEvent:, which picks the argument
 * shape from a trailing colon. tap runs the whole down-then-up sequence as an inside touch.
 */
#include "platform/uikit/ui_control.h"

#include "platform/uikit/screen_tree.h"
#include "platform/uikit/ui_touch.h"

namespace {

UIControl* asControl(objc::id self) { return static_cast<UIControl*>(self); }

bool Control_isEnabled(objc::id self, objc::SEL) { return asControl(self)->enabled; }
void Control_setEnabled(objc::id self, objc::SEL, bool enabled) {
  asControl(self)->enabled = enabled;
}
bool Control_isHighlighted(objc::id self, objc::SEL) { return asControl(self)->highlighted; }
void Control_setHighlighted(objc::id self, objc::SEL, bool highlighted) {
  asControl(self)->highlighted = highlighted;
}
bool Control_isSelected(objc::id self, objc::SEL) { return asControl(self)->selected; }
void Control_setSelected(objc::id self, objc::SEL, bool selected) {
  asControl(self)->selected = selected;
}
// The event argument is ignored; an action ending in a colon gets the control as its argument.
void Control_sendAction(objc::id self, objc::SEL, std::string action, objc::id target, objc::id) {
  if (!target || action.empty()) return;
  if (action.back() == ':')
    objc::send(target, objc::Selector<void(objc::id)>{action.c_str()}, self);
  else
    objc::send(target, objc::Selector<void()>{action.c_str()});
}

void Control_addTarget(objc::id self, objc::SEL, objc::id target, std::string action,
                       unsigned long events) {
  // Nothing is deduplicated: adding the same target and action twice makes the action go out
  // twice.
  asControl(self)->targets.push_back(
      {objc::WeakPtr<objc::Object>(target), std::move(action), events});
}
void Control_removeTarget(objc::id self, objc::SEL, objc::id target, std::string action,
                          unsigned long events) {
  // An empty action matches every action of the target. An entry goes when any of its event bits
  // overlap the given ones, even if it was registered for more events. A dead target's weak
  // pointer reads as null, so its entries match only a null target.
  std::erase_if(asControl(self)->targets, [&](const UIControl::Target& t) {
    return t.receiver.get() == target && (action.empty() || t.action == action) &&
           (t.events & events);
  });
}

bool insideOf(UIControl* control, objc::id touch) {
  // The touch is converted into the control's own coordinates before pointInside:withEvent: is
  // asked, so a subclass overriding that message changes what counts as inside.
  const CGPoint at = objc::send(touch, sel_locationInView, static_cast<objc::id>(control));
  return objc::send(control, sel_pointInside_withEvent, at, nullptr);
}

void Control_touchesBegan(objc::id self, objc::SEL, objc::id, objc::id) {
  asControl(self)->touchDown();
}
void Control_touchesMoved(objc::id self, objc::SEL, objc::id touch, objc::id) {
  UIControl* control = asControl(self);
  // setHighlighted: is sent only when the highlight disagrees with where the touch is, so a move
  // within the control sends nothing, and a disabled control's highlight never changes here.
  if (control->enabled && control->highlighted != insideOf(control, touch))
    objc::send(control, sel_setHighlighted, !control->highlighted);
}
void Control_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  asControl(self)->touchUp(insideOf(asControl(self), touch));
}
void Control_touchesCancelled(objc::id self, objc::SEL, objc::id, objc::id) {
  // Clears the highlight without calling touchUp, so no action is sent.
  if (asControl(self)->highlighted) objc::send(self, sel_setHighlighted, false);
}

}  // namespace

unsigned long UIControl::state() const {
  // Disabled overrides everything: a disabled, selected control reports UIControlStateDisabled
  // alone, so forState looks up only the disabled or the normal entry.
  if (!enabled) return UIControlStateDisabled;
  return (highlighted ? UIControlStateHighlighted : UIControlStateNormal) |
         (selected ? UIControlStateSelected : 0);
}

bool UIControl::tap() {
  // A hidden or disabled control returns false before any event is sent.
  if (!enabled || hidden) return false;
  touchDown();
  touchUp(true);
  return true;
}

void UIControl::touchDown() {
  if (!enabled) return;
  objc::Ref<UIControl> keep(this);  // an action may close what holds the control
  tracking_ = true;
  // Goes through the message rather than the field, so an override of setHighlighted: sees the
  // change.
  objc::send(this, sel_setHighlighted, true);
  sendActions(UIControlEventTouchDown);
}

void UIControl::touchUp(bool inside) {
  // Without a touchDown that set tracking, as when the touch began while the control was disabled,
  // touchUp does nothing.
  if (!tracking_) return;
  objc::Ref<UIControl> keep(this);
  tracking_ = false;
  objc::send(this, sel_setHighlighted, false);
  if (!inside) {
    sendActions(UIControlEventTouchUpOutside);
    return;
  }
  // The control acts first, so TouchUpInside targets see the result of actOnTouchUpInside.
  actOnTouchUpInside();
  sendActions(UIControlEventTouchUpInside);
}

void UIControl::sendActions(unsigned long events) {
  // Targets added or removed during the loop count only from the next send; a receiver that dies
  // mid-loop fails lock() and is skipped.
  const std::vector<Target> snapshot = targets;  // an action may add targets
  for (const Target& t : snapshot) {
    objc::Ref<objc::Object> receiver = t.receiver.lock();
    if (!receiver || !(t.events & events) || t.action.empty()) continue;
    // Sending through the message rather than calling directly lets a subclass intercept each
    // action.
    objc::send(this, sel_sendAction_to_forEvent, t.action, receiver.get(), nullptr);
  }
}

void UIControl::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  node.enabled = enabled;
  node.selected = selected;
}

objc::Class* UIControl::cls() {
  static objc::Class* c =
      objc::defineClass<UIControl>("UIControl", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_isEnabled, &Control_isEnabled);
        k->addMethod(sel_setEnabled, &Control_setEnabled);
        k->addMethod(sel_isHighlighted, &Control_isHighlighted);
        k->addMethod(sel_setHighlighted, &Control_setHighlighted);
        k->addMethod(sel_isSelected, &Control_isSelected);
        k->addMethod(sel_setSelected, &Control_setSelected);
        k->addMethod(sel_addTarget_action_forControlEvents, &Control_addTarget);
        k->addMethod(sel_sendAction_to_forEvent, &Control_sendAction);
        k->addMethod(sel_removeTarget_action_forControlEvents, &Control_removeTarget);
        k->addMethod(sel_touchesBegan_withEvent, &Control_touchesBegan);
        k->addMethod(sel_touchesMoved_withEvent, &Control_touchesMoved);
        k->addMethod(sel_touchesEnded_withEvent, &Control_touchesEnded);
        k->addMethod(sel_touchesCancelled_withEvent, &Control_touchesCancelled);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIControlRegistered = UIControl::cls();
