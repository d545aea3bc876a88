// UIImagePickerController: the system's picture picker, a navigation
// controller that an application presents modally (on its first window's
// root controller). Its page shows the camera roll for the photo-library and
// saved-photos sources, and the viewfinder for the camera; its "Cancel" bar
// button dismisses it.
//
//   auto picker = objc::make<UIImagePickerController>();
//   objc::send(picker, sel_init);
//   objc::send(picker, sel_setSourceType, UIImagePickerControllerSourceTypeSavedPhotosAlbum);
//   objc::send(root, sel_presentViewController_animated_completion, picker.get(), true,
//              UICompletion{});   // viewWillAppear: reaches the picker
#pragma once

#include "platform/photos/selectors.h"
#include "platform/uikit/ui_navigation_controller.h"

class UIImagePickerController : public UINavigationController {
 public:
  static objc::Class* cls();

  long sourceType = UIImagePickerControllerSourceTypePhotoLibrary;
};
