/*
 * Adds UIView's block-animation class methods and keeps a process-wide list of running keyframe
 * animations. The block methods apply the changes at once and schedule the completion on the main
 * run loop. playKeyframeAnimations tags one call's animations with a shared serial, so the call's
 * scheduled end removes just that batch.
 */
#include "platform/uikit/ui_animation.h"

#include <algorithm>
#include <cstdint>

#include "platform/foundation/run_loop.h"
#include "platform/uikit/ui_view.h"

namespace {

struct Running {
  std::uint64_t serial;
  // The view is held weakly, so after the view is gone its entries match no view until the batch
  // ends.
  objc::WeakPtr<UIView> view;
  ui::KeyframeAnimation animation;
};

std::vector<Running>& running() {
  static auto* list = new std::vector<Running>;
  return *list;
}

void finishAfter(double seconds, UIAnimationCompletion completion) {
  if (!completion) return;
  // The completion always receives true; nothing here cancels it.
  ns::RunLoop::main().schedule(seconds, [completion = std::move(completion)] { completion(true); });
}

void View_animateWithDelay(objc::id, objc::SEL, double duration, double delay, unsigned long,
                           UIAnimations animations, UIAnimationCompletion completion) {
  if (animations) animations();
  // Negative delay or duration counts as zero, so delay -1 with duration 0.3 finishes after 0.3
  // seconds.
  finishAfter(std::max(0.0, delay) + std::max(0.0, duration), std::move(completion));
}

void View_animate(objc::id self, objc::SEL, double duration, UIAnimations animations,
                  UIAnimationCompletion completion) {
  // Forwards with no delay and no options.
  objc::send(self, sel_animateWithDuration_delay_options_animations_completion, duration, 0.0, 0UL,
             std::move(animations), std::move(completion));
}

[[maybe_unused]] const bool kAnimationMethodsAdded = [] {
  objc::Class* view = UIView::cls();
  view->addClassMethod(sel_animateWithDuration_delay_options_animations_completion,
                       &View_animateWithDelay);
  view->addClassMethod(sel_animateWithDuration_animations_completion, &View_animate);
  return true;
}();

}  // namespace

namespace ui {

void playKeyframeAnimations(UIView* view, std::vector<KeyframeAnimation> animations,
                            double duration, std::function<void()> completion) {
  static std::uint64_t nextSerial = 0;
  const std::uint64_t serial = ++nextSerial;
  for (auto& animation : animations)
    running().push_back({serial, objc::WeakPtr<UIView>(view), std::move(animation)});
  ns::RunLoop::main().schedule(
      std::max(0.0, duration), [serial, completion = std::move(completion)] {
        // The batch is removed before the completion runs, so the completion no longer sees those
        // animations.
        std::erase_if(running(), [serial](const Running& r) { return r.serial == serial; });
        if (completion) completion();
      });
}

std::vector<KeyframeAnimation> runningKeyframeAnimations(const UIView* view) {
  std::vector<KeyframeAnimation> result;
  for (const Running& r : running())
    if (view && r.view.get() == view) result.push_back(r.animation);
  return result;
}

}  // namespace ui
