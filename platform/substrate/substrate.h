// Method replacement, as the code-injection host offers it.
//
//   static void (*origLaunchIconHome)(objc::id, objc::SEL, objc::id, int);
//   static void Vellgard_iconLaunch(objc::id self, objc::SEL cmd, objc::id icon, int location) {
//     if (!mustAsk(icon)) return origLaunchIconHome(self, cmd, icon, location);
//   }
//   MSHookMessageEx(objc::getClass("SBUIController"), sel_launchIcon_fromLocation,
//                   &Vellgard_iconLaunch, &origLaunchIconHome);
//
// The replacement and the slot must have the selector's signature, or the call
// does not compile. A missing class or method is logged and skipped.
#pragma once

#include "platform/objc/runtime.h"

namespace substrate {
// Swaps the implementation; returns the replaced one, or null when nothing was installed.
objc::AnyImp hookMessage(objc::Class* cls, const objc::SelectorKey* selector,
                         objc::AnyImp replacement);
}  // namespace substrate

template <typename R, typename... A>
void MSHookMessageEx(objc::Class* cls, const objc::Selector<R(A...)>& sel,
                     typename objc::Selector<R(A...)>::Imp replacement,
                     typename objc::Selector<R(A...)>::Imp* original) {
  objc::AnyImp previous =
      substrate::hookMessage(cls, sel.key(), reinterpret_cast<objc::AnyImp>(replacement));
  if (original && previous)
    *original = reinterpret_cast<typename objc::Selector<R(A...)>::Imp>(previous);
}
