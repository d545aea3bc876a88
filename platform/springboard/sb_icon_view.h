// SBIconView: the view that shows one icon where a person can tap it (the
// home screen, the dock, an open folder, the app switcher's icon row): the
// icon's picture and, under it, its name. A touch that lifts inside it sends
// iconTapped: with the view to its delegate (SBIconController, or the app
// switcher's icon controller).
//
//   auto view = SBIconView::create(icon, kSBIconLocationSwitcher);
//   objc::send(view, sel_icon);       // the icon
#pragma once

#include "platform/springboard/sb_icon.h"
#include "platform/springboard/selectors.h"
#include "platform/uikit/ui_view.h"

class SBIconView : public UIView {
 public:
  static objc::Class* cls();
  static objc::Ref<SBIconView> create(SBIcon* icon, int location);

  static constexpr double kImageSize = 76;
  static constexpr double kLabelHeight = 20;
  static constexpr CGSize kSize{kImageSize, kImageSize + kLabelHeight};

  objc::Ref<SBIcon> icon;
  int location = kSBIconLocationHomeScreen;
  objc::WeakPtr<objc::Object> delegate;
};
