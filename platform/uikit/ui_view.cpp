/*
 * Implements UIView's runtime methods (property accessors, the subview tree, hit testing, touch
 * forwarding and tag lookup) plus the C++ helpers rootWindow, screenFrame and describe. Each view
 * holds strong references to its subviews and a weak one to its superview; insertChild and
 * removeFromSuperview keep both sides in step. A point in a view's space is offset by that view's
 * boundsOrigin, and hitTest, screenFrame and locationInView-style conversions all apply the same
 * frame-origin-minus-bounds-origin step. Touch messages that no subclass handles climb the
 * superview chain.
 */
#include "platform/uikit/ui_view.h"

#include <algorithm>

#include "platform/uikit/ca_layer.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/screen_tree.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_view_display.h"
#include "platform/uikit/ui_window.h"

namespace {

UIView* asView(objc::id self) { return static_cast<UIView*>(self); }

// Leaves every field at its default.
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
  // Clamped, so 1.5 becomes 1.0 and -0.2 becomes 0.0.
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
  // Returns a snapshot; later changes to the tree do not alter the returned array.
  for (const auto& v : asView(self)->subviews) result.emplace_back(objc::Ref<objc::Object>(v));
  return result;
}
objc::Ref<objc::Object> View_superview(objc::id self, objc::SEL) {
  return asView(self)->superview.lock();
}
// Null when no ancestor, including the view itself, is a UIWindow.
objc::Ref<objc::Object> View_window(objc::id self, objc::SEL) { return asView(self)->rootWindow(); }

void View_removeFromSuperview(objc::id self, objc::SEL) {
  UIView* view = asView(self);
  UIView* parent = view->superview.get();
  if (!parent) return;
  objc::Ref<UIView> keep(view);  // the parent's reference may be the last one
  // Removes every entry pointing at this view from the parent's list.
  std::erase_if(parent->subviews, [view](const objc::Ref<UIView>& v) { return v.get() == view; });
  view->superview = nullptr;
}

// Index past the end appends; a view moves from its old parent.
void insertChild(UIView* parent, objc::id subview, long index) {
  // A non-view argument, or a view added to itself, is ignored.
  UIView* child = objc::cast<UIView>(subview);
  if (!child || child == parent) return;
  // Holds the child across its removal from the old parent, which may own the only reference.
  objc::Ref<UIView> keep(child);
  objc::send(child, sel_removeFromSuperview);  // a view has one parent
  auto& list = parent->subviews;
  // The index counts after the child leaves any old parent and is clamped to the list. For
  // example, inserting a into [a, b, c] at 2 first gives [b, c], then [b, c, a]; an index of 7 on
  // three views appends.
  long at = std::clamp<long>(index, 0, static_cast<long>(list.size()));
  list.insert(list.begin() + at, keep);
  child->superview = parent;
}

void View_insertSubview_atIndex(objc::id self, objc::SEL, objc::id subview, long index) {
  insertChild(asView(self), subview, index);
}
void View_addSubview(objc::id self, objc::SEL, objc::id subview) {
  // If the view is already a child, the size taken here is one too big after removal, but the
  // clamp turns it into an append.
  insertChild(asView(self), subview, static_cast<long>(asView(self)->subviews.size()));
}

bool View_isUserInteractionEnabled(objc::id self, objc::SEL) {
  return asView(self)->userInteractionEnabled;
}
void View_setUserInteractionEnabled(objc::id self, objc::SEL, bool enabled) {
  asView(self)->userInteractionEnabled = enabled;
}
bool View_clipsToBounds(objc::id self, objc::SEL) { return asView(self)->clipsToBounds; }
void View_setClipsToBounds(objc::id self, objc::SEL, bool clips) {
  asView(self)->clipsToBounds = clips;
}
std::string View_accessibilityIdentifier(objc::id self, objc::SEL) {
  return asView(self)->accessibilityIdentifier;
}
void View_setAccessibilityIdentifier(objc::id self, objc::SEL, std::string identifier) {
  asView(self)->accessibilityIdentifier = std::move(identifier);
}
std::string View_accessibilityLabel(objc::id self, objc::SEL) {
  return asView(self)->accessibilityLabel;
}
void View_setAccessibilityLabel(objc::id self, objc::SEL, std::string label) {
  asView(self)->accessibilityLabel = std::move(label);
}

bool View_pointInside(objc::id self, objc::SEL, CGPoint point, objc::id) {
  const UIView* view = asView(self);
  const CGPoint origin = view->boundsOrigin();
  // The test is half-open: with width 100 and bounds origin 0, x = 0 is inside and x = 100 is not.
  return point.x >= origin.x && point.y >= origin.y &&
         point.x < origin.x + view->frame.size.width &&
         point.y < origin.y + view->frame.size.height;
}

// The deepest view under the point that takes touches, front-most first.
objc::Ref<objc::Object> View_hitTest(objc::id self, objc::SEL, CGPoint point, objc::id event) {
  UIView* view = asView(self);
  // A hidden, non-interactive or nearly transparent view hides its whole subtree from touches.
  if (!view->userInteractionEnabled || view->hidden || view->alpha < 0.01) return nullptr;
  if (!objc::send(view, sel_pointInside_withEvent, point, event)) return nullptr;
  // Iterates over a copy so an override that changes subviews cannot invalidate the loop.
  const std::vector<objc::Ref<UIView>> children = view->subviews;
  // Goes in reverse because the last subview is drawn front-most.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const UIView* child = it->get();
    const CGPoint inner = child->boundsOrigin();
    // Converts into the child's space: subtract the child's frame origin, then add its bounds
    // origin.
    CGPoint local{point.x - child->frame.origin.x + inner.x,
                  point.y - child->frame.origin.y + inner.y};
    if (auto hit = objc::send(child, sel_hitTest_withEvent, local, event)) return hit;
  }
  // No child took the point, so the view itself is the hit.
  return objc::Ref<objc::Object>(view);
}

