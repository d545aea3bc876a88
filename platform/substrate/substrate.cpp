/*
 * Installs a replacement method on a class and returns the implementation it replaced. Each
 * failure (no class, an error from replaceMethod, or no earlier method) becomes a log line and a
 * null result, and MSHookMessageEx then leaves the caller's original slot untouched.
 */
#include "platform/substrate/substrate.h"

#include "platform/foundation/log.h"

namespace substrate {

objc::AnyImp hookMessage(objc::Class* cls, const objc::SelectorKey* sel, objc::AnyImp replacement) {
  const char* selector = sel->name;
  if (!cls) {
    ns::log(std::string("MSHookMessageEx: no class for ") + selector + "; hook skipped");
    return nullptr;
  }
  objc::AnyImp previous = nullptr;
  try {
    previous = cls->replaceMethod(sel, replacement);
  } catch (const objc::MessageError& e) {
    ns::log(std::string("MSHookMessageEx: ") + e.what() + "; hook skipped");
    return nullptr;
  }
  if (!previous)
    ns::log("MSHookMessageEx: " + cls->name() + " has no method " + selector + "; hook skipped");
  return previous;
}

}  // namespace substrate
