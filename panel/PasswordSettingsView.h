// PasswordSettingsView: the one-field page that sets a new main password
// ("Password") or a new safety word ("Safety Word"), pushed by the root page
// after the owner has proved the password. The keyboard's return key saves;
// answering the success alert leaves the page.
//
//   auto page = objc::getClass("PasswordSettingsView")->createInstance();
//   objc::send(page, sel_initForContentSize_andName, CGSize{320, 416}, std::string("Password"));
//   // type the new password into row 0, then press return:
//   objc::send(page, sel__returnKeyPressed, field);   // saves 0.1 s later, under a busy panel
//
// A new main password follows the lock entries that used the old one and
// takes the last place of the custom password list; custom passwords stay.
#pragma once

#include <string>

#include "panel/selectors.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_progress_hud.h"

class PasswordSettingsView : public PSListController {
 public:
  static objc::Class* cls();
  ~PasswordSettingsView() override;

  std::string listName;              // "Password" or "Safety Word"
  objc::Ref<UIAlertView> suc;        // the safety word's success alert
  objc::Ref<UIAlertView> suca;       // the password's success alert
  objc::Ref<UIProgressHUD> loadHud;  // "Saving Information...", while a password is saved
};
