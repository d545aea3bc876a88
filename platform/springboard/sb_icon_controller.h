// SBIconController: the home screen: its icon model, the open folder, taps
// on icon views, and editing: while editing, icons jiggle, a picked-up icon
// (setGrabbedIcon:) can be moved, and an icon's delete box asks whether to
// delete the application ("Delete" removes it and its icon).
//
//   auto icons = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
//   objc::send(icons, sel_iconTapped, iconView);   // -> SBUIController launchIcon:fromLocation:
//   objc::send(icons, sel_hasOpenFolder);
//   objc::send(icons, sel_setIsEditing, true);
//   SBIconController::shared()->moveIcon(mailIcon, 0);   // first on the home screen
#pragma once

#include <map>

#include "platform/springboard/sb_icon_model.h"
#include "platform/springboard/sb_icon_view.h"

class SBIconController : public NSObject {
 public:
  static objc::Class* cls();
  static SBIconController* shared();

  objc::Ref<SBIconModel> model = objc::make<SBIconModel>();
  objc::Ref<SBFolder> openFolder;
  int relayouts = 0;  // how often the home screen was laid out again
  bool editing = false;
  objc::Ref<SBIcon> grabbedIcon;
  objc::Ref<SBIcon> iconToDelete;  // while its delete confirmation is up

  // The view that shows `icon` at `location`, made on first use; its taps
  // come here.
  SBIconView* iconViewFor(SBIcon* icon, int location = kSBIconLocationHomeScreen);
  // A person picks `icon` up while editing and puts it down at `index` of its
  // list (the home screen's or the dock's). Returns whether it moved: an icon
  // that was not grabbed stays where it was.
  bool moveIcon(SBIcon* icon, std::size_t index);
  // Removes the icon from the home screen, and its application from the device.
  void deleteIcon(SBIcon* icon);
  // Opens a folder (null: closes the open one) and lays the home screen out.
  void setOpenFolder(SBFolder* folder);

 private:
  std::map<std::pair<const SBIcon*, int>, objc::Ref<SBIconView>> iconViews_;
};
