/*
 * Gives UIProgressView messages to set its style and to read and set its progress, which is
 * clamped to [0, 1]. describe() reports the progress as the node's value.
 */
#include "platform/uikit/ui_progress_view.h"

#include "platform/uikit/screen_tree.h"

#include <algorithm>

namespace {

UIProgressView* asBar(objc::id self) { return static_cast<UIProgressView*>(self); }

// Stores the style only, without running a superclass init, and returns the same object.
objc::id Bar_initWithStyle(objc::id self, objc::SEL, long style) {
  asBar(self)->style = style;
  return self;
}
float Bar_progress(objc::id self, objc::SEL) { return asBar(self)->progress; }
void Bar_setProgress(objc::id self, objc::SEL, float progress) {
  // Clamps out-of-range input: 1.5 becomes 1 and -0.2 becomes 0.
  asBar(self)->progress = std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace

void UIProgressView::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  // The base description is filled in first; the progress is then recorded as the node's value.
  node.value = progress;
}

objc::Class* UIProgressView::cls() {
  static objc::Class* c =
      objc::defineClass<UIProgressView>("UIProgressView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithProgressViewStyle, &Bar_initWithStyle);
        k->addMethod(sel_progress, &Bar_progress);
        k->addMethod(sel_setProgress, &Bar_setProgress);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIProgressViewRegistered = UIProgressView::cls();
