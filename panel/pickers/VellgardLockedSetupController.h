// VellgardLockedSetupController: the modal container of the locked-apps
// list, opened by the home page's "Locked Apps" row; its page is
// VellgardCustomLockedSetupController. Every press of its own navigation
// bar's buttons reaches the framework as a press of button 1.
#pragma once

#include "platform/preferences/ps_setup_controller.h"

class VellgardLockedSetupController : public PSSetupController {
 public:
  static objc::Class* cls();
};
