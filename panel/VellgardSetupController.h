// VellgardSetupController: the modal container of the first-time setup,
// opened by the start page's "Setup" row; its page is
// VellgardCustomSetupController. Every press of its own navigation bar's
// buttons reaches the framework as a press of button 1.
#pragma once

#include "platform/preferences/ps_setup_controller.h"

class VellgardSetupController : public PSSetupController {
 public:
  static objc::Class* cls();
};
