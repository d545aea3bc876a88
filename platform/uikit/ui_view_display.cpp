/*
 * Adds bounds, center, setCenter:, setNeedsDisplay and drawRect: to UIView, and keeps each view's
 * display state in a table keyed by address. setNeedsDisplay marks a view; displayPendingViews
 * redraws the marked ones and drops the entries of dead views, while displayIfNeeded draws one
 * view that is marked or has no picture yet. Drawing records what drawRect: emits over the view's
 * bounds and keeps it as the view's shown picture.
 */
#include "platform/uikit/ui_view_display.h"

#include <map>
#include <optional>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_view.h"

namespace {

struct DisplayState {
  objc::WeakPtr<UIView> view;  // tells a living view from a new one at the same address
  bool needsDisplay = false;
  std::optional<ui::Drawing> shown;
};

std::map<const UIView*, DisplayState>& states() {
  // The table is never deleted, so it stays usable during static destruction.
  static auto* table = new std::map<const UIView*, DisplayState>;
  return *table;
}

// The view's entry, fresh when the address belonged to a view that has died.
DisplayState& stateOf(UIView* view) {
  DisplayState& state = states()[view];
  // A weak pointer that no longer resolves to this address marks the entry of a dead view;
  // resetting it means a new view never inherits an old mark or picture.
  if (state.view.get() != view) state = DisplayState{view, false, std::nullopt};
  return state;
}

const DisplayState* findState(const UIView* view) {
  auto it = states().find(view);
  if (it == states().end() || it->second.view.get() != view) return nullptr;
  return &it->second;
}

void draw(UIView* view) {
  objc::Ref<UIView> keep(view);
  CGRect bounds = objc::send(view, sel_bounds);
  ui::Drawing drawn = ui::recordDrawing([&] { objc::send(view, sel_drawRect, bounds); });
  DisplayState& state = stateOf(view);
  state.shown = std::move(drawn);
  state.needsDisplay = false;
}

CGRect View_bounds(objc::id self, objc::SEL) {
  const CGRect& frame = static_cast<UIView*>(self)->frame;
  // The bounds are the frame's size at origin zero: frame {10, 20, 100, 50} gives {0, 0, 100, 50}.
  return {0, 0, frame.size.width, frame.size.height};
}
CGPoint View_center(objc::id self, objc::SEL) {
  const CGRect& frame = static_cast<UIView*>(self)->frame;
  // For frame {10, 20, 100, 50} the center is {60, 45}.
  return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
}
void View_setCenter(objc::id self, objc::SEL, CGPoint center) {
  CGRect& frame = static_cast<UIView*>(self)->frame;
  // Keeps the size and moves the origin: center {60, 45} on a 100x50 frame puts the origin at {10,
  // 20}.
  frame.origin = {center.x - frame.size.width / 2, center.y - frame.size.height / 2};
}
void View_setNeedsDisplay(objc::id self, objc::SEL) {
  stateOf(static_cast<UIView*>(self)).needsDisplay = true;
}
void View_drawRect(objc::id, objc::SEL, CGRect) {}

[[maybe_unused]] const bool kDisplayMethodsAdded = [] {
  objc::Class* view = UIView::cls();
  view->addMethod(sel_bounds, &View_bounds);
  view->addMethod(sel_center, &View_center);
  view->addMethod(sel_setCenter, &View_setCenter);
  view->addMethod(sel_setNeedsDisplay, &View_setNeedsDisplay);
  view->addMethod(sel_drawRect, &View_drawRect);
  return true;
}();

}  // namespace

namespace ui {

void displayPendingViews() {
  std::vector<objc::Ref<UIView>> marked;
  // Marked views are first collected with strong references and drawn after the walk, so no
  // drawRect: code runs while the table is being iterated.
  for (auto it = states().begin(); it != states().end();) {
    UIView* view = it->second.view.get();
    if (!view) {
      it = states().erase(it);
      continue;
    }
    if (it->second.needsDisplay) marked.emplace_back(view);
    ++it;
  }
  for (const auto& view : marked) draw(view.get());
}

void displayIfNeeded(UIView* view) {
  if (!view) return;
  const DisplayState* state = findState(view);
  // Draws with no entry, with a mark, or with nothing recorded yet; otherwise the old picture
  // stays.
  if (!state || state->needsDisplay || !state->shown) draw(view);
}

bool needsDisplay(const UIView* view) {
  const DisplayState* state = findState(view);
  return state && state->needsDisplay;
}

const Drawing* shownDrawing(const UIView* view) {
  const DisplayState* state = findState(view);
  // The pointer refers into the table and stays valid until displayPendingViews erases the entry
  // or a new view at the same address resets it.
  return state && state->shown ? &*state->shown : nullptr;
}

}  // namespace ui
