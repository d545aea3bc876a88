// UIView: a rectangle in a tree of views.
//
//   auto cover = objc::make<UIView>();
//   objc::send(cover, sel_initWithFrame, CGRect{0, 0, 1140, 1280});
//   objc::send(cover, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_blackColor).get());
//   objc::send(window, sel_insertSubview_atIndex, cover.get(), 0L);
//   objc::send(cover, sel_removeFromSuperview);
//
// Touches: hitTest:withEvent: finds the deepest view under a point that takes
// touches (shown, not transparent, userInteractionEnabled, the point inside
// it), the front-most subview first; the touch messages go to that view, and
// a view that does not handle them passes them to its superview.
//
// The fields hold the state behind the messages; the stand-in and the
// simulator read them, everything else sends messages. A view describes what
// a person sees of it for the screen tree (screen_tree.h) with describe(),
// which each class extends.
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/selectors.h"

namespace ui {
struct ViewNode;
}  // namespace ui

class UIView : public NSObject {
 public:
  static objc::Class* cls();

  CGRect frame;
  long tag = 0;
  double alpha = 1;
  bool hidden = false;
  bool userInteractionEnabled = true;
  bool clipsToBounds = false;
  std::string accessibilityIdentifier;
  std::string accessibilityLabel;
  objc::Ref<objc::Object> backgroundColor;  // a UIColor, or null for none
  std::vector<objc::Ref<UIView>> subviews;  // back to front
  objc::WeakPtr<UIView> superview;
  objc::Ref<objc::Object> layer;  // its CALayer, made on first use (ca_layer.h)
  std::vector<objc::Ref<objc::Object>> motionEffects;  // ui_motion_effect.h

  // The window at the root of this view's tree, or null.
  UIView* rootWindow();
  // Where the view's content starts within it: the top-left point of its
  // bounds (a table's scroll offset).
  virtual CGPoint boundsOrigin() const { return {}; }
  // The frame in screen coordinates (windows sit at their own frame).
  CGRect screenFrame() const;
  // Adds what a person sees of this view to `node`; subclasses call the base first.
  virtual void describe(ui::ViewNode& node) const;
  // The layout pass before the screen is looked at: a view that builds its
  // subviews from state kept elsewhere (a navigation bar from its items)
  // brings them up to date. Does nothing by default.
  virtual void layoutSubviews() {}
};
