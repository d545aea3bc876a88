// SBIconController: the home screen: its icon model, the open folder, and
// taps on icon views.
//
//   auto icons = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
//   objc::send(icons, sel_iconTapped, iconView);   // -> SBUIController launchIcon:fromLocation:
//   objc::send(icons, sel_hasOpenFolder);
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

  // The view that shows `icon` at `location`, made on first use; its taps
  // come here.
  SBIconView* iconViewFor(SBIcon* icon, int location = kSBIconLocationHomeScreen);
  // Opens a folder (null: closes the open one) and lays the home screen out.
  void setOpenFolder(SBFolder* folder);

 private:
  std::map<std::pair<const SBIcon*, int>, objc::Ref<SBIconView>> iconViews_;
};
