// What SpringBoard shows in its own window: the home screen's icons in rows
// of four (five in a turned tablet's wider window) from the top, the dock
// along the bottom, and, while a folder is open, an SBFolderView over them
// with the folder's name and its icons (a touch beside the icons closes the
// folder), the icons behind it dimmed.
// Only icons the model answers isIconVisible: for are shown; every icon view
// shown is configured (iconViewDisplaysBadges: decides its badge). While
// editing, the home screen is labelled "editing". Laid out anew whenever the
// icons, the open folder or editing change.
//
//   sb::layOutHomeScreen();
#pragma once

#include "platform/uikit/ui_view.h"

class SBFolderView : public UIView {
 public:
  static objc::Class* cls();
};

namespace sb {

void layOutHomeScreen();

}  // namespace sb
