// PSSetupController: a modal container with its own navigation stack. A list
// opens it for a link whose "detail" names a PSSetupController class; the
// page shown inside is the class named by the specifier's
// "customControllerClass" property, made with initForContentSize: when the
// specifier is set.
//
//   <dict><key>cell</key><string>PSLinkCell</string>
//         <key>detail</key><string>VellgardSetupController</string>
//         <key>customControllerClass</key><string>VellgardCustomSetupController</string></dict>
//
// navigationBar:buttonClicked: handles its navigation bar's own buttons:
// button 1 (the bar's "Done") dismisses the container; other buttons do
// nothing. dismiss takes the container off the screen, animated.
#pragma once

#include "platform/preferences/ps_root_controller.h"
#include "platform/preferences/ps_specifier.h"

class PSSetupController : public PSRootController {
 public:
  static objc::Class* cls();

  objc::WeakPtr<objc::Object> parentController;
  objc::WeakPtr<objc::Object> rootController;
  objc::Ref<PSSpecifier> specifier;
};
