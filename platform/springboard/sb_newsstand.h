// Newsstand: a folder of magazine applications with an icon of its own
// (SBNewsstandIcon, leaf identifier "com.apple.newsstand"). The icon model
// asks +[SBNewsstand newsstandEnabled] whenever it lays the home screen out:
// while the answer is NO the Newsstand icon is taken off the home screen, and
// it comes back only when the model is told to _addNewsstandIcon.
//
//   objc::send(objc::getClass("SBNewsstand"), sel_newsstandEnabled);   // YES
//   auto icon = SBNewsstandIcon::create(SBFolder::create("Newsstand"));
#pragma once

#include "platform/springboard/sb_folder_icon.h"

inline constexpr char kNewsstandIdentifier[] = "com.apple.newsstand";

class SBNewsstand : public NSObject {
 public:
  static objc::Class* cls();
};

class SBNewsstandIcon : public SBFolderIcon {
 public:
  static objc::Class* cls();
  static objc::Ref<SBNewsstandIcon> create(SBFolder* folder);
};
