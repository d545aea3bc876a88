// The Camera application ("com.apple.camera"): a viewfinder page with the
// thumbnail well of the last picture taken. Touching the well presents the
// picture browser (the camera roll) on the window's root controller; its
// "Done" bar button closes it.
//
//   photos::bootCameraApplication();
//   CameraViewController* camera = photos::cameraController();
//   camera->imageWell->tap();        // the browser is presented
#pragma once

#include "platform/photos/cam_image_well.h"
#include "platform/uikit/ui_view_controller.h"
#include "platform/uikit/ui_window.h"

class CameraViewController : public UIViewController {
 public:
  static objc::Class* cls();

  objc::Ref<CAMImageWell> imageWell;
};

namespace photos {

// Makes Camera's window and viewfinder; the well shows the camera roll's last picture.
void bootCameraApplication();
CameraViewController* cameraController();

}  // namespace photos
