// Preference bundles: folders "<Name>.bundle" in the device's
// /System/Library/PreferenceBundles holding an Info.plist (CFBundleExecutable,
// NSPrincipalClass), the executable (a shared library; its load-time
// functions run when it is loaded) and the page definitions and images.
//
//   ps::BundleLoad load = ps::loadBundle("/System/Library/PreferenceBundles/X.bundle");
//   if (load.ok()) objc::getClass(load.principalClass);
//   ps::bundlePathForObject(page);   // the bundle whose executable made the page's class
#pragma once

#include <string>

#include "platform/objc/runtime.h"

namespace ps {

inline constexpr char kPreferenceBundlesFolder[] = "/System/Library/PreferenceBundles";

struct BundleLoad {
  std::string principalClass;
  std::string error;  // empty when the bundle is loaded
  bool ok() const { return error.empty(); }
};

// Loads the bundle's executable once per process (later calls only read
// its Info.plist again).
BundleLoad loadBundle(const std::string& bundlePath);

// NSBundle bundleForClass: the device path of the bundle whose executable
// holds the object's class, or "" when the class is not from a bundle.
std::string bundlePathForObject(const objc::Object* object);

}  // namespace ps
