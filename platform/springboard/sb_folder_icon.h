// SBFolderIcon: the home-screen icon of a folder. Launching it opens the folder.
//
//   auto icon = SBFolderIcon::create(extras);
//   objc::send(icon, sel_isFolderIcon);                    // YES
//   objc::send(icon, sel_launchFromLocation, kSBIconLocationHomeScreen);   // opens "Extras"
#pragma once

#include "platform/springboard/sb_folder.h"
#include "platform/springboard/sb_icon.h"

class SBFolderIcon : public SBIcon {
 public:
  static objc::Class* cls();
  static objc::Ref<SBFolderIcon> create(SBFolder* folder);

  objc::Ref<SBFolder> folder;
};
