// SBIconView: the view that shows one icon where a person can tap it (the
// home screen, the dock, an open folder, the app switcher's icon row).
//
//   auto view = SBIconView::create(icon, kSBIconLocationSwitcher);
//   objc::send(view, sel_icon);       // the icon
#pragma once

#include "platform/springboard/sb_icon.h"
#include "platform/uikit/ui_view.h"

class SBIconView : public UIView {
 public:
  static objc::Class* cls();
  static objc::Ref<SBIconView> create(SBIcon* icon, int location);

  objc::Ref<SBIcon> icon;
  int location = kSBIconLocationHomeScreen;
};
