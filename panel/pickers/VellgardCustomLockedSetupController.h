// VellgardCustomLockedSetupController: the "All Locked Apps" page, a table of
// every locked application and folder, always editing, where a row's delete
// control and its "Unlock" confirmation unlock it, and "Unlock All" unlocks
// everything at once. It only removes locks.
//
//   objc::send(page, sel_initForContentSize, CGSize{375, 603});  // reads the lock list once
//   page->appTable->tapDeleteControl(NSIndexPath{0, 1});
//   page->appTable->tapDeleteConfirmation(NSIndexPath{0, 1});      // unlocks row 1
//   objc::send(page, sel_unlockAllApps);                            // asks with a sheet
#pragma once

#include <string>

#include "panel/selectors.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_table_view.h"

inline constexpr objc::Selector<void()> sel_findLockedApps{"findLockedApps"};
inline constexpr objc::Selector<void()> sel_unlockAllApps{"unlockAllApps"};
inline constexpr objc::Selector<void()> sel_initUnlockAll{"initUnlockAll"};
inline constexpr objc::Selector<void()> sel_unlockAll{"unlockAll"};
inline constexpr objc::Selector<void()> sel_noLockedAppsAlert{"noLockedAppsAlert"};

class VellgardCustomLockedSetupController : public PSViewController {
 public:
  static objc::Class* cls();
  ~VellgardCustomLockedSetupController() override;

  ns::Array identifiersArray;  // working copy of the lock list
  ns::Array lockedApps;        // the inventory records of the locked items, one per row
  objc::Ref<UITableView> appTable;
  std::string uniPass;
  objc::Ref<UIProgressHUD> unlockHud;  // while unlock-all runs
  // Held so that leaving Settings closes them without an answer.
  objc::Ref<UIActionSheet> unlockAllSheet;
  objc::Ref<UIAlertView> nothingLockedAlert;
};
