/*
 * Runtime methods for a folder. It answers its name and icons as stored, whether SBIconController
 * has it open right now, and a representation that splits the member icons' leaf identifiers into
 * pages of sixteen.
 */
#include "platform/springboard/sb_folder.h"

#include "platform/springboard/sb_icon_controller.h"

namespace {

constexpr std::size_t kIconsPerPage = 16;  // a folder page of the tablet: 4 x 4

SBFolder* asFolder(objc::id self) { return static_cast<SBFolder*>(self); }

bool Folder_isOpen(objc::id self, objc::SEL) {
  // This compares identity, so a different folder with the same display name as the open one still
  // answers NO.
  return SBIconController::shared()->openFolder.get() == self;
}

ns::Array Folder_containedNodeIdentifiers(objc::id self, objc::SEL) {
  ns::Array identifiers;
  for (const auto& icon : asFolder(self)->icons)
    identifiers.emplace_back(objc::send(icon, sel_leafIdentifier));
  return identifiers;
}

ns::Dictionary Folder_representation(objc::id self, objc::SEL) {
  ns::Array pages;
  // The identifiers are read through the selector rather than the field, so the pages follow
  // whatever `containedNodeIdentifiers` answers.
  for (const ns::Value& id : objc::send(self, sel_containedNodeIdentifiers)) {
    // A new page starts with the first identifier and after each full page. For example, 20 icons
    // give pages of 16 and 4, and an empty folder gives an empty page list.
    if (pages.empty() || pages.back().count() == kIconsPerPage) pages.emplace_back(ns::Array{});
    pages.back().mutableArray()->push_back(id);
  }
  return {{"displayName", asFolder(self)->displayName}, {"iconLists", std::move(pages)}};
}

std::string Folder_displayName(objc::id self, objc::SEL) {
  return static_cast<SBFolder*>(self)->displayName;
}
ns::Array Folder_icons(objc::id self, objc::SEL) {
  ns::Array result;
  for (const auto& icon : static_cast<SBFolder*>(self)->icons)
    result.emplace_back(objc::Ref<objc::Object>(icon));
  return result;
}

}  // namespace

objc::Ref<SBFolder> SBFolder::create(std::string displayName,
                                     std::vector<objc::Ref<SBIcon>> icons) {
  auto folder = objc::make<SBFolder>();
  folder->displayName = std::move(displayName);
  folder->icons = std::move(icons);
  return folder;
}

objc::Class* SBFolder::cls() {
  static objc::Class* c =
      objc::defineClass<SBFolder>("SBFolder", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_displayName, &Folder_displayName);
        k->addMethod(sel_icons, &Folder_icons);
        k->addMethod(sel_isOpen, &Folder_isOpen);
        k->addMethod(sel_representation, &Folder_representation);
        k->addMethod(sel_containedNodeIdentifiers, &Folder_containedNodeIdentifiers);
      });
  return c;
}

// Registers the class while the program loads.
[[maybe_unused]] static objc::Class* const kSBFolderRegistered = SBFolder::cls();
