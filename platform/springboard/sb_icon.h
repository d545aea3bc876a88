// SBIcon: an item of the home screen. Its kinds are SBApplicationIcon,
// SBFolderIcon and SBBookmarkIcon (a web clip); each answers launchFromLocation:
// in its own way.
//
//   objc::send(icon, sel_displayName);      // "Mail", "Extras", "Apple"
//   objc::send(icon, sel_leafIdentifier);   // bundle or web clip identifier; "" for folders
//   objc::send(icon, sel_isFolderIcon);
#pragma once

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

class SBIcon : public NSObject {
 public:
  static objc::Class* cls();
};
