/*
 * Runtime methods and helpers of the icon model. Leaf icons are found by scanning each icon's
 * `leafIdentifier`, and the typed lookups narrow the result to an application or web clip icon.
 * The Newsstand icon moves between the root folder and the `newsstandIcon`/`newsstandIndex`
 * fields. `checkNewsstand` takes it off while SBNewsstand is disabled and remembers its place, and
 * `_addNewsstandIcon` puts it back there once Newsstand is enabled.
 */
#include "platform/springboard/sb_icon_model.h"

#include <algorithm>

#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/sb_bookmark_icon.h"
#include "platform/springboard/sb_folder_icon.h"
#include "platform/springboard/sb_newsstand.h"

namespace {

SBIconModel* asModel(objc::id self) { return static_cast<SBIconModel*>(self); }

objc::Ref<objc::Object> Model_applicationIconForBundleIdentifier(objc::id self, objc::SEL,
                                                                 std::string bundleIdentifier) {
  SBIcon* icon = asModel(self)->leafIcon(bundleIdentifier);
  // If the leaf with this identifier is a web clip rather than an application, the result is null.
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
bool Model_isIconVisible(objc::id, objc::SEL, objc::id) { return true; }

bool onHomeScreen(const SBIconModel* model, const SBIcon* icon) {
  const auto& icons = model->rootFolder->icons;
  return std::find(icons.begin(), icons.end(), icon) != icons.end();
}

void Model_addNewsstandIcon(objc::id self, objc::SEL) {
  SBIconModel* model = asModel(self);
  // Nothing happens when there is no Newsstand icon, when it is already on the home screen, or
  // while Newsstand is disabled.
  if (!model->newsstandIcon || onHomeScreen(model, model->newsstandIcon)) return;
  if (!objc::send(objc::getClass("SBNewsstand"), sel_newsstandEnabled)) return;
  auto& icons = model->rootFolder->icons;
  // The saved index is limited to the list's size: an icon saved at 7 with only 5 icons left goes
  // in at 5, the end.
  icons.insert(icons.begin() + static_cast<long>(std::min(model->newsstandIndex, icons.size())),
               model->newsstandIcon);
}

objc::Ref<objc::Object> Model_rootFolder(objc::id self, objc::SEL) {
  return asModel(self)->rootFolder;
}

}  // namespace

void SBIconModel::addLeafIcon(objc::Ref<SBIcon> icon) {
  // A null icon, or one whose identifier is already present, is not added. Because `leafIcon("")`
  // finds nothing, icons with an empty identifier are always appended.
  if (icon && !leafIcon(objc::send(icon, sel_leafIdentifier))) leafIcons.push_back(std::move(icon));
}

SBIcon* SBIconModel::leafIcon(const std::string& identifier) const {
  // An empty identifier returns null without scanning.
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

void SBIconModel::checkNewsstand() {
  if (!newsstandIcon || !onHomeScreen(this, newsstandIcon)) return;
  if (objc::send(objc::getClass("SBNewsstand"), sel_newsstandEnabled)) return;
  auto& icons = rootFolder->icons;
  auto at = std::find(icons.begin(), icons.end(), newsstandIcon.get());
  // The position is saved before erasing: an icon at index 3 sets `newsstandIndex` to 3, and
  // `_addNewsstandIcon` later puts it back there.
  newsstandIndex = static_cast<std::size_t>(at - icons.begin());
  icons.erase(at);
}

void SBIconModel::removeIcon(SBIcon* icon) {
  // Keeps the icon alive while it is erased from lists that may hold its last reference.
  objc::Ref<SBIcon> keep(icon);
  auto drop = [icon](std::vector<objc::Ref<SBIcon>>& list) {
    std::erase_if(list, [icon](const objc::Ref<SBIcon>& i) { return i.get() == icon; });
  };
  drop(rootFolder->icons);
  drop(dock);
  drop(leafIcons);
  // Folders are reached only through folder icons on the home screen or in the dock, one level
  // deep, and every occurrence in them is removed.
  for (auto* list : {&rootFolder->icons, &dock})
    for (const auto& i : *list)
      if (auto* folderIcon = objc::cast<SBFolderIcon>(i.get())) drop(folderIcon->folder->icons);
}

void SBIconModel::clear() {
  // A new root folder replaces the old one instead of emptying it.
  rootFolder = SBFolder::create("");
  dock.clear();
  leafIcons.clear();
  newsstandIcon = nullptr;
}

objc::Class* SBIconModel::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconModel>("SBIconModel", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_applicationIconForBundleIdentifier,
                     &Model_applicationIconForBundleIdentifier);
        k->addMethod(sel_leafIconForIdentifier, &Model_leafIconForIdentifier);
        k->addMethod(sel_leafIconForWebClipIdentifier, &Model_leafIconForWebClipIdentifier);
        k->addMethod(sel_rootFolder, &Model_rootFolder);
        k->addMethod(sel_isIconVisible, &Model_isIconVisible);
        k->addMethod(sel__addNewsstandIcon, &Model_addNewsstandIcon);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconModelRegistered = SBIconModel::cls();
