/*
 * Registers CAMImageWell as a UIButton subclass whose thumbnail methods keep only the UUID
 * themselves and leave the picture to the button's normal-state image.
 */
#include "platform/photos/cam_image_well.h"

namespace {

// A nil image empties the well.
void Well_setThumbnailImage(objc::id self, objc::SEL, objc::id image, std::string uuid, bool) {
  static_cast<CAMImageWell*>(self)->thumbnailUUID = std::move(uuid);
  objc::send(self, sel_setImage_forState, image, UIControlStateNormal);
}

// Reads the normal-state image back, so an image set through setImage:forState: directly is
// returned here too.
objc::Ref<objc::Object> Well_thumbnailImage(objc::id self, objc::SEL) {
  return objc::send(self, sel_imageForState, UIControlStateNormal);
}

}  // namespace

objc::Class* CAMImageWell::cls() {
  static objc::Class* c =
      objc::defineClass<CAMImageWell>("CAMImageWell", UIButton::cls(), [](objc::Class* k) {
        k->addMethod(sel_setThumbnailImage_uuid_animated, &Well_setThumbnailImage);
        k->addMethod(sel_thumbnailImage, &Well_thumbnailImage);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kCAMImageWellRegistered = CAMImageWell::cls();
