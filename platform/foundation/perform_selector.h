// performSelector:afterDelay: and performSelector:withObject:afterDelay:: the
// message is sent on the main run loop `delay` seconds from now, and the
// target (and the object) are kept alive until then.
// cancelPreviousPerformRequestsWithTarget: (and ...:selector:...) takes back
// the ones not sent yet, all of a target's or those of one selector.
//
//   ns::performSelectorAfterDelay(page, sel_showLockScreen, 0.25);
//   ns::performSelectorWithObjectAfterDelay(page, sel_loadHud, ns::Value("Passwords"), 0.1);
//   ns::cancelPreviousPerformRequests(page);                 // none of them comes
//   ns::cancelPreviousPerformRequests(page, sel_loadHud.name);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/run_loop.h"
#include "platform/objc/runtime.h"

namespace ns {

namespace detail {

struct PendingPerform {
  RunLoop::TimerId timer;
  std::string selector;
};

// The performs not sent yet, by target (kept alive by its perform, so an
// address here is never reused while its entry stands).
inline std::multimap<const objc::Object*, PendingPerform>& pendingPerforms() {
  static auto* pending = new std::multimap<const objc::Object*, PendingPerform>;
  return *pending;
}

inline void forgetPerform(const objc::Object* target, RunLoop::TimerId timer) {
  auto [first, last] = pendingPerforms().equal_range(target);
  for (auto it = first; it != last; ++it)
    if (it->second.timer == timer) {
      pendingPerforms().erase(it);
      return;
    }
}

template <typename Send>
void performAfterDelay(objc::id target, const char* selector, double delay, Send send) {
  objc::Ref<objc::Object> held(target);
  auto timer = std::make_shared<RunLoop::TimerId>();
  *timer = RunLoop::main().schedule(delay, [held, timer, send] {
    forgetPerform(held.get(), *timer);
    send(held);
  });
  pendingPerforms().emplace(target, PendingPerform{*timer, selector});
}

}  // namespace detail

inline void performSelectorAfterDelay(objc::id target, const objc::Selector<void()>& sel,
                                      double delay) {
  detail::performAfterDelay(target, sel.name, delay,
                            [sel](const objc::Ref<objc::Object>& held) { objc::send(held, sel); });
}

template <typename Argument>
void performSelectorWithObjectAfterDelay(objc::id target, const objc::Selector<void(Argument)>& sel,
                                         Argument object, double delay) {
  detail::performAfterDelay(
      target, sel.name, delay,
      [sel, object](const objc::Ref<objc::Object>& held) { objc::send(held, sel, object); });
}

// Every perform of `target` not sent yet, or only those of `selector`. The
// entries go first: cancelling a timer may free the last hold on the target.
inline void cancelPreviousPerformRequests(objc::id target, const char* selector = nullptr) {
  std::vector<RunLoop::TimerId> cancelled;
  auto [first, last] = detail::pendingPerforms().equal_range(target);
  for (auto it = first; it != last;) {
    if (selector && it->second.selector != selector) {
      ++it;
      continue;
    }
    cancelled.push_back(it->second.timer);
    it = detail::pendingPerforms().erase(it);
  }
  for (RunLoop::TimerId timer : cancelled) RunLoop::main().cancel(timer);
}

}  // namespace ns
