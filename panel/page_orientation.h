// A tablet's pages are laid out for the orientation the status bar has when a
// view is built: portrait (upright or upside down) or landscape.
//
//   const CGRect frame = panel::builtInPortrait() ? kPortraitFrame : kLandscapeFrame;
#pragma once

#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_application.h"

namespace panel {

inline bool builtInPortrait() {
  return ui::orientation::isPortrait(objc::send(UIApplication::shared(), sel_statusBarOrientation));
}

}  // namespace panel
