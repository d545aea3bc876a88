// performSelector:afterDelay: and performSelector:withObject:afterDelay:: the
// message is sent on the main run loop `delay` seconds from now, and the
// target (and the object) are kept alive until then.
//
//   ns::performSelectorAfterDelay(page, sel_showLockScreen, 0.25);
//   ns::performSelectorWithObjectAfterDelay(page, sel_loadHud, ns::Value("Passwords"), 0.1);
#pragma once

#include "platform/foundation/run_loop.h"
#include "platform/objc/runtime.h"

namespace ns {

inline void performSelectorAfterDelay(objc::id target, const objc::Selector<void()>& sel,
                                      double delay) {
  objc::Ref<objc::Object> held(target);
  RunLoop::main().schedule(delay, [held, sel] { objc::send(held, sel); });
}

template <typename Argument>
void performSelectorWithObjectAfterDelay(objc::id target, const objc::Selector<void(Argument)>& sel,
                                         Argument object, double delay) {
  objc::Ref<objc::Object> held(target);
  RunLoop::main().schedule(delay, [held, sel, object] { objc::send(held, sel, object); });
}

}  // namespace ns
