// VellgardSettingsController: the panel's "Other Settings" page, the switches
// of the lock engine's optional behaviours. Each switch of "LPSettingsView"
// reads and writes one boolean key, chosen by its identifier.
//
//   auto page = objc::getClass("VellgardSettingsController")->createInstance();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});
//   objc::send(page, sel_willSetSettings_specifier, ns::Value(true), launchButtonSwitch);
//   // the settings file now holds "LaunchButton" = YES
#pragma once

#include "panel/selectors.h"
#include "platform/preferences/ps_list_controller.h"

class VellgardSettingsController : public PSListController {
 public:
  static objc::Class* cls();
};
