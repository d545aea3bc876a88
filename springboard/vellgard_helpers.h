// VellgardHelpers: the module's listener object, made once by setupInitial.
// It is the Activator listener of two actions, each guarded by the main
// password:
//  - "com.vexa.vgp.onoff.activator" switches locking on or off (the enable
//    marker);
//  - "com.vexa.vgp.HAppsView.activator" opens the hidden-apps launcher, without
//    the password during the delay-lock grace.
// It also shows the one-time notice about the icon lock buttons and launches
// a hidden application on the settings panel's request.
//
//   auto helpers = objc::make<VellgardHelpers>();
//   objc::send(helpers, sel_init);                 // notes whether locking is enabled
//   objc::send(helpers, sel_loadAAWithActivateVGP, false);   // "Disable Vellgard Pro"
#pragma once

#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/ui_text_field.h"
#include "springboard/custom_pass_alert_view.h"
#include "springboard/selectors.h"

inline constexpr objc::Selector<void(bool)> sel_loadAAWithActivateVGP{"loadAAWithActivateVGP:"};
inline constexpr objc::Selector<void()> sel_finallyActivate{"finallyActivate"};
inline constexpr objc::Selector<void()> sel_makeMiniAppsView{"makeMiniAppsView"};
inline constexpr objc::Selector<void()> sel_showAlert{"showAlert"};
inline constexpr objc::Selector<void()> sel_reloadIsActive{"reloadIsActive"};
inline constexpr objc::Selector<void()> sel_showPassAlertOrNot{"showPassAlertOrNot"};
inline constexpr objc::Selector<void()> sel_loadQuickAlert{"loadQuickAlert"};
inline constexpr objc::Selector<void()> sel_showTheAlert{"showTheAlert"};
inline constexpr objc::Selector<void()> sel_loadLaunchThenDelete{"loadLaunchThenDelete"};

namespace vgp {
inline constexpr char kOnOffListener[] = "com.vexa.vgp.onoff.activator";
inline constexpr char kHiddenAppsListener[] = "com.vexa.vgp.HAppsView.activator";
}  // namespace vgp

class VellgardHelpers : public NSObject {
 public:
  static objc::Class* cls();

  objc::Ref<CustomPassAlertView> activatorAlert;  // the alert asking for the password now
  std::string pasString;                          // the main password when it was made
  objc::Ref<UITextField> passField;
  bool WillActivate = false;                 // on/off: the alert switches locking on
  bool IsMiniAppsView = false;               // the alert guards the hidden-apps launcher
  bool IsVGPEnabled = false;                 // locking was on when last checked
  objc::Ref<CustomPassAlertView> showAlert;  // the lock-button notice, until it is shown
  bool observesSuicide = false;
};
