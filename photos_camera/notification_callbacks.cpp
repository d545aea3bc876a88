#include "photos_camera/notification_callbacks.h"

#include "photos_camera/guard_flags.h"
#include "photos_camera/photos_camera_ids.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"

using Settings = VellgardProAppDelegatePCM;

void remoteReloadPhotoAndCamera(void*, const std::string&) {
  Settings::reloadAllIdentifiers();
  const bool photosWasLocked = isPhotosLocked();
  ReloadPhotosOrCameraLocked();
  if (isPhotosLocked() != photosWasLocked) Settings::killThisApplication(ns::Value(kCameraID));
}

void pleaseKillTheCamera(void*, const std::string&) {
  Settings::killThisApplication(ns::Value(kCameraID));
}

void pleaseKillThisApplication(void*, const std::string&) {
  // The file goes whatever it held; only a non-empty identifier ends anything.
  Settings::killThisApplication(Settings::getToDeleteAppIDAndDelete());
}
