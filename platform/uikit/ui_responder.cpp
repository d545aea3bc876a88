/*
 * Adds the first-responder messages to every UIView. One weak pointer, shared by all views,
 * records which view currently takes keystrokes. Becoming or resigning first responder tells the
 * keyboard through firstResponderChanged(), and endEditing: resigns the current responder when it
 * lies inside the receiver.
 */
#include "platform/uikit/ui_responder.h"

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_text_field.h"

namespace {

objc::WeakPtr<UIView>& current() {
  // Allocated on the heap and never freed, so it outlives static destruction. Being weak, it stops
  // naming a view once that view is destroyed.
  static objc::WeakPtr<UIView>* responder = new objc::WeakPtr<UIView>;
  return *responder;
}

bool View_becomeFirstResponder(objc::id self, objc::SEL) {
  UIView* view = static_cast<UIView*>(self);
  // Only text fields can become first responder; any other view gets NO and nothing changes.
  if (!view->isKindOfClass(UITextField::cls())) return false;
  UIView* previous = current().get();
  if (previous == view) return true;
  // The previous responder must agree to resign; if it refuses, this view does not take over.
  if (previous && !objc::send(previous, sel_resignFirstResponder)) return false;
  current() = view;
  ui::keyboard::firstResponderChanged();
  return true;
}

bool View_resignFirstResponder(objc::id self, objc::SEL) {
  // The keyboard is notified even when this view was not first responder.
  if (current().get() == self) current() = nullptr;
  ui::keyboard::firstResponderChanged();
  return true;
}

bool View_isFirstResponder(objc::id self, objc::SEL) { return current().get() == self; }

bool View_endEditing(objc::id self, objc::SEL, bool) {
  // Walks from the first responder up its superview chain and resigns it if the receiver is that
  // view or one of its ancestors. It returns NO when there is no responder or the responder lies
  // outside the receiver.
  for (UIView* v = current().get(); v; v = v->superview.get()) {
    if (v == self) return objc::send(current().get(), sel_resignFirstResponder);
  }
  return false;
}

[[maybe_unused]] const bool kResponderMethodsAdded = [] {
  objc::Class* view = UIView::cls();
  view->addMethod(sel_becomeFirstResponder, &View_becomeFirstResponder);
  view->addMethod(sel_resignFirstResponder, &View_resignFirstResponder);
  view->addMethod(sel_isFirstResponder, &View_isFirstResponder);
  view->addMethod(sel_endEditing, &View_endEditing);
  return true;
}();

}  // namespace

namespace ui {

UIView* firstResponder() { return current().get(); }

}  // namespace ui
