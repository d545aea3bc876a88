// VellgardShowAndLaunchHiddenApps: the panel page "Launch Hidden Apps", the
// hidden applications as a grid over the saved wallpaper. Touching one asks
// SpringBoard to launch it: its identifier goes into "LaunchThenDeleteAppID",
// then "vexa.vellgardpro.launch.hidden.app" is posted. No password is asked
// and the page stays.
//
//   auto page = objc::make<VellgardShowAndLaunchHiddenApps>();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});  // reads the hidden list once
//   objc::send(page, sel_buttonWasHit, record);                   // launches it in SpringBoard
#pragma once

#include "panel/pickers/AppsCustomView.h"
#include "panel/pickers/picker_grid.h"
#include "panel/selectors.h"
#include "platform/preferences/ps_view_controller.h"

inline constexpr objc::Selector<void()> sel_showNoHiddenAppsLabel{"showNoHiddenAppsLabel"};

class VellgardShowAndLaunchHiddenApps : public PSViewController {
 public:
  static objc::Class* cls();

  ns::Array applicationsArray;  // the hidden entries shown
  objc::Ref<UIScrollView> appScrollView;
  objc::Ref<UIView> mainAppView;
};
