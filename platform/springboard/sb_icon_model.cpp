#include "platform/springboard/sb_icon_model.h"

#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/sb_bookmark_icon.h"

namespace {

SBIconModel* asModel(objc::id self) { return static_cast<SBIconModel*>(self); }

objc::Ref<objc::Object> Model_applicationIconForBundleIdentifier(objc::id self, objc::SEL,
                                                                 std::string bundleIdentifier) {
  SBIcon* icon = asModel(self)->leafIcon(bundleIdentifier);
  return objc::cast<SBApplicationIcon>(icon);
}
objc::Ref<objc::Object> Model_leafIconForIdentifier(objc::id self, objc::SEL,
                                                    std::string identifier) {
  return asModel(self)->leafIcon(identifier);
}
objc::Ref<objc::Object> Model_leafIconForWebClipIdentifier(objc::id self, objc::SEL,
                                                            std::string identifier) {
  return objc::cast<SBBookmarkIcon>(asModel(self)->leafIcon(identifier));
}
objc::Ref<objc::Object> Model_rootFolder(objc::id self, objc::SEL) {
  return asModel(self)->rootFolder;
}

}  // namespace

void SBIconModel::addLeafIcon(objc::Ref<SBIcon> icon) {
  if (icon && !leafIcon(objc::send(icon, sel_leafIdentifier))) leafIcons.push_back(std::move(icon));
}

SBIcon* SBIconModel::leafIcon(const std::string& identifier) const {
  if (identifier.empty()) return nullptr;
  for (const auto& icon : leafIcons)
    if (objc::send(icon, sel_leafIdentifier) == identifier) return icon.get();
  return nullptr;
}

std::vector<SBIcon*> SBIconModel::homeScreenIcons() const {
  std::vector<SBIcon*> result;
  for (const auto& icon : rootFolder->icons) result.push_back(icon.get());
  for (const auto& icon : dock) result.push_back(icon.get());
  return result;
}

void SBIconModel::clear() {
  rootFolder = SBFolder::create("");
  dock.clear();
  leafIcons.clear();
}

objc::Class* SBIconModel::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconModel>("SBIconModel", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_applicationIconForBundleIdentifier,
                     &Model_applicationIconForBundleIdentifier);
        k->addMethod(sel_leafIconForIdentifier, &Model_leafIconForIdentifier);
        k->addMethod(sel_leafIconForWebClipIdentifier, &Model_leafIconForWebClipIdentifier);
        k->addMethod(sel_rootFolder, &Model_rootFolder);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconModelRegistered = SBIconModel::cls();
