/*
 * Default runtime methods for the base icon class: an empty identifier, name and bundle ID, not a
 * folder, and a launch that only logs. Each icon subclass registers its own methods for these
 * selectors, which replace the ones here.
 */
#include "platform/springboard/sb_icon.h"

#include "platform/foundation/log.h"

namespace {

std::string Icon_leafIdentifier(objc::id, objc::SEL) { return {}; }
std::string Icon_displayName(objc::id, objc::SEL) { return {}; }
bool Icon_isFolderIcon(objc::id, objc::SEL) { return false; }
std::string Icon_applicationBundleID(objc::id, objc::SEL) { return {}; }  // an application's only
void Icon_launchFromLocation(objc::id self, objc::SEL, int) {
  // This runs when the receiver's class registered no `launchFromLocation:` of its own; the log
  // line names that class.
  ns::log("SBIcon launchFromLocation: reached the abstract icon " + self->className());
}

}  // namespace

objc::Class* SBIcon::cls() {
  static objc::Class* c = objc::defineClass<SBIcon>("SBIcon", NSObject::cls(), [](objc::Class* k) {
    k->addMethod(sel_leafIdentifier, &Icon_leafIdentifier);
    k->addMethod(sel_displayName, &Icon_displayName);
    k->addMethod(sel_isFolderIcon, &Icon_isFolderIcon);
    k->addMethod(sel_applicationBundleID, &Icon_applicationBundleID);
    k->addMethod(sel_launchFromLocation, &Icon_launchFromLocation);
  });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconRegistered = SBIcon::cls();
