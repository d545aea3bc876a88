// VellgardHiddenAppsAlertView: the hidden-apps launcher. It shows the hidden
// applications (the Newsstand folder left out, names in case-insensitive
// order) as a three-column grid of tiles in a dialog container with one
// "Cancel" button; a tile's tap closes it and asks the module, through
// "LaunchThenDeleteAppID" and "vexa.vellgardpro.launch.hidden.app", to launch
// the application. The grid is built 0.1 s after init and the panel shown
// 0.5 s after that; "VellgardSuicide" closes the launcher at any point, and a
// closed launcher shows nothing later. It keeps itself alive while it is
// pending or on screen, and lets go when it closes.
//
//   objc::send(objc::make<VellgardHiddenAppsAlertView>(), sel_init);
#pragma once

#include "platform/foundation/value.h"
#include "platform/uikit/ui_scroll_view.h"
#include "springboard/custom_ios7_alert_view.h"
#include "springboard/selectors.h"

inline constexpr objc::Selector<void()> sel_smallDelayLoad{"smallDelayLoad"};
inline constexpr objc::Selector<void()> sel_doneLoadingApps{"doneLoadingApps"};
inline constexpr objc::Selector<void()> sel_showMiniAppsInScrollView{"showMiniAppsInScrollView"};
inline constexpr objc::Selector<void(ns::Dictionary)> sel_buttonWasHit{"buttonWasHit:"};

class VellgardHiddenAppsAlertView : public NSObject {
 public:
  static objc::Class* cls();

  ns::Array applicationsArray;  // the entries shown, in display order
  objc::Ref<UIScrollView> appScrollView;
  objc::Ref<CustomIOS7AlertView> customAlertView;
  objc::Ref<UIView> mainAppView;
  bool closed = false;

  ~VellgardHiddenAppsAlertView() override;
};
