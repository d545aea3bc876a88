// The code-injection host's module loader.
//
//   // Device folder /Library/MobileSubstrate/DynamicLibraries/:
//   //   VellgardProPCM.plist   {Filter = {Bundles = ("com.apple.springboard", ...)}}
//   //   VellgardProPCM.dylib   the module (an ELF shared object)
//   ns::fs::setDeviceRoot(root);
//   ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
//   std::vector<std::string> loaded = substrate::loadModules();  // {"VellgardProPCM"}
//
// A module's entry point is a load-time constructor; it runs inside loadModules.
// Filters are read in file-name order. A malformed filter or a module that does
// not load is logged with its file and skipped.
//
// As on the device, a filter's Bundles name bundles the process has loaded:
// its main bundle or a framework. Every simulated process is an application
// that loads Foundation and UIKit (the platform library), so a filter naming
// "com.apple.UIKit" reaches every application, SpringBoard included.
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"

namespace substrate {

inline constexpr const char* kModulesFolder = "/Library/MobileSubstrate/DynamicLibraries";
// The frameworks every simulated process loads.
inline constexpr const char* kLoadedFrameworks[] = {"com.apple.Foundation", "com.apple.UIKit"};

// The bundle identifiers a filter property list names, or what is wrong with it.
struct Filter {
  std::vector<std::string> bundles;
  std::string error;  // empty when the filter is well formed
  bool ok() const { return error.empty(); }
  // Whether the filter names a bundle loaded in the process whose main bundle is this.
  bool names(const std::string& bundleIdentifier) const;
};
Filter parseFilter(const ns::Data& bytes);

// Loads every module whose filter names the main bundle identifier and returns
// their names (the file name without extension), in loading order.
std::vector<std::string> loadModules();

}  // namespace substrate
