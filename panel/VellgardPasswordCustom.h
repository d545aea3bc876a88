// VellgardPasswordCustom: the "Custom Passwords" page, shown inside
// VellgardCustomPassController. After the main password, it lists one
// section per password with the locked applications that use it, under an
// "Add New Password" row; dragging an application into another password's
// section gives it that password once "Save" is pressed.
//
//   objc::send(page, sel_viewWillAppear, true);       // asks for the main password
//   objc::send(page, sel_loadHud, ns::Value());       // loads, newest password first
//   table->dragRow(NSIndexPath{2, 0}, CGPoint{20, 120});  // Mail to the first password
//   objc::send(page, sel_saveInformation);            // writes 0.1 s later and closes
#pragma once

#include "panel/selectors.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_table_view.h"

class VellgardPasswordCustom : public PSViewController {
 public:
  static objc::Class* cls();
  ~VellgardPasswordCustom() override;

  objc::Ref<UITableView> homeTable;
  ns::Array customPassArray;  // the passwords in display order; section k shows entry k - 1
  ns::Array customArray;      // entry k - 1: {password: its application records}, section k
  objc::Ref<UIProgressHUD> loadHud;
  objc::Ref<UIProgressHUD> saveHud;
  objc::Ref<UIAlertView> a;          // new password
  objc::Ref<UIAlertView> al;         // "No Locked Apps"
  objc::Ref<UIAlertView> enterPass;  // the main password, at every appearance
};
