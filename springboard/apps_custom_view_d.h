// AppsCustomViewD: one tile of the hidden-apps launcher's grid: the
// application's icon as a button, its name beneath, and a lock badge when the
// application is also locked. A tap flashes the tile and hands its entry to
// the launcher. The tile holds its launcher until the launcher lets go.
//
//   auto tile = objc::make<AppsCustomViewD>();
//   objc::send(tile, sel_initWithFrame_andAppsDictionary_andParentClass,
//              CGRect{0, 0, 60, 80}, entry, launcher);
#pragma once

#include "platform/foundation/value.h"
#include "platform/uikit/ui_view.h"

inline constexpr objc::Selector<objc::id(CGRect, ns::Dictionary, objc::id)>
    sel_initWithFrame_andAppsDictionary_andParentClass{
        "initWithFrame:andAppsDictionary:andParentClass:"};
inline constexpr objc::Selector<void()> sel_createLockedImageView{"createLockedImageView"};
inline constexpr objc::Selector<void()> sel_checkForAppOptions{"checkForAppOptions"};
inline constexpr objc::Selector<void(objc::id)> sel_appButtonPressed{"appButtonPressed:"};

namespace vgp {
inline constexpr long kLockBadgeTag = 11332;
}  // namespace vgp

class AppsCustomViewD : public UIView {
 public:
  static objc::Class* cls();

  ns::Dictionary appDictionary;   // the hidden-list entry shown
  bool IsLocked = false;          // the application is also in the lock list
  objc::Ref<objc::Object> _self;  // the launcher, until it closes
};
