#include "springboard/vellgard_helpers.h"

#include "springboard/vellgard_pro_app_delegate6.h"

namespace {

objc::id Helpers_init(objc::id self, objc::SEL) {
  objc::send(self, sel_reloadIsActive);
  return self;
}

void Helpers_reloadIsActive(objc::id self, objc::SEL) {
  static_cast<VellgardHelpers*>(self)->IsVGPEnabled =
      VellgardProAppDelegate6::isVellgardProEnabled();
}

// The one-time lock-button notice: shows nothing yet (the module answers the
// message so that its callers run).
void Helpers_loadQuickAlert(objc::id, objc::SEL) {}

// The launch of a hidden application: launches nothing yet (the module
// answers the message so that its callers run).
void Helpers_loadLaunchThenDelete(objc::id, objc::SEL) {}

}  // namespace

objc::Class* VellgardHelpers::cls() {
  static objc::Class* c =
      objc::defineClass<VellgardHelpers>("VellgardHelpers", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Helpers_init);
        k->addMethod(sel_reloadIsActive, &Helpers_reloadIsActive);
        k->addMethod(sel_loadQuickAlert, &Helpers_loadQuickAlert);
        k->addMethod(sel_loadLaunchThenDelete, &Helpers_loadLaunchThenDelete);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardHelpersRegistered = VellgardHelpers::cls();
