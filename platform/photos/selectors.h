// The messages of the Photos-side stand-in classes: the photo library,
// Camera's thumbnail well and the system image picker. Same conventions as
// platform/uikit/selectors.h.
//
//   auto library = objc::getClass("ALAssetsLibrary")->createInstance();
//   objc::send(library, sel_init);                      // reads the photo library
//   objc::send(well, sel_setThumbnailImage_uuid_animated, image.get(), std::string("IMG_0003"),
//              false);
//   auto picker = objc::make<UIImagePickerController>();
//   objc::send(picker, sel_init);
//   objc::send(picker, sel_setSourceType, UIImagePickerControllerSourceTypeCamera);
#pragma once

#include <string>

#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"

// CAMImageWell (its touch: sel_sendAction_to_forEvent of every control)
inline constexpr objc::Selector<void(objc::id, std::string, bool)>
    sel_setThumbnailImage_uuid_animated{"setThumbnailImage:uuid:animated:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_thumbnailImage{"thumbnailImage"};

// UIImagePickerController
inline constexpr objc::Selector<long()> sel_sourceType{"sourceType"};
inline constexpr objc::Selector<void(long)> sel_setSourceType{"setSourceType:"};
inline constexpr objc::Selector<bool(long)> sel_isSourceTypeAvailable{
    "isSourceTypeAvailable:"};  // class method

// Values of the platform's enumerations.
inline constexpr long UIImagePickerControllerSourceTypePhotoLibrary = 0;
inline constexpr long UIImagePickerControllerSourceTypeCamera = 1;
inline constexpr long UIImagePickerControllerSourceTypeSavedPhotosAlbum = 2;
