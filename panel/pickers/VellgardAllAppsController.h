// VellgardAllAppsController: the panel page "Applications", a grid of every
// application and folder over the saved wallpaper, where touching an item
// locks or unlocks it.
//
//   auto page = objc::make<VellgardAllAppsController>();
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});   // loads at once
//   // The panel relays the inventory's progress and completion signals:
//   ns::NotificationCenter::defaultCenter().post("CheckOnAppLoading");
//   ns::NotificationCenter::defaultCenter().post("CheckOnApplicationsVGP");
//   page->appButtonsArray;   // the grid, in name order
//   objc::send(page, sel_viewDidDisappear, true);   // items drop the page
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel/pickers/AppsCustomView.h"
#include "panel/pickers/picker_grid.h"
#include "panel/selectors.h"
#include "platform/foundation/value.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_progress_view.h"
#include "platform/uikit/ui_scroll_view.h"

inline constexpr objc::Selector<void(ns::Dictionary)> sel_applicationsAlert{"applicationsAlert:"};
inline constexpr objc::Selector<void(ns::Dictionary)> sel_showError{"showError:"};
inline constexpr objc::Selector<void()> sel_openAlert{"openAlert"};
inline constexpr objc::Selector<void(bool)> sel_willLockApplication{"willLockApplication:"};
inline constexpr objc::Selector<void()> sel_fastHit{"fastHit"};

namespace picker {

inline constexpr long kLockSheetTag = 69691;
inline constexpr long kUnlockSheetTag = 42042;

}  // namespace picker

class VellgardAllAppsController : public PSViewController {
 public:
  static objc::Class* cls();

  std::string bundleID;                // lock key of the item being decided
  std::optional<ns::Array> bundleIDS;  // a folder's members; none for an application
  std::string uniPass;                 // the main password
  ns::Dictionary saveDict;             // the record held back behind the warning
  ns::Array applicationsArray;         // inventory records, by name
  std::vector<objc::Ref<AppsCustomView>> appButtonsArray;  // in grid order
  ns::Array identifiersArray;                              // working copy of the lock list
  objc::Ref<UIBarButtonItem> fastButton;
  objc::Ref<UIProgressHUD> waitHud;
  objc::Ref<UIProgressView> loadingView;
  objc::Ref<UILabel> loadingLabel;
  bool IsFastMode = false;
  std::int32_t AppLoading = 0;  // progress steps received
  bool IsFolder = false;
  objc::Ref<UIScrollView> appScrollView;
  objc::Ref<UIView> mainAppView;
  std::string appNameFinal;  // display name of the item being decided
  objc::Ref<UIActionSheet> lockSheet;
  objc::Ref<UIActionSheet> unlockSheet;
  objc::Ref<UIAlertView> errorAlert;
};
