// CustomPassAlertViewSettings: the panel's system alert, the platform's alert
// view under a name of the panel's own, with no behaviour added.
//
//   auto alert = CustomPassAlertViewSettings::make("Password Error",
//                                                  "Your password is incorrect.", nullptr,
//                                                  {"Dismiss"});
//   objc::send(alert, sel_show);
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/ui_alert_view.h"

class CustomPassAlertViewSettings : public UIAlertView {
 public:
  static objc::Class* cls();

  // An alert with these buttons, numbered from 0 in order, and no cancel button.
  static objc::Ref<CustomPassAlertViewSettings> make(std::string title, std::string message,
                                                     objc::id delegate,
                                                     std::vector<std::string> buttons);
  // The same with one secure text field: a password or safety word question.
  static objc::Ref<CustomPassAlertViewSettings> makeSecretQuestion(
      std::string title, std::string message, objc::id delegate, std::vector<std::string> buttons,
      std::string placeholder, long keyboardType);

  // errorAlert:withTitle: of every page of the panel: a message alert with
  // the single button "Dismiss" and no delegate.
  static void errorAlertWithTitle(objc::id page, objc::SEL, std::string message, std::string title);
};
