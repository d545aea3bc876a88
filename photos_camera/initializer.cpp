// The module's entry point: what it does depends on the process it is loaded into.

#include "photos_camera/initializer.h"

#include "photos_camera/guard_flags.h"
#include "photos_camera/hooks.h"
#include "photos_camera/notification_callbacks.h"
#include "photos_camera/photos_camera_ids.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/process_info.h"
#include "platform/photos/selectors.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "store/signals.h"

extern "C" __attribute__((constructor)) void VellgardProPCM_initializer() {
  const std::string& identifier = ns::ProcessInfo::mainBundleIdentifier();
  if (identifier.empty()) return;
  VellgardProAppDelegatePCM::updateAllSettings();
  ReloadPhotosOrCameraLocked();
  ns::darwin::addObserver(nullptr, &remoteReloadPhotoAndCamera, store::darwin::kReloadPhotoCamera);

  using objc::getClass;
  if (identifier == kSpringBoardID) {
    ns::darwin::addObserver(nullptr, &pleaseKillTheCamera, store::darwin::kKillCamera);
    ns::darwin::addObserver(nullptr, &pleaseKillThisApplication, store::darwin::kKillApplication);
  } else if (identifier == kSettingsID) {
    MSHookMessageEx(getClass("PSListController"), sel_viewDidAppear, &wallpaperDidSelectRow,
                    &origWallpaperDidSelectRow);
  } else {
    if (identifier == kPhotosID) setPhotosLocked(false);
    if (identifier == kCameraID) setCameraLocked(false);
    if (objc::Class* library = getClass("ALAssetsLibrary"))
      MSHookMessageEx(library, sel_init, &initAssetsLib, &origInitAssets);
  }

  if (objc::Class* picker = getClass("UIImagePickerController"))
    MSHookMessageEx(picker, sel_viewWillAppear, &photoBrowserWillAppear, &origPhotoWillAppear);
  if (objc::Class* well = getClass("CAMImageWell")) {
    MSHookMessageEx(well, sel_setThumbnailImage_uuid_animated, &setTheThumbnailImage,
                    &origSetThumbnailImage);
    MSHookMessageEx(well, sel_sendAction_to_forEvent, &camButtonTouched, &origButtonTouched);
  }
}
