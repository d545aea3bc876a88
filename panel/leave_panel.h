// Where a phone's page goes back one page, a tablet's password, custom-password
// and locked-apps pages, and its turned grid pages, leave the whole panel
// through the root page's class operation popAllControllers (found by name:
// the pickers do not link the root page).
//
//   panel::leaveWholePanel();
//   k->addMethod(sel_doneWithPage, &panel::leaveModalPage);  // a phone dismisses the container
#pragma once

#include "panel/panel_build.h"
#include "panel/selectors.h"
#include "panel/setup_container.h"

namespace panel {

inline void leaveWholePanel() {
  if (objc::Class* root = objc::getClass("VellgardProSettingsAppDelegate"))
    objc::send(root, sel_popAllControllers);
}

inline void leaveModalPage(objc::id page, objc::SEL cmd) {
  if constexpr (build::kLeavesPanel)
    leaveWholePanel();
  else
    dismissModalPage(page, cmd);
}

}  // namespace panel
