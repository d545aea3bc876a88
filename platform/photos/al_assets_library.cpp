/*
 * Registers ALAssetsLibrary under NSObject with an init method that copies the camera roll into
 * assets, so the list is a snapshot taken at init.
 */
#include "platform/photos/al_assets_library.h"

#include "platform/photos/photo_library.h"

namespace {

objc::id Library_init(objc::id self, objc::SEL) {
  static_cast<ALAssetsLibrary*>(self)->assets = photos::cameraRoll();
  return self;
}

}  // namespace

objc::Class* ALAssetsLibrary::cls() {
  static objc::Class* c = objc::defineClass<ALAssetsLibrary>(
      "ALAssetsLibrary", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_init, &Library_init); });
  return c;
}

[[maybe_unused]] static objc::Class* const kALAssetsLibraryRegistered = ALAssetsLibrary::cls();
