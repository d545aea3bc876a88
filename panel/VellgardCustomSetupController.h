// VellgardCustomSetupController: the first-time setup page, shown inside
// VellgardSetupController. The owner picks the password type and types a
// safety word, a password and the password again (rows 0, 1 and 2 of
// section 1); "Save" checks them and writes the password, the safety word and
// the type, "Cancel" leaves without writing.
//
//   objc::send(page, sel_setPasswordType_specifier, ns::Value(false), specifier);  // text keyboard
//   objc::send(page, sel_saveInformation);   // checks 0.1 s later, under a progress panel
#pragma once

#include "panel/selectors.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/ui_progress_hud.h"

class VellgardCustomSetupController : public PSListController {
 public:
  static objc::Class* cls();

  bool IsNumber = true;              // the chosen password type: numeric
  objc::Ref<UIProgressHUD> loadHud;  // "Saving Information...", while saving
};
