#include "platform/uikit/ui_view.h"

#include <algorithm>

#include "platform/uikit/ui_window.h"

namespace {

UIView* asView(objc::id self) { return static_cast<UIView*>(self); }

objc::id View_init(objc::id self, objc::SEL) { return self; }
objc::id View_initWithFrame(objc::id self, objc::SEL, CGRect frame) {
  asView(self)->frame = frame;
  return self;
}
CGRect View_frame(objc::id self, objc::SEL) { return asView(self)->frame; }
void View_setFrame(objc::id self, objc::SEL, CGRect frame) { asView(self)->frame = frame; }
long View_tag(objc::id self, objc::SEL) { return asView(self)->tag; }
void View_setTag(objc::id self, objc::SEL, long tag) { asView(self)->tag = tag; }
double View_alpha(objc::id self, objc::SEL) { return asView(self)->alpha; }
void View_setAlpha(objc::id self, objc::SEL, double alpha) {
  asView(self)->alpha = std::clamp(alpha, 0.0, 1.0);
}
bool View_isHidden(objc::id self, objc::SEL) { return asView(self)->hidden; }
void View_setHidden(objc::id self, objc::SEL, bool hidden) { asView(self)->hidden = hidden; }
objc::Ref<objc::Object> View_backgroundColor(objc::id self, objc::SEL) {
  return asView(self)->backgroundColor;
}
void View_setBackgroundColor(objc::id self, objc::SEL, objc::id color) {
  asView(self)->backgroundColor = color;
}

ns::Array View_subviews(objc::id self, objc::SEL) {
  ns::Array result;
  for (const auto& v : asView(self)->subviews) result.emplace_back(objc::Ref<objc::Object>(v));
  return result;
}
objc::Ref<objc::Object> View_superview(objc::id self, objc::SEL) {
  return asView(self)->superview.lock();
}
objc::Ref<objc::Object> View_window(objc::id self, objc::SEL) { return asView(self)->rootWindow(); }

void View_removeFromSuperview(objc::id self, objc::SEL) {
  UIView* view = asView(self);
  UIView* parent = view->superview.get();
  if (!parent) return;
  objc::Ref<UIView> keep(view);  // the parent's reference may be the last one
  std::erase_if(parent->subviews, [view](const objc::Ref<UIView>& v) { return v.get() == view; });
  view->superview = nullptr;
}

// Index past the end appends; a view moves from its old parent.
void insertChild(UIView* parent, objc::id subview, long index) {
  UIView* child = objc::cast<UIView>(subview);
  if (!child || child == parent) return;
  objc::Ref<UIView> keep(child);
  objc::send(child, sel_removeFromSuperview);  // a view has one parent
  auto& list = parent->subviews;
  long at = std::clamp<long>(index, 0, static_cast<long>(list.size()));
  list.insert(list.begin() + at, keep);
  child->superview = parent;
}

void View_insertSubview_atIndex(objc::id self, objc::SEL, objc::id subview, long index) {
  insertChild(asView(self), subview, index);
}
void View_addSubview(objc::id self, objc::SEL, objc::id subview) {
  insertChild(asView(self), subview, static_cast<long>(asView(self)->subviews.size()));
}

// Depth first, the receiver itself included.
objc::Ref<objc::Object> View_viewWithTag(objc::id self, objc::SEL, long tag) {
  UIView* view = asView(self);
  if (view->tag == tag) return objc::Ref<objc::Object>(view);
  for (const auto& child : view->subviews)
    if (auto found = objc::send(child.get(), sel_viewWithTag, tag)) return found;
  return nullptr;
}

}  // namespace

UIView* UIView::rootWindow() {
  for (UIView* v = this; v; v = v->superview.get())
    if (v->isKindOfClass(UIWindow::cls())) return v;
  return nullptr;
}

objc::Class* UIView::cls() {
  static objc::Class* c = objc::defineClass<UIView>("UIView", NSObject::cls(), [](objc::Class* k) {
    k->addMethod(sel_init, &View_init);
    k->addMethod(sel_initWithFrame, &View_initWithFrame);
    k->addMethod(sel_frame, &View_frame);
    k->addMethod(sel_setFrame, &View_setFrame);
    k->addMethod(sel_tag, &View_tag);
    k->addMethod(sel_setTag, &View_setTag);
    k->addMethod(sel_alpha, &View_alpha);
    k->addMethod(sel_setAlpha, &View_setAlpha);
    k->addMethod(sel_isHidden, &View_isHidden);
    k->addMethod(sel_setHidden, &View_setHidden);
    k->addMethod(sel_backgroundColor, &View_backgroundColor);
    k->addMethod(sel_setBackgroundColor, &View_setBackgroundColor);
    k->addMethod(sel_subviews, &View_subviews);
    k->addMethod(sel_superview, &View_superview);
    k->addMethod(sel_window, &View_window);
    k->addMethod(sel_addSubview, &View_addSubview);
    k->addMethod(sel_insertSubview_atIndex, &View_insertSubview_atIndex);
    k->addMethod(sel_removeFromSuperview, &View_removeFromSuperview);
    k->addMethod(sel_viewWithTag, &View_viewWithTag);
  });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIViewRegistered = UIView::cls();
