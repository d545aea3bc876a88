/*
 * Runtime methods for display items and layouts. An item holds an application's bundle identifier
 * and the type "App". A full-screen layout holds one item. Each turns itself into a property list,
 * and the layout does so by asking every item for its own representation.
 */
#include "platform/springboard/sb_display_item.h"

namespace {

std::string Item_displayIdentifier(objc::id self, objc::SEL) {
  return static_cast<SBDisplayItem*>(self)->displayIdentifier;
}
ns::Dictionary Item_plistRepresentation(objc::id self, objc::SEL) {
  auto* item = static_cast<SBDisplayItem*>(self);
  return {{kSBDisplayItemTypePlistKey, item->type},
          {kSBDisplayItemDisplayIdentifierPlistKey, item->displayIdentifier}};
}

ns::Array Layout_displayItems(objc::id self, objc::SEL) {
  ns::Array result;
  for (const auto& item : static_cast<SBDisplayLayout*>(self)->displayItems)
    result.emplace_back(objc::Ref<objc::Object>(item));
  return result;
}
ns::Dictionary Layout_plistRepresentation(objc::id self, objc::SEL) {
  ns::Array items;
  for (const auto& item : static_cast<SBDisplayLayout*>(self)->displayItems)
    items.emplace_back(objc::send(item, sel_plistRepresentation));
  // The side is always 0 and items keep their order; a full-screen Mail layout gives a list with
  // one item dictionary.
  return {{kSBDisplayLayoutSidePlistKey, 0}, {kSBDisplayLayoutDisplayItemsPlistKey, items}};
}

}  // namespace

objc::Ref<SBDisplayItem> SBDisplayItem::forApplication(std::string bundleIdentifier) {
  auto item = objc::make<SBDisplayItem>();
  // `Item_plistRepresentation` writes this type string under `kSBDisplayItemTypePlistKey`.
  item->type = "App";
  item->displayIdentifier = std::move(bundleIdentifier);
  return item;
}

objc::Ref<SBDisplayLayout> SBDisplayLayout::fullScreen(SBDisplayItem* item) {
  auto layout = objc::make<SBDisplayLayout>();
  // A layout built here has exactly one item.
  layout->displayItems.emplace_back(item);
  return layout;
}

objc::Class* SBDisplayItem::cls() {
  static objc::Class* c =
      objc::defineClass<SBDisplayItem>("SBDisplayItem", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_displayIdentifier, &Item_displayIdentifier);
        k->addMethod(sel_plistRepresentation, &Item_plistRepresentation);
      });
  return c;
}

objc::Class* SBDisplayLayout::cls() {
  static objc::Class* c =
      objc::defineClass<SBDisplayLayout>("SBDisplayLayout", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_displayItems, &Layout_displayItems);
        k->addMethod(sel_plistRepresentation, &Layout_plistRepresentation);
      });
  return c;
}

// Both classes are registered while the program loads, so lookups by name find them.
[[maybe_unused]] static objc::Class* const kSBDisplayItemRegistered = SBDisplayItem::cls();
[[maybe_unused]] static objc::Class* const kSBDisplayLayoutRegistered = SBDisplayLayout::cls();
