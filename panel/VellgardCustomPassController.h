// VellgardCustomPassController: the modal container of the "Custom
// Passwords" page, opened by the home page's row; its page is
// VellgardPasswordCustom. Every press of its own navigation bar's buttons
// reaches the framework as a press of button 1.
#pragma once

#include "platform/preferences/ps_setup_controller.h"

class VellgardCustomPassController : public PSSetupController {
 public:
  static objc::Class* cls();
};
