// The two guard flags: whether the lock list locks Photos
// ("com.apple.mobileslideshow") and Camera ("com.apple.camera"). Plain
// module statics, computed at load and on every "vexa.vgp.reload.photo.camera";
// Photos and Camera clear their own flag at load.
//
//   ReloadPhotosOrCameraLocked();
//   if (isPhotosLocked()) { /* guard the pictures */ }
#pragma once

bool isPhotosLocked();
bool isCameraLocked();
void setPhotosLocked(bool locked);
void setCameraLocked(bool locked);

// Recomputes both flags from the module's lock list.
void ReloadPhotosOrCameraLocked();