// A view that does not handle a touch passes it on to its superview.
void View_touchesBegan(objc::id self, objc::SEL, objc::id touch, objc::id event) {
  objc::send(asView(self)->superview.lock(), sel_touchesBegan_withEvent, touch, event);
}
void View_touchesMoved(objc::id self, objc::SEL, objc::id touch, objc::id event) {
  objc::send(asView(self)->superview.lock(), sel_touchesMoved_withEvent, touch, event);
}
void View_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id event) {
  objc::send(asView(self)->superview.lock(), sel_touchesEnded_withEvent, touch, event);
}
void View_touchesCancelled(objc::id self, objc::SEL, objc::id touch, objc::id event) {
  objc::send(asView(self)->superview.lock(), sel_touchesCancelled_withEvent, touch, event);
}

// Depth first, the receiver itself included.
objc::Ref<objc::Object> View_viewWithTag(objc::id self, objc::SEL, long tag) {
  UIView* view = asView(self);
  // Searched in pre-order; the first match wins, so an ancestor beats its descendants.
  if (view->tag == tag) return objc::Ref<objc::Object>(view);
  for (const auto& child : view->subviews)
    if (auto found = objc::send(child.get(), sel_viewWithTag, tag)) return found;
  return nullptr;
}

}  // namespace

UIView* UIView::rootWindow() {
  // Starts at the view itself, so a window returns itself.
  for (UIView* v = this; v; v = v->superview.get())
    if (v->isKindOfClass(UIWindow::cls())) return v;
  return nullptr;
}

CGRect UIView::screenFrame() const {
  CGRect result = frame;
  // Adds each ancestor's frame origin minus its bounds origin. Example: frame origin (10, 20)
  // inside a parent at (100, 0) with bounds origin (0, 30) gives (110, -10).
  for (const UIView* parent = superview.get(); parent; parent = parent->superview.get()) {
    const CGPoint inner = parent->boundsOrigin();
    result.origin.x += parent->frame.origin.x - inner.x;
    result.origin.y += parent->frame.origin.y - inner.y;
  }
  return result;
}

void UIView::describe(ui::ViewNode& node) const {
  node.className = className();
  node.identifier = accessibilityIdentifier;
  node.label = accessibilityLabel;
  node.tag = tag;
  node.alpha = alpha;
  node.hidden = hidden;
  node.interactive = userInteractionEnabled;
  node.clipsToBounds = clipsToBounds;
  // A corner radius is reported only when the layer is a CALayer.
  if (auto* shape = objc::cast<CALayer>(layer.get())) node.cornerRadius = shape->cornerRadius;
  // A fully transparent background is not reported.
  if (auto* color = objc::cast<UIColor>(backgroundColor.get()); color && color->alpha > 0)
    node.background = color->components();
  // A view that draws itself shows the text and the images it drew.
  if (const ui::Drawing* drawn = ui::shownDrawing(this)) {
    for (const ui::DrawOp& op : *drawn) {
      if (op.kind == ui::DrawOp::Kind::Image && op.picture) {
        node.drawnImages.push_back({op.imageName, op.picture->scale(), op.rect});
        continue;
      }
      if (op.kind != ui::DrawOp::Kind::Text || op.text.empty()) continue;
      // The text rect comes from the first text op. Texts are joined with spaces, so "Total" and
      // "$4" become "Total $4", and the last text op sets the colour, font and alignment.
      if (node.text.empty()) node.textRect = op.rect;
      node.text += (node.text.empty() ? "" : " ") + op.text;
      node.textColor = op.color;
      node.fontSize = op.fontSize;
      node.boldFont = op.boldFont;
      node.textAlignment = op.alignment;
    }
  }
}

objc::Class* UIView::cls() {
  // The superclass is NSObject, so the methods added here are UIView's own and are inherited by
  // views such as UITextField.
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
    k->addMethod(sel_isUserInteractionEnabled, &View_isUserInteractionEnabled);
    k->addMethod(sel_setUserInteractionEnabled, &View_setUserInteractionEnabled);
    k->addMethod(sel_clipsToBounds, &View_clipsToBounds);
    k->addMethod(sel_setClipsToBounds, &View_setClipsToBounds);
    k->addMethod(sel_accessibilityIdentifier, &View_accessibilityIdentifier);
    k->addMethod(sel_setAccessibilityIdentifier, &View_setAccessibilityIdentifier);
    k->addMethod(sel_accessibilityLabel, &View_accessibilityLabel);
    k->addMethod(sel_setAccessibilityLabel, &View_setAccessibilityLabel);
    k->addMethod(sel_pointInside_withEvent, &View_pointInside);
    k->addMethod(sel_hitTest_withEvent, &View_hitTest);
    k->addMethod(sel_touchesBegan_withEvent, &View_touchesBegan);
    k->addMethod(sel_touchesMoved_withEvent, &View_touchesMoved);
    k->addMethod(sel_touchesEnded_withEvent, &View_touchesEnded);
    k->addMethod(sel_touchesCancelled_withEvent, &View_touchesCancelled);
  });
  return c;
}

// Registers the class during static initialization.
[[maybe_unused]] static objc::Class* const kUIViewRegistered = UIView::cls();
