// The Photos application ("com.apple.mobileslideshow"), its photo library
// interface: a navigation controller whose root page lists the albums, and
// an album page with the album's pictures. Each page reads the library
// through an ALAssetsLibrary of its own, made when the page is made.
//
//   photos::bootPhotosApplication();
//   photos::photosRoot();                      // the navigation controller
//   albumButton->tap();                        // "Camera Roll": its page is pushed
#pragma once

#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_navigation_controller.h"

class PhotosAlbumListController : public UIViewController {
 public:
  static objc::Class* cls();

  objc::Ref<UIButton> cameraRollButton;
};

class PhotosAlbumController : public UIViewController {
 public:
  static objc::Class* cls();
};

namespace photos {

void bootPhotosApplication();
UINavigationController* photosRoot();

}  // namespace photos
