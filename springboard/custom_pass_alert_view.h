// CustomPassAlertView: the platform's alert view under the module's own name,
// with no behaviour added. The module's password and message alerts are of
// this class, and the unlock prompt derives from it.
//
//   auto alert = objc::make<CustomPassAlertView>();
//   objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
//              std::string("Incorrect!"), message, nullptr, std::string("Dismiss"),
//              std::vector<std::string>{});
#pragma once

#include "platform/uikit/ui_alert_view.h"

class CustomPassAlertView : public UIAlertView {
 public:
  static objc::Class* cls();
};
