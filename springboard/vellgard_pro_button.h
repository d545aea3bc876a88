// VellgardProButton: the lock button in the corner of an icon while icons are
// edited. It shows whether the application or folder is locked, and a tap
// locks or unlocks it: the first tap of an editing period asks for the
// password through the unlock prompt; later taps on items guarded by a
// password already entered in this period toggle at once.
//
//   auto button = objc::make<VellgardProButton>();
//   objc::send(button, sel_initWithFrame_isFolder_andClass, CGRect{57, 55, 31, 31}, false,
//              iconView);                     // reads the icon and the lock list
//   objc::send(button, sel_isPressed);        // a tap
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "platform/uikit/ui_button.h"

inline constexpr objc::Selector<objc::id(CGRect, bool, objc::id)>
    sel_initWithFrame_isFolder_andClass{"initWithFrame:isFolder:andClass:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_getIconViewClass{"getIconViewClass"};
inline constexpr objc::Selector<void()> sel_reloadTheInfo{"reloadTheInfo"};
inline constexpr objc::Selector<void()> sel_isPressed{"isPressed"};

namespace vgp {
inline constexpr long kLockButtonTag = 42069;
inline constexpr char kLockImage[] = "Vellgard-Lock.png";
inline constexpr char kUnlockImage[] = "Vellgard-Unlock.png";
}  // namespace vgp

class VellgardProButton : public UIButton {
 public:
  static objc::Class* cls();

  bool IsLocked = false;  // the item is in the lock list
  bool IsFolder = false;
  std::string isName;    // the display name
  std::string ID;        // its identifier in the lock list: bundle id, or folder name
  std::string password;  // of its lock entry, else the main password
  objc::Ref<objc::Object> lockImage;
  objc::Ref<objc::Object> unlockImage;
  ns::Array iconList;   // a folder's applications (first page)
  ns::Array passArray;  // the passwords entered during this editing period
  objc::Ref<objc::Object> IconView;
};
