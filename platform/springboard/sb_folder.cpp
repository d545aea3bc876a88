#include "platform/springboard/sb_folder.h"

namespace {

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
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBFolderRegistered = SBFolder::cls();
