// Finding views on a screen the way a person names them: by the text they
// show, their accessibility label or identifier, their tag, or a point; the
// Nth of several in reading order. Works on screen trees (screen_tree.h), so
// the simulator can search the windows of several processes at once.
//
//   std::string error;
//   std::optional<ui::Target> target = ui::parseTarget("Work @2", &error);
//   std::vector<const ui::ViewNode*> windows = {&home, &alertWindow};   // back to front
//   std::size_t from = ui::firstReachableWindow(windows, screenSize);
//   std::vector<ui::FoundView> found = ui::findViews(windows, from, *target, false);
//   CGPoint where = ui::centerOf(*found.at(target->nth - 1).node);
//
// Reading order: the front-most window first; in a window, top to bottom,
// then left to right (by the top-left corner of what is visible), then the
// order of the tree.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/screen_tree.h"

namespace ui {

struct Target {
  enum class Kind { Name, Tag, Point };
  Kind kind = Kind::Name;
  std::string name;     // shown text, accessibility label or identifier, or placeholder
  long tag = 0;         // tag:N
  CGPoint point;        // X,Y in screen points
  std::size_t nth = 1;  // TARGET @N

  // As a person would say it in a message: "\"Work\" @2", "tag:7", "120,300".
  std::string description() const;
};

// "Mail", "Work @2", "tag:7", "120,300". Empty text, a bad @N or tag: none,
// with the reason in *error.
std::optional<Target> parseTarget(const std::string& text, std::string* error);

struct FoundView {
  const ViewNode* node = nullptr;
  std::size_t window = 0;         // index into the windows searched
  std::vector<std::size_t> path;  // subview indexes below the window
};

// Of windows back to front, the index of the back-most that a touch can
// still reach: windows behind a shown full-screen window that takes touches
// are covered by it. The same for what can be seen: windows behind a shown,
// opaque full-screen window are hidden by it.
std::size_t firstReachableWindow(const std::vector<const ViewNode*>& windows, CGSize screen);
std::size_t firstSeenWindow(const std::vector<const ViewNode*>& windows, CGSize screen);

// The views from windows[from] forward that a person can see (shown, with
// something on screen) and that match the target, in reading order. With
// `touchable` only views that take touches themselves count (a button, not
// the label beside it).
std::vector<FoundView> findViews(const std::vector<const ViewNode*>& windows, std::size_t from,
                                 const Target& target, bool touchable);

// The first view that would match but that its scroll view (a view with a
// content size) has scrolled out of sight, and that scroll view; none when
// there is no such view.
struct ScrolledAway {
  FoundView view;
  FoundView scrollView;
};
std::optional<ScrolledAway> findScrolledAway(const std::vector<const ViewNode*>& windows,
                                             std::size_t from, const Target& target,
                                             bool touchable);

// Where a finger touches the view: the middle of what is visible of it.
CGPoint centerOf(const ViewNode& node);

// Whether a touch that reached the view at `hit` counts as reaching the view
// at `target` (paths below the same window): it is the target, inside it, a
// view that holds it, or beside it in the same parent (the button over an
// item's label).
bool touchReaches(const std::vector<std::size_t>& hit, const std::vector<std::size_t>& target);

}  // namespace ui
