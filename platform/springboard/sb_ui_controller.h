// SBUIController: launches and the Home button. launchIcon:fromLocation:
// activates an application icon's application and tells a folder or web clip
// icon to launch itself; activateApplicationAnimated: sends the application
// willActivate and brings it to the front; clickedMenuButton (Home) closes the
// switcher, or leaves the front application, or ends editing, or closes the
// open folder.
//
//   auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
//   objc::send(ui, sel_activateApplicationAnimated, maps.get());
//   SBUIController::shared()->frontApplication;   // Maps
//   objc::send(ui, sel_clickedMenuButton);        // back on the home screen
#pragma once

#include "platform/objc/runtime.h"
#include "platform/springboard/sb_application.h"
#include "platform/uikit/ui_window.h"

class SBUIController : public NSObject {
 public:
  static objc::Class* cls();
  static SBUIController* shared();

  objc::Ref<SBApplication> frontApplication;  // null: the home screen is showing
  objc::Ref<UIWindow> window;                 // SpringBoard's key window
  int homePresses = 0;

  // Makes SpringBoard's key window, once.
  void makeWindow();
};
