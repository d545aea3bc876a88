// The Photos and Camera module's settings cache and the operations its hooks
// and its prompt share. Only class-level operations; never instantiated. The
// cache is filled at load; "vexa.vgp.reload.photo.camera" refreshes only the
// lock list. Everything here runs on the host process's main thread.
//
//   VellgardProAppDelegatePCM::updateAllSettings();
//   if (!VellgardProAppDelegatePCM::getDontShowPass()) { /* no grace: ask */ }
//   VellgardProAppDelegatePCM::killThisApplication(ns::Value("com.apple.camera"));  // SpringBoard
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "store/module_settings_file.h"

class VellgardProAppDelegatePCM : public store::PhotosCameraSettingsFile {
 public:
  static void updateAllSettings();
  static void reloadAllIdentifiers();

  // The delay-lock grace, read from the file on every call. Setting it to a
  // new value also asks SpringBoard to end Camera ("vexa.vgp.kill.camera").
  static bool getDontShowPass();
  static void setDontShowPass(bool grace);

  // Ends the named application through SpringBoard's application record;
  // does nothing outside SpringBoard, for anything but a non-empty text, for
  // an application that is not running, and never ends pid 1 or SpringBoard.
  static void killThisApplication(const ns::Value& bundleIdentifier);

  static bool getDelayLock();
  static bool getShowNumbers();
  static bool getLaunchButton();
  static std::string getUniversalPassword();
  static ns::Array getAllIDS();  // a copy

  // The password that opens the prompt guarding `target`: its lock entry's,
  // else the main password, both as the settings file holds them now (the
  // panel changes passwords without a signal this module hears); the cache's
  // when the file holds no data.
  static std::string currentPasswordFor(const std::string& target);

  // A black view the size of the main screen at the back of the key window;
  // none without a key window. One at a time.
  static void createBlackViewNow();
  static void removeBlackViewNow();
};
