// SBApplication: one installed application as SpringBoard knows it.
//
//   auto apps = objc::send(objc::getClass("SBApplicationController"), sel_sharedInstance);
//   auto mail = objc::send(apps, sel_applicationWithBundleIdentifier,
//                          std::string("com.apple.mobilemail"));
//   objc::send(mail, sel_displayName);   // "Mail"
//   objc::send(mail, sel_pid);           // 0 until it has been activated
//
// willActivate is sent as an activation begins; it starts the application's
// process when it is not running.
#pragma once

#include <functional>
#include <string>

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

class SBApplication : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<SBApplication> create(std::string bundleIdentifier, std::string displayName);

  // Starts the process of an application and returns its pid. The simulator
  // sets it to start a real host process; by default pids are counted from 100.
  using ProcessLauncher = std::function<int(const std::string& bundleIdentifier)>;
  static void setProcessLauncher(ProcessLauncher launcher);

  std::string bundleIdentifier;
  std::string displayName;
  int pid = 0;            // 0: not running
  int activations = 0;    // how many activations have begun (willActivate)
  std::string openedURL;  // the last address handed to it (web clips)
  int badgeNumber = 0;    // the number on its icon; 0 shows none
};
