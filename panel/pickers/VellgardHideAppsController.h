// VellgardHideAppsController: the panel page "Hide Apps", the grid of every
// application (and the Newsstand folder) over the saved wallpaper, where
// touching an item hides it from the home screen or shows it again, and
// "Unhide All" shows everything.
//
//   auto page = objc::make<VellgardHideAppsController>();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});   // asks the inventory
//   ns::NotificationCenter::defaultCenter().post("CheckOnApplicationsVGP");  // grid built
//   objc::send(page, sel_hideApplication, true);   // hides the item being decided
//
// Hidden items show at half opacity. Every change posts "ReloadAppHiddenOrNot"
// to the items, then "vexa.vellgardpro.relayout.screen" to SpringBoard.
#pragma once

#include <cstdint>
#include <vector>

#include "panel/pickers/AppsCustomView.h"
#include "panel/selectors.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_progress_view.h"
#include "platform/uikit/ui_scroll_view.h"

inline constexpr objc::Selector<void(bool)> sel_hideApplication{"hideApplication:"};
inline constexpr objc::Selector<void()> sel_unhideClicked{"unhideClicked"};

namespace picker {

inline constexpr long kHideSheetTag = 64202;
inline constexpr long kShowSheetTag = 94208;
inline constexpr long kShowAllSheetTag = 999333;

}  // namespace picker

class VellgardHideAppsController : public PSViewController {
 public:
  static objc::Class* cls();

  objc::Ref<UIProgressHUD> waitHud;
  objc::Ref<UIProgressView> loadingView;
  objc::Ref<UILabel> loadingLabel;
  ns::Array identifiersArray;  // working copy of the hidden list
  std::vector<objc::Ref<AppsCustomView>> appButtonsArray;
  ns::Array applicationsArray;
  objc::Ref<UIScrollView> appScrollView;
  ns::Dictionary appDictionary;  // the record being decided
  objc::Ref<UIView> mainAppView;
  std::int32_t AppLoading = 0;
  objc::Ref<UIActionSheet> lockSheet;       // "hide"
  objc::Ref<UIActionSheet> unlockSheet;     // "show"
  objc::Ref<UIActionSheet> showAllSheet;    // held so that leaving Settings closes it unanswered
  objc::Ref<UIBarButtonItem> unhideButton;  // "Unhide All"
};
