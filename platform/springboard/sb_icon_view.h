// SBIconView: the view that shows one icon where a person can tap it (the
// home screen, the dock, an open folder, the app switcher's icon row): the
// icon's picture and, under it, its name. A touch that lifts inside it sends
// iconTapped: with the view to its delegate (SBIconController, or the app
// switcher's icon controller).
//
// On the home screen a finger held on an icon for kEditHoldSeconds starts
// editing (setIsEditing: YES). While editing, icons of applications and web
// clips carry a delete box (its tap: iconCloseBoxTapped: with the view), a
// tap launches nothing (a folder still opens), and a finger that moves an
// icon picks it up (setGrabbedIcon:) and puts it down where it lifts.
//
//   auto view = SBIconView::create(icon, kSBIconLocationSwitcher);
//   objc::send(view, sel_icon);       // the icon
//   view->configure({.editing = true, .badge = 3});
#pragma once

#include <cstdint>

#include "platform/springboard/sb_icon.h"
#include "platform/springboard/selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"

class SBIconView : public UIView {
 public:
  static objc::Class* cls();
  static objc::Ref<SBIconView> create(SBIcon* icon, int location);

  static constexpr double kImageSize = 76;
  static constexpr double kLabelHeight = 20;
  static constexpr CGSize kSize{kImageSize, kImageSize + kLabelHeight};
  static constexpr double kEditHoldSeconds = 0.5;
  static constexpr double kDimmedAlpha = 0.3;  // the picture behind an open folder

  objc::Ref<SBIcon> icon;
  int location = kSBIconLocationHomeScreen;
  objc::WeakPtr<objc::Object> delegate;
  objc::Ref<UIImageView> iconImageView;  // _iconImageView
  objc::Ref<UIButton> closeBox;
  objc::Ref<UILabel> badgeView;

  // What the home screen shows on the icon now.
  struct Look {
    bool editing = false;  // the delete box, on icons that can be deleted
    bool dimmed = false;   // behind an open folder
    int badge = 0;         // 0: no badge
  };
  void configure(const Look& look);

  // The touch in progress: down while editing (it may move the icon), or
  // held until editing began.
  bool touchWhileEditing = false;
  bool heldIntoEditing = false;
  std::uint64_t holdTimer = 0;
};
