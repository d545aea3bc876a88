// SBIconModel: every icon of the home screen: the root folder's icons (pages
// flattened, in order), the dock, and the leaf icons (applications and web
// clips) wherever they sit, folders included.
//
//   auto model = objc::send(objc::send(objc::getClass("SBIconController"), sel_sharedInstance),
//                           sel_iconModel);
//   objc::send(model, sel_applicationIconForBundleIdentifier, std::string("com.apple.Maps"));
//   objc::send(model, sel_leafIconForWebClipIdentifier, std::string("webclip-apple"));
//   objc::send(model, sel_isIconVisible, icon);   // YES: the model hides nothing itself
#pragma once

#include <string>
#include <vector>

#include "platform/springboard/sb_folder.h"

class SBIconModel : public NSObject {
 public:
  static objc::Class* cls();

  objc::Ref<SBFolder> rootFolder = SBFolder::create("");
  std::vector<objc::Ref<SBIcon>> dock;
  std::vector<objc::Ref<SBIcon>> leafIcons;
  objc::Ref<SBIcon> newsstandIcon;  // on the home screen, or set aside while disabled
  std::size_t newsstandIndex = 0;   // its place on the home screen

  // Adds an application or web clip icon to the leaf icons (not to a page).
  void addLeafIcon(objc::Ref<SBIcon> icon);
  // The leaf icon with this identifier, or null.
  SBIcon* leafIcon(const std::string& identifier) const;
  // Every icon a person can see on the home screen or in the dock, folder
  // icons included, members of folders not.
  std::vector<SBIcon*> homeScreenIcons() const;
  // Takes the Newsstand icon off the home screen while SBNewsstand answers
  // newsstandEnabled NO (_addNewsstandIcon puts it back).
  void checkNewsstand();
  // Takes the icon off the home screen, the dock and its folder.
  void removeIcon(SBIcon* icon);
  // Empties the model.
  void clear();
};
