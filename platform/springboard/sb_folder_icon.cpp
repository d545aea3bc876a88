/*
 * Runtime methods for a folder's home-screen icon. It always reports itself as a folder icon,
 * takes its name from its folder and hands that folder out. Launching it asks SBIconController to
 * open the folder.
 */
#include "platform/springboard/sb_folder_icon.h"

namespace {

SBFolderIcon* asIcon(objc::id self) { return static_cast<SBFolderIcon*>(self); }

std::string FolderIcon_displayName(objc::id self, objc::SEL) {
  // The name is read from the folder on every call, so renaming the folder renames its icon.
  return objc::send(asIcon(self)->folder, sel_displayName);
}
bool FolderIcon_isFolderIcon(objc::id, objc::SEL) { return true; }
objc::Ref<objc::Object> FolderIcon_folder(objc::id self, objc::SEL) { return asIcon(self)->folder; }
// The location is ignored; the controller is found by class name and opens the folder with
// animation.
void FolderIcon_launchFromLocation(objc::id self, objc::SEL, int) {
  auto icons = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
  objc::send(icons, sel_openFolder_animated, asIcon(self)->folder.get(), true);
}

}  // namespace

objc::Ref<SBFolderIcon> SBFolderIcon::create(SBFolder* folder) {
  auto icon = objc::make<SBFolderIcon>();
  icon->folder = folder;
  return icon;
}

objc::Class* SBFolderIcon::cls() {
  static objc::Class* c =
      objc::defineClass<SBFolderIcon>("SBFolderIcon", SBIcon::cls(), [](objc::Class* k) {
        k->addMethod(sel_displayName, &FolderIcon_displayName);
        k->addMethod(sel_isFolderIcon, &FolderIcon_isFolderIcon);
        k->addMethod(sel_folder, &FolderIcon_folder);
        k->addMethod(sel_launchFromLocation, &FolderIcon_launchFromLocation);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBFolderIconRegistered = SBFolderIcon::cls();
