/*
 * Implements beginAnimations:context:/commitAnimations as a stack: begin pushes a named block,
 * duration and curve go to the innermost open block, and commit pops it into the last-committed
 * slot.
 */
#include "platform/uikit/ui_animation_block.h"

#include <vector>

#include "platform/uikit/ui_view.h"

namespace {

// Animation blocks may nest; each commit ends the innermost open one.
std::vector<ui::CommittedAnimation>& openBlocks() {
  static auto* blocks = new std::vector<ui::CommittedAnimation>;
  return *blocks;
}

std::optional<ui::CommittedAnimation>& lastCommitted() {
  static auto* last = new std::optional<ui::CommittedAnimation>;
  return *last;
}

void View_beginAnimations(objc::id, objc::SEL, std::string name, objc::id) {
  openBlocks().push_back({std::move(name)});
}

void View_setAnimationDuration(objc::id, objc::SEL, double duration) {
  // With no block open, the duration is dropped; the same holds for the curve below.
  if (!openBlocks().empty()) openBlocks().back().duration = duration;
}

void View_setAnimationCurve(objc::id, objc::SEL, long curve) {
  if (!openBlocks().empty()) openBlocks().back().curve = curve;
}

void View_commitAnimations(objc::id, objc::SEL) {
  if (openBlocks().empty()) return;
  // Only the most recent commit is kept, so an outer block committed later replaces an inner one.
  lastCommitted() = openBlocks().back();
  openBlocks().pop_back();
}

[[maybe_unused]] const bool kAnimationBlockMethodsAdded = [] {
  objc::Class* view = UIView::cls();
  view->addClassMethod(sel_beginAnimations_context, &View_beginAnimations);
  view->addClassMethod(sel_setAnimationDuration, &View_setAnimationDuration);
  view->addClassMethod(sel_setAnimationCurve, &View_setAnimationCurve);
  view->addClassMethod(sel_commitAnimations, &View_commitAnimations);
  return true;
}();

}  // namespace

namespace ui {

// Returns a copy, which is empty until the first commit.
std::optional<CommittedAnimation> lastCommittedAnimation() { return lastCommitted(); }

}  // namespace ui
