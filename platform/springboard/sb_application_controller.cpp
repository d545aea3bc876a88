/*
 * Keeps the list of installed applications and answers SBApplicationController messages from it.
 * Lookups are linear by bundle identifier. install turns away null and duplicate identifiers, so
 * each identifier is listed at most once and find returns that entry. sharedInstance is a class
 * method that returns the same object shared() makes.
 */
#include "platform/springboard/sb_application_controller.h"

#include "platform/springboard/sb_application.h"

namespace {

objc::Ref<objc::Object> Apps_sharedInstance(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBApplicationController::shared());
}
objc::Ref<objc::Object> Apps_applicationWithBundleIdentifier(objc::id self, objc::SEL,
                                                             std::string bundleIdentifier) {
  return static_cast<SBApplicationController*>(self)->find(bundleIdentifier);
}
// Builds a fresh array in installation order on every call.
ns::Array Apps_allApplications(objc::id self, objc::SEL) {
  ns::Array result;
  for (const auto& app : static_cast<SBApplicationController*>(self)->applications)
    result.emplace_back(objc::Ref<objc::Object>(app));
  return result;
}

}  // namespace

SBApplicationController* SBApplicationController::shared() {
  static objc::Ref<SBApplicationController> controller = objc::make<SBApplicationController>();
  return controller.get();
}

void SBApplicationController::install(objc::Ref<SBApplication> app) {
  // A second install with an identifier already listed is ignored, and the earlier object stays.
  if (!app || find(app->bundleIdentifier)) return;
  applications.push_back(std::move(app));
}

void SBApplicationController::uninstall(const std::string& bundleIdentifier) {
  // Removes the matching entry; an identifier that is not installed leaves the list unchanged.
  std::erase_if(applications, [&](const objc::Ref<SBApplication>& app) {
    return app->bundleIdentifier == bundleIdentifier;
  });
}

SBApplication* SBApplicationController::find(const std::string& bundleIdentifier) const {
  for (const auto& app : applications)
    if (app->bundleIdentifier == bundleIdentifier) return app.get();
  // Null when no installed application has this identifier.
  return nullptr;
}

objc::Class* SBApplicationController::cls() {
  static objc::Class* c = objc::defineClass<SBApplicationController>(
      "SBApplicationController", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedInstance, &Apps_sharedInstance);
        k->addMethod(sel_applicationWithBundleIdentifier, &Apps_applicationWithBundleIdentifier);
        k->addMethod(sel_allApplications, &Apps_allApplications);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBApplicationControllerRegistered =
    SBApplicationController::cls();
