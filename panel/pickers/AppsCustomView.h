// AppsCustomView: one item of an application grid (lock picker, hide picker,
// hidden-apps launcher page): the icon as a button, the name beneath it, and
// marks for locked, custom-password and warning applications.
//
//   auto item = objc::make<AppsCustomView>();
//   objc::send(item, sel_initWithFrame_andAppsDictionary_andParentClass,
//              CGRect{0, 0, 60, 80}, record, page);
//   objc::send(item, sel_getIfAppIsHidden);   // YES for an application on the hidden list
//   objc::send(item, sel_killMe);             // when the page leaves the screen
//
// An item holds its page strongly until killMe, which breaks the item-page cycle.
#pragma once

#include "panel/panel_build.h"

#include <cstdint>
#include <string>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/value.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_view.h"

inline constexpr objc::Selector<objc::id(CGRect, ns::Dictionary, objc::id)>
    sel_initWithFrame_andAppsDictionary_andParentClass{
        "initWithFrame:andAppsDictionary:andParentClass:"};
inline constexpr objc::Selector<void()> sel_createLockedImageView{"createLockedImageView"};
inline constexpr objc::Selector<void(ns::Notification)> sel_loadIsLocked{"loadIsLocked:"};
inline constexpr objc::Selector<void(ns::Notification)> sel_loadIfHidden{"loadIfHidden:"};
inline constexpr objc::Selector<void()> sel_checkForAppOptions{"checkForAppOptions"};
inline constexpr objc::Selector<bool()> sel_getIfAppIsHidden{"getIfAppIsHidden"};
inline constexpr objc::Selector<void()> sel_checkIfAppIsHidden{"checkIfAppIsHidden"};
inline constexpr objc::Selector<void(objc::id)> sel_appButtonPressed{"appButtonPressed:"};
inline constexpr objc::Selector<void()> sel_killMe{"killMe"};
// What an item asks of a hide picker and of a launcher page when touched.
inline constexpr objc::Selector<void(ns::Dictionary, bool)> sel_buttonWasHit_withHidden{
    "buttonWasHit:withHidden:"};
inline constexpr objc::Selector<void(ns::Dictionary)> sel_buttonWasHit{"buttonWasHit:"};

namespace picker {

// The marks of the items and rows, from the panel's bundle; a tablet's grid
// items have a lock mark of their own.
inline const std::string kLockMarkImage =
    std::string(panel::build::kBundlePath) + "/VellgardLock2.png";
inline const std::string kGridLockMarkImage =
    panel::build::kTablet ? std::string(panel::build::kBundlePath) + "/VellgardLock2@2x.png"
                          : kLockMarkImage;
inline const std::string kPasswordMarkImage =
    std::string(panel::build::kBundlePath) + "/VellgardPassword.png";
inline const std::string kWarningMarkImage =
    std::string(panel::build::kBundlePath) + "/VellgardWarning.png";
inline const std::string kFolderTileImage =
    std::string(panel::build::kBundlePath) + "/FolderBackground.png";
inline constexpr char kSavedWallpaper[] =
    "/Library/Application Support/VellgardPro/SavedWallpaperDefault.png";

inline constexpr long kLockMarkTag = 11332;
inline constexpr long kPasswordMarkTag = 57701;
inline constexpr char kNewsstandMember[] = "com.apple.newsstand";

// Applications that can lock the owner out of the device: locking one is warned about.
bool isWarningName(const std::string& appName);

}  // namespace picker

class AppsCustomView : public UIView {
 public:
  static objc::Class* cls();

  ns::Dictionary appDictionary;
  bool IsLocked = false;
  bool IsCustom = false;  // locked with a password other than the main one
  bool IsWarning = false;
  bool IsHidden = false;
  bool IsAllAppsController = false;
  bool IsHideAppsController = false;
  bool IsLaunchHiddenAppsController = false;
  objc::Ref<objc::Object> _self;  // the owning page, until killMe
};
