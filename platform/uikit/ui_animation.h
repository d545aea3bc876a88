// View animations. The stand-in draws nothing in between, so an animation is
// a span of time on the main run loop:
//
// - `animateWithDuration:...` (class methods of UIView) make the changes at
//   once, as the platform sets a view's values at once and only draws the way
//   there; the completion runs with YES when delay + duration have passed.
// - `ui::playKeyframeAnimations` plays values at key times on a view's layer.
//   The view's own values stay as they are (a layer animation only changes
//   what is drawn); the animations are listed on the view while they run, and
//   the completion runs when they end.
//
//   objc::send(UIView::cls(), sel_animateWithDuration_animations_completion, 0.3,
//              UIAnimations([&] { objc::send(backdrop, sel_setAlpha, 0.0); }),
//              UIAnimationCompletion([&](bool) { objc::send(window, sel_setHidden, true); }));
//   ui::playKeyframeAnimations(alert, {{"transform.scale", {1.2, 1.05, 1.0}, {0, 0.5, 1}}},
//                              0.2, [] { /* shown */ });
//   ns::RunLoop::main().advance(0.3);   // both completions have run
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/forward.h"
#include "platform/uikit/toolkit_selectors.h"

namespace ui {

struct KeyframeAnimation {
  std::string keyPath;           // "transform.scale", "opacity"
  std::vector<double> values;    // from first to last
  std::vector<double> keyTimes;  // fractions of the duration, one per value
  bool operator==(const KeyframeAnimation&) const = default;
};

// Plays `animations` together on `view` for `duration` seconds, then runs
// `completion` (which may be empty).
void playKeyframeAnimations(UIView* view, std::vector<KeyframeAnimation> animations,
                            double duration, std::function<void()> completion);

// The keyframe animations running on `view` now, oldest first.
std::vector<KeyframeAnimation> runningKeyframeAnimations(const UIView* view);

}  // namespace ui
