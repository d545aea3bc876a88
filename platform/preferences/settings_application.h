// The Settings application ("com.apple.Preferences"): booting it makes the
// process's application object a PreferencesAppController, whose root
// navigation controller starts with the root list (PrefsListController).
//
//   ps::bootSettingsApplication();
//   auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
//   auto root = objc::send(app, sel_rootController);           // a PSRootController
//   objc::send(app, sel__clearSavedPositionURL);
//   objc::send(app, sel_popToRootOfSettingsSelectGeneral, false);
//
// popToRootOfSettingsSelectGeneral: goes back to the root list and highlights
// "General"; a modal page stays where it is. The saved position is the
// "prefs:root=..." address of the last panel opened, which Settings would
// reopen at its next start.
#pragma once

#include <string>

#include "platform/preferences/prefs_list_controller.h"
#include "platform/preferences/ps_root_controller.h"

class PreferencesAppController {
 public:
  // A subclass of UIApplication's class; the application object becomes one.
  static objc::Class* cls();
};

namespace ps {

void bootSettingsApplication();
bool isSettingsApplicationBooted();

PSRootController* settingsRootController();
PrefsListController* settingsRootList();
// The size of a page under the status and navigation bars.
CGSize settingsContentSize();

const std::string& savedPositionURL();
void setSavedPositionURL(std::string url);

}  // namespace ps
