// SBApplicationController: every installed application, by bundle identifier.
//
//   auto apps = objc::send(objc::getClass("SBApplicationController"), sel_sharedInstance);
//   objc::send(apps, sel_applicationWithBundleIdentifier, std::string("com.apple.Maps"));
#pragma once

#include <vector>

#include "platform/objc/runtime.h"
#include "platform/springboard/forward.h"
#include "platform/springboard/selectors.h"

class SBApplicationController : public NSObject {
 public:
  static objc::Class* cls();
  static SBApplicationController* shared();

  std::vector<objc::Ref<SBApplication>> applications;  // in installation order

  void install(objc::Ref<SBApplication> app);
  void uninstall(const std::string& bundleIdentifier);
  SBApplication* find(const std::string& bundleIdentifier) const;
};
