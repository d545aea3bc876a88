// SBDisplayItem: something the app switcher can show, here an application.
// SBDisplayLayout: what fills the screen, a list of display items (one for a
// full-screen application). Both describe themselves as property lists.
//
//   auto item = SBDisplayItem::forApplication("com.apple.mobilemail");
//   auto layout = SBDisplayLayout::fullScreen(item);
//   objc::send(layout, sel_plistRepresentation);
//   // {SBDisplayLayoutSidePlistKey: 0, SBDisplayLayoutDisplayItemsPlistKey:
//   //   [{SBDisplayItemTypePlistKey: "App",
//   //     SBDisplayItemDisplayIdentifierPlistKey: "com.apple.mobilemail"}]}
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/springboard/selectors.h"

class SBDisplayItem : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<SBDisplayItem> forApplication(std::string bundleIdentifier);

  std::string type;
  std::string displayIdentifier;
};

class SBDisplayLayout : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<SBDisplayLayout> fullScreen(SBDisplayItem* item);

  std::vector<objc::Ref<SBDisplayItem>> displayItems;
};
