// The older block-less way of animating views: changes made between
// beginAnimations:context: and commitAnimations are one animation with the
// name, duration and curve set in between (class methods of UIView). As with
// the other animations of the stand-in, the changes take effect at once; the
// committed animation is remembered by name so that a test or a printout can
// tell what was played.
//
//   objc::send(UIView::cls(), sel_beginAnimations_context, std::string("Shrink"), nullptr);
//   objc::send(UIView::cls(), sel_setAnimationDuration, 0.38);
//   objc::send(UIView::cls(), sel_setAnimationCurve, UIViewAnimationCurveEaseOut);
//   objc::send(cover, sel_setAlpha, 0.0);
//   objc::send(UIView::cls(), sel_commitAnimations);
//   ui::lastCommittedAnimation()->name;   // "Shrink"
#pragma once

#include <optional>
#include <string>

#include "platform/objc/runtime.h"

inline constexpr objc::Selector<void(std::string, objc::id)> sel_beginAnimations_context{
    "beginAnimations:context:"};
inline constexpr objc::Selector<void(double)> sel_setAnimationDuration{"setAnimationDuration:"};
inline constexpr objc::Selector<void(long)> sel_setAnimationCurve{"setAnimationCurve:"};
inline constexpr objc::Selector<void()> sel_commitAnimations{"commitAnimations"};

namespace ui {

struct CommittedAnimation {
  std::string name;
  double duration = 0.2;  // the platform's default
  long curve = 0;         // UIViewAnimationCurveEaseInOut
};

// The animation committed last in this process, if any.
std::optional<CommittedAnimation> lastCommittedAnimation();

}  // namespace ui
