/*
 * Backs SBApplicationIcon's runtime messages by forwarding to its SBApplication. Both
 * leafIdentifier and applicationBundleID answer the bundle identifier, and displayName answers the
 * application's display name. launchFromLocation: passes the icon itself and the location to
 * SBUIController's launchIcon:fromLocation:.
 */
#include "platform/springboard/sb_application_icon.h"

namespace {

SBApplicationIcon* asIcon(objc::id self) { return static_cast<SBApplicationIcon*>(self); }

std::string AppIcon_leafIdentifier(objc::id self, objc::SEL) {
  // Asked of the application on each message, so the answer follows any change to the
  // application's fields.
  return objc::send(asIcon(self)->application, sel_bundleIdentifier);
}
std::string AppIcon_displayName(objc::id self, objc::SEL) {
  return objc::send(asIcon(self)->application, sel_displayName);
}
std::string AppIcon_applicationBundleID(objc::id self, objc::SEL) {
  return objc::send(asIcon(self)->application, sel_bundleIdentifier);
}
objc::Ref<objc::Object> AppIcon_application(objc::id self, objc::SEL) {
  return asIcon(self)->application;
}
void AppIcon_launchFromLocation(objc::id self, objc::SEL, int location) {
  auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
  // The location is passed on unchanged, with the icon as the thing to launch.
  objc::send(ui, sel_launchIcon_fromLocation, self, location);
}

}  // namespace

objc::Ref<SBApplicationIcon> SBApplicationIcon::create(SBApplication* application) {
  auto icon = objc::make<SBApplicationIcon>();
  // Only the application is stored; the identifier and name are always read from it.
  icon->application = application;
  return icon;
}

objc::Class* SBApplicationIcon::cls() {
  // Registered as a subclass of SBIcon, adding these application-backed answers.
  static objc::Class* c =
      objc::defineClass<SBApplicationIcon>("SBApplicationIcon", SBIcon::cls(), [](objc::Class* k) {
        k->addMethod(sel_leafIdentifier, &AppIcon_leafIdentifier);
        k->addMethod(sel_displayName, &AppIcon_displayName);
        k->addMethod(sel_applicationBundleID, &AppIcon_applicationBundleID);
        k->addMethod(sel_application, &AppIcon_application);
        k->addMethod(sel_launchFromLocation, &AppIcon_launchFromLocation);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBApplicationIconRegistered = SBApplicationIcon::cls();
