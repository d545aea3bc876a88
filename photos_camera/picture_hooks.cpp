// The hooks that guard the pictures: each opens the prompt only while its
// guard flag is set, locking is enabled and no delay-lock grace runs.
#include "photos_camera/guard_flags.h"
#include "photos_camera/hooks.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"
#include "photos_camera/vellgard_pro_pc_delete_alert.h"
#include "platform/foundation/process_info.h"
#include "platform/photos/selectors.h"
#include "platform/preferences/wallpaper_controller.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/picker_selectors.h"

using Settings = VellgardProAppDelegatePCM;

void (*origWallpaperDidSelectRow)(objc::id, objc::SEL, bool) = nullptr;
void (*origPushAlbumListController)(objc::id, objc::SEL) = nullptr;
objc::id (*origInitAssets)(objc::id, objc::SEL) = nullptr;
void (*origPhotoWillAppear)(objc::id, objc::SEL, bool) = nullptr;
void (*origSetThumbnailImage)(objc::id, objc::SEL, objc::id, std::string, bool) = nullptr;
void (*origButtonTouched)(objc::id, objc::SEL, std::string, objc::id, objc::id) = nullptr;

namespace {

constexpr const char* kThumbnailPicture =
    "/System/Library/PreferenceBundles/VellgardProSettings8.bundle/VellgardProSettingsIcon.png";

bool albumListHookInstalled = false;

// Locking is on and no grace runs.
bool mayAsk() { return Settings::isVellgardProEnabled() && !Settings::getDontShowPass(); }

void openPrompt(bool photos, bool showDelay, bool killTop, objc::id wallpaper = nullptr,
                ns::Value application = {}) {
  auto prompt = objc::make<VellgardProPCDeleteAlert>();
  objc::send(prompt,
             sel_initWithPhotos_showDelay_killTopViewController_killWallpaperView_killApplicationID,
             photos, showDelay, killTop, wallpaper, std::move(application));
}

}  // namespace

void setTheThumbnailImage(objc::id self, objc::SEL cmd, objc::id image, std::string uuid,
                          bool animated) {
  objc::Ref<objc::Object> replacement;
  if (isPhotosLocked() && mayAsk()) {
    // An unreadable picture leaves the well empty, never the real thumbnail.
    replacement = objc::send(objc::getClass("UIImage"), sel_imageWithContentsOfFile,
                             std::string(kThumbnailPicture));
    image = replacement.get();
  }
  origSetThumbnailImage(self, cmd, image, std::move(uuid), animated);
}

void camButtonTouched(objc::id self, objc::SEL cmd, std::string action, objc::id target,
                      objc::id event) {
  if (isPhotosLocked() && mayAsk()) openPrompt(true, false, true);
  origButtonTouched(self, cmd, std::move(action), target, event);
}

void photoBrowserWillAppear(objc::id self, objc::SEL cmd, bool animated) {
  origPhotoWillAppear(self, cmd, animated);
  if (!self || !mayAsk()) return;
  const long source = objc::send(self, sel_sourceType);
  if (source == UIImagePickerControllerSourceTypePhotoLibrary ||
      source == UIImagePickerControllerSourceTypeSavedPhotosAlbum) {
    if (isPhotosLocked()) openPrompt(true, false, true);
  } else if (isCameraLocked()) {
    openPrompt(false, false, true);
  }
}

objc::id initAssetsLib(objc::id self, objc::SEL cmd) {
  objc::id library = origInitAssets(self, cmd);
  if (library && isPhotosLocked() && mayAsk())
    openPrompt(true, true, false, nullptr, ns::Value(ns::ProcessInfo::mainBundleIdentifier()));
  return library;
}

void wallpaperDidSelectRow(objc::id self, objc::SEL cmd, bool animated) {
  objc::Class* wallpaperClass = objc::getClass("WallpaperController");
  if (!albumListHookInstalled && self && wallpaperClass && self->isKindOfClass(wallpaperClass)) {
    MSHookMessageEx(self->isa(), sel__pushAlbumListTableViewController, &pushTheAlbumListController,
                    &origPushAlbumListController);
    albumListHookInstalled = true;
  }
  origWallpaperDidSelectRow(self, cmd, animated);
}

void pushTheAlbumListController(objc::id self, objc::SEL cmd) {
  if (isPhotosLocked() && mayAsk()) openPrompt(true, false, false, self);
  origPushAlbumListController(self, cmd);
}
