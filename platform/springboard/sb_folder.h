// SBFolder: a named group of icons. Folders are named by their display name,
// which need not be unique.
//
//   auto extras = SBFolder::create("Extras", {tipsIcon, podcastsIcon});
//   objc::send(extras, sel_icons);   // the member icons, in order
//   objc::send(extras, sel_isOpen);  // YES while it is SBIconController's open folder
//   objc::send(extras, sel_representation);   // {"displayName", "iconLists": pages of 16}
#pragma once

#include <string>
#include <vector>

#include "platform/springboard/sb_icon.h"

class SBFolder : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<SBFolder> create(std::string displayName,
                                    std::vector<objc::Ref<SBIcon>> icons = {});

  std::string displayName;
  std::vector<objc::Ref<SBIcon>> icons;
};
