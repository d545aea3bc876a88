// SBApplicationIcon: the icon of one application. Launching it goes through
// SBUIController's launchIcon:fromLocation:.
//
//   auto icon = SBApplicationIcon::create(mail);
//   objc::send(icon, sel_leafIdentifier);   // "com.apple.mobilemail"
#pragma once

#include "platform/springboard/sb_application.h"
#include "platform/springboard/sb_icon.h"

class SBApplicationIcon : public SBIcon {
 public:
  static objc::Class* cls();
  static objc::Ref<SBApplicationIcon> create(SBApplication* application);

  objc::Ref<SBApplication> application;
};
