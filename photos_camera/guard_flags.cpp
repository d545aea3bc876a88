#include "photos_camera/guard_flags.h"

#include "photos_camera/photos_camera_ids.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"
#include "store/keys.h"

namespace {
bool photosLocked = false;
bool cameraLocked = false;
}  // namespace

bool isPhotosLocked() { return photosLocked; }
bool isCameraLocked() { return cameraLocked; }
void setPhotosLocked(bool locked) { photosLocked = locked; }
void setCameraLocked(bool locked) { cameraLocked = locked; }

void ReloadPhotosOrCameraLocked() {
  photosLocked = cameraLocked = false;
  for (const ns::Value& lock : VellgardProAppDelegatePCM::getAllIDS()) {
    const std::string identifier = lock[store::key::kBundleID].description();
    if (identifier == kPhotosID) photosLocked = true;
    if (identifier == kCameraID) cameraLocked = true;
    if (photosLocked && cameraLocked) return;
  }
}
