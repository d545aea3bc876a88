// The SpringBoard module's state: the settings cache, filled from the settings
// file at start-up and on every reload, and the run-time flags and objects the
// hooks and the prompt share. Only class-level operations; never instantiated.
// Everything here runs on SpringBoard's main thread.
//
//   VellgardProAppDelegate6::setupInitial();
//   if (VellgardProAppDelegate6::getVGPEnabledDontShowPassNoAlert()) { /* ask */ }
//   ns::Array locks = VellgardProAppDelegate6::getAllIDS();   // a copy
//   const ns::Value* lock = VellgardProAppDelegate6::lockEntryFor("com.apple.mobilemail");
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "store/module_settings_file.h"

class VellgardProAppDelegate6 : public store::SpringBoardSettingsFile {
 public:
  // Start-up and reloads.
  static void setupInitial();
  static void updateAllSettings();
  static void reloadAllIdentifiers();
  static void reloadHiddenApps();

  // YES when a launch must be checked now: locking is enabled, no prompt is
  // open and no delay-lock grace runs.
  static bool getVGPEnabledDontShowPassNoAlert();
  // The delay-lock grace, read from and written to the file on every call.
  static bool getDontShowPass();
  static void setDontShowPass(bool grace);

  // Flags from the settings file.
  static bool getLockAllFolders();
  static bool getLockAppDelete();
  static bool getLockWiggle();
  static bool getDelayLock();
  static bool getFastLock();
  static bool getShowNumbers();
  static bool getLaunchButton();
  static bool getEnableOnPhone();
  static bool getHideNotifications();
  static bool getShowDefaultAppSliderImage();

  // Run-time flags.
  static bool getShowPasswordWhenEdit();
  static void setShowPasswordWhenEdit(bool flag);
  static bool getHiddenAppsAlertViewIsOpen();
  static void setHiddenAppsAlertViewIsOpen(bool flag);
  static bool getAlertIsOpen();
  static void setAlertIsOpen(bool flag);
  static bool getOpenSecond();
  static void setOpenSecond(bool flag);

  // Objects from the settings file; each call returns a copy.
  static std::string getUniversalPassword();
  static ns::Array getAllIDS();
  // The first lock entry whose "BundleID", formatted as text, is `identifier`,
  // found through an index built with the lock list; null when none. Valid
  // until the lock list is next reloaded.
  static const ns::Value* lockEntryFor(const std::string& identifier);
  static ns::Array getCustomPassword();
  static ns::Array getHiddenApplications();

  // The black view that hides an activating application behind a prompt.
  static void createBlackViewNow();
  static void removeBlackViewNow();
  static void insertViewAboveOthers(objc::id view);

  // The lock buttons placed on icons while icons are edited.
  static void setIconButtonViews(objc::id view);
  static ns::Array getIconButtonsArray();
  static void killAllIconViews();

  // Passwords typed correctly during the current icon-editing period.
  static void sendNewPasswordForArray(const std::string& password);
  static ns::Array grabPasswordArray();
  static void killWordArray();

  static void testAndShowQuickAlert();
  static void loadLaunchThenDeleteFromHere();
  // The Activator listener and quick-alert owner made by setupInitial.
  static objc::Object* listenerObject();
};
