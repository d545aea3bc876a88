// performSelector:afterDelay: for messages without arguments: the message is
// sent on the main run loop `delay` seconds from now, and the target is kept
// alive until then.
//
//   ns::performSelectorAfterDelay(page, sel_showLockScreen, 0.25);
#pragma once

#include "platform/foundation/run_loop.h"
#include "platform/objc/runtime.h"

namespace ns {

inline void performSelectorAfterDelay(objc::id target, const objc::Selector<void()>& sel,
                                      double delay) {
  objc::Ref<objc::Object> held(target);
  RunLoop::main().schedule(delay, [held, sel] { objc::send(held, sel); });
}

}  // namespace ns
