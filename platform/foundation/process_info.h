// Identity of the simulated process.
//
//   ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
//   ns::ProcessInfo::mainBundleIdentifier();   // "com.apple.springboard"
//   ns::ProcessInfo::mainBundlePath();   // "/System/Library/CoreServices/SpringBoard.app"
#pragma once

#include <string>

namespace ns {

struct ProcessInfo {
  std::string bundleIdentifier;
  std::string home = "/var/mobile";  // as the device sees it

  static void set(ProcessInfo info);
  static const std::string& mainBundleIdentifier();
  static const std::string& homeDirectory();  // NSHomeDirectory()
  // The folder of the main bundle on the device: SpringBoard's in CoreServices,
  // an application's "/Applications/BUNDLEID.app".
  static std::string mainBundlePath();
  static int processIdentifier();
};

}  // namespace ns
