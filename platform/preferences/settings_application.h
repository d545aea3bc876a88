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
//
// On a tablet the list stays in a column at the left and the root controller
// shows the pages beside it, in a detail pane 470 points wide in portrait and
// 725 in landscape, over a "General" page at its root; a page the list opens
// replaces the one shown. When the device turns, the list and the root
// controller's top page are sent willRotateToInterfaceOrientation:duration:,
// then a tablet's columns, pages and tables take the new widths.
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
// The size of a page under the status and navigation bars (a tablet's: of
// the detail pane).
CGSize settingsContentSize();

const std::string& savedPositionURL();
void setSavedPositionURL(std::string url);

}  // namespace ps
