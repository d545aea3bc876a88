/*
 * Backs UIBarButtonItem's messages with its fields and turns a tap into a message to its target.
 * The action string picks the message's shape: one ending in a colon is sent with the item as its
 * argument, and any other is sent with none. The target is held weakly, so the target message
 * returns null once it has died, and a press then does nothing.
 */
#include "platform/uikit/ui_bar_button_item.h"

#include "platform/uikit/toolkit_selectors.h"

namespace {

UIBarButtonItem* asItem(objc::id self) { return static_cast<UIBarButtonItem*>(self); }

objc::id Item_initWithTitle(objc::id self, objc::SEL, std::string title, long style,
                            objc::id target, std::string action) {
  UIBarButtonItem* item = asItem(self);
  item->title = std::move(title);
  item->style = style;
  item->target = target;
  item->action = std::move(action);
  // Returns the receiver itself, as an init message does, so the result can stand in for it.
  return item;
}
std::string Item_title(objc::id self, objc::SEL) { return asItem(self)->title; }
void Item_setTitle(objc::id self, objc::SEL, std::string title) {
  asItem(self)->title = std::move(title);
}
long Item_style(objc::id self, objc::SEL) { return asItem(self)->style; }
objc::Ref<objc::Object> Item_target(objc::id self, objc::SEL) {
  // lock() gives a strong reference, or null once the target is gone.
  return asItem(self)->target.lock();
}
std::string Item_action(objc::id self, objc::SEL) { return asItem(self)->action; }
bool Item_isEnabled(objc::id self, objc::SEL) { return asItem(self)->enabled; }
void Item_setEnabled(objc::id self, objc::SEL, bool enabled) { asItem(self)->enabled = enabled; }

}  // namespace

void UIBarButtonItem::press() {
  objc::Ref<objc::Object> receiver = target.lock();
  // A dead target, an empty action or a disabled item turns the tap into nothing; the empty check
  // also keeps name.back() below from being called on an empty string.
  if (!receiver || action.empty() || !enabled) return;
  // Keeps the item alive through the send, since the receiver may drop its last other reference to
  // it while handling the action.
  objc::Ref<UIBarButtonItem> keep(this);
  const std::string name = action;  // the action may replace this item
  if (name.back() == ':')
    objc::send(receiver, objc::Selector<void(objc::id)>{name.c_str()}, static_cast<objc::id>(this));
  else
    objc::send(receiver, objc::Selector<void()>{name.c_str()});
}

objc::Class* UIBarButtonItem::cls() {
  static objc::Class* c =
      objc::defineClass<UIBarButtonItem>("UIBarButtonItem", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithTitle_style_target_action, &Item_initWithTitle);
        k->addMethod(sel_title, &Item_title);
        k->addMethod(sel_setTitle, &Item_setTitle);
        k->addMethod(sel_style, &Item_style);
        k->addMethod(sel_target, &Item_target);
        k->addMethod(sel_action, &Item_action);
        k->addMethod(sel_isEnabled, &Item_isEnabled);
        k->addMethod(sel_setEnabled, &Item_setEnabled);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIBarButtonItemRegistered = UIBarButtonItem::cls();
