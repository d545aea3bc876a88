// The module's Darwin notification callbacks. Every process observes the
// reload; only SpringBoard's copy observes the two kill requests.
#pragma once

#include <string>

// "vexa.vgp.reload.photo.camera": re-read the lock list and the guard flags;
// a change of Photos' lock ends Camera (in SpringBoard).
void remoteReloadPhotoAndCamera(void* observer, const std::string& name);
// "vexa.vgp.kill.camera"
void pleaseKillTheCamera(void* observer, const std::string& name);
// "vexa.vgp.kill.application": ends the application named in the kill file.
void pleaseKillThisApplication(void* observer, const std::string& name);
