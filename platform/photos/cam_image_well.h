// CAMImageWell: Camera's thumbnail of the last picture taken, a button in a
// corner of the viewfinder. Camera sets its picture with
// setThumbnailImage:uuid:animated:; the button shows it as its image. A touch
// sends the well's action (Camera opens its picture browser) through
// sendAction:to:forEvent:, like every control.
//
//   auto well = objc::make<CAMImageWell>();
//   objc::send(well, sel_initWithFrame, CGRect{680, 940, 64, 64});
//   objc::send(well, sel_setThumbnailImage_uuid_animated, last.get(),
//              std::string("IMG_0003"), false);
//   objc::send(well, sel_addTarget_action_forControlEvents, camera,
//              std::string("openPictureBrowser"), UIControlEventTouchUpInside);
#pragma once

#include <string>

#include "platform/photos/selectors.h"
#include "platform/uikit/ui_button.h"

class CAMImageWell : public UIButton {
 public:
  static objc::Class* cls();

  std::string thumbnailUUID;
};
