// AppCell: the row of one locked application or folder in the locked-apps
// list: its icon, its name and its marks (locked, custom password, warning),
// all drawn into the cell's one drawing view.
//
//   auto cell = objc::make<AppCell>();
//   objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
//              std::string("LockedAppsCell"));
//   objc::send(cell, sel_setAppName, std::string("Mail"));
//   objc::send(cell, sel_setIsLocked, true);   // each setter marks the row for redrawing
//
// Layout: the icon and name move right while the cell is editing, or, outside
// editing, when the warning mark takes the left edge. The row's accessibility
// label is its name and marks: "Mail, Locked", "Maps, Locked, Custom Password".
#pragma once

#include <string>

#include "panel/pickers/ABTableViewCell.h"

inline constexpr objc::Selector<std::string()> sel_appName{"appName"};
inline constexpr objc::Selector<void(std::string)> sel_setAppName{"setAppName:"};
inline constexpr objc::Selector<std::string()> sel_appID{"appID"};
inline constexpr objc::Selector<void(std::string)> sel_setAppID{"setAppID:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_appIcon{"appIcon"};
inline constexpr objc::Selector<void(objc::id)> sel_setAppIcon{"setAppIcon:"};
inline constexpr objc::Selector<void(bool)> sel_setIsLocked{"setIsLocked:"};
inline constexpr objc::Selector<void(bool)> sel_setIsCustom{"setIsCustom:"};
inline constexpr objc::Selector<void(bool)> sel_setIsWarning{"setIsWarning:"};

class AppCell : public ABTableViewCell {
 public:
  static objc::Class* cls();

  std::string appName;
  std::string appID;
  objc::Ref<objc::Object> appIcon;  // a UIImage
  bool IsLocked = false;
  bool IsCustom = false;
  bool IsWarning = false;
};
