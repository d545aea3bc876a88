// The panel's modal containers (first-time setup, custom passwords, locked
// apps) hand every press of their own navigation bar's buttons to the
// framework as a press of button 1, which closes the container.
//
//   k->addMethod(sel_navigationBar_buttonClicked, &panel::passBarButtonAsButtonOne);
//
// Their pages leave by doneWithPage: the container is dismissed, animated.
//
//   k->addMethod(sel_doneWithPage, &panel::dismissModalPage);
#pragma once

#include "platform/preferences/ps_setup_controller.h"
#include "platform/preferences/selectors.h"

namespace panel {

inline void passBarButtonAsButtonOne(objc::id self, objc::SEL cmd, objc::id bar, long) {
  PSSetupController::cls()->lookup(sel_navigationBar_buttonClicked)(self, cmd, bar, 1);
}

inline void dismissModalPage(objc::id page, objc::SEL) {
  objc::send(objc::send(page, sel_rootController), sel_dismissViewControllerAnimated_completion,
             true, UICompletion{});
}

}  // namespace panel
