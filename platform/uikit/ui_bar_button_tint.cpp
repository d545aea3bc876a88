// The tint of a bar button item: nil until set, which draws the bar's default.
#include <map>

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_bar_button_item.h"

namespace {

// Kept beside the items so that items without a tint cost nothing; an entry
// whose item has died is dropped on the next write.
struct Tint {
  objc::WeakPtr<objc::Object> item;
  objc::Ref<objc::Object> color;
};
std::map<const objc::Object*, Tint>& tints() {
  static auto* table = new std::map<const objc::Object*, Tint>;
  return *table;
}

objc::Ref<objc::Object> Item_tintColor(objc::id self, objc::SEL) {
  auto found = tints().find(self);
  if (found == tints().end() || found->second.item.get() != self) return nullptr;
  return found->second.color;
}
void Item_setTintColor(objc::id self, objc::SEL, objc::id color) {
  std::erase_if(tints(), [](const auto& entry) { return entry.second.item.get() == nullptr; });
  tints()[self] = Tint{objc::WeakPtr<objc::Object>(self), objc::Ref<objc::Object>(color)};
}

[[maybe_unused]] const bool kTintMethodsAdded = [] {
  UIBarButtonItem::cls()->addMethod(sel_tintColor, &Item_tintColor);
  UIBarButtonItem::cls()->addMethod(sel_setTintColor, &Item_setTintColor);
  return true;
}();

}  // namespace
