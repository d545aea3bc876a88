/*
 * Boots the Camera application once: a CameraViewController whose view holds a CAMImageWell near
 * its bottom-right corner showing the camera roll's last picture, and a main window rooted at that
 * controller. The well's touch-up action names openPictureBrowser, which builds a browser each
 * time and presents it modally; its Done button names closePictureBrowser, which dismisses it. The
 * window and controller stay in a never-freed CameraState.
 */
#include "platform/photos/camera_application.h"

#include "platform/photos/photo_library.h"
#include "platform/uikit/main_window.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace {

// The well and the Done button get these selectors as name strings taken from .name, so they match
// the methods added in cls().
constexpr objc::Selector<void()> sel_openPictureBrowser{"openPictureBrowser"};
constexpr objc::Selector<void()> sel_closePictureBrowser{"closePictureBrowser"};

struct CameraState {
  objc::Ref<UIWindow> window;
  objc::Ref<CameraViewController> camera;
};

CameraState& state() {
  static CameraState* s = new CameraState;
  return *s;
}

// Drops the directory and the last extension: "/DCIM/IMG_0003.JPG" gives "IMG_0003"; a name with
// no dot stays whole, since rfind returns npos.
std::string fileStem(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.substr(0, name.rfind('.'));
}

// The browser: the camera roll in a navigation controller, presented modally.
void Camera_openPictureBrowser(objc::id self, objc::SEL) {
  // Each opening builds a new page, grid and navigation controller, so the grid shows the camera
  // roll as it is now, sized to the page view's bounds.
  auto page = objc::make<UIViewController>();
  objc::send(page, sel_init);
  objc::send(page, sel_setTitle, std::string(photos::kCameraRollName));
  auto done = objc::make<UIBarButtonItem>();
  objc::send(done, sel_initWithTitle_style_target_action, std::string("Done"),
             UIBarButtonItemStyleDone, self, std::string(sel_closePictureBrowser.name));
  objc::send(objc::send(page, sel_navigationItem), sel_setRightBarButtonItem, done.get());
  auto pageView = objc::send(page, sel_view);
  objc::send(pageView, sel_addSubview,
             photos::pictureGrid(photos::cameraRoll(), objc::send(pageView, sel_bounds)).get());
  auto browser = objc::make<UINavigationController>();
  objc::send(browser, sel_initWithRootViewController, static_cast<objc::id>(page.get()));
  objc::send(self, sel_presentViewController_animated_completion,
             static_cast<objc::id>(browser.get()), true, UICompletion{});
}

void Camera_closePictureBrowser(objc::id self, objc::SEL) {
  objc::send(self, sel_dismissViewControllerAnimated_completion, true, UICompletion{});
}

}  // namespace

objc::Class* CameraViewController::cls() {
  static objc::Class* c = objc::defineClass<CameraViewController>(
      "CameraViewController", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_openPictureBrowser, &Camera_openPictureBrowser);
        k->addMethod(sel_closePictureBrowser, &Camera_closePictureBrowser);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kCameraViewControllerRegistered =
    CameraViewController::cls();

namespace photos {

void bootCameraApplication() {
  CameraState& s = state();
  // A second call does nothing, keeping one controller and one window.
  if (s.camera) return;
  s.camera = objc::make<CameraViewController>();
  objc::send(s.camera, sel_init);
  objc::send(s.camera, sel_setTitle, std::string("Camera"));
  auto viewfinder = objc::send(s.camera, sel_view);
  const CGRect bounds = objc::send(viewfinder, sel_bounds);
  constexpr double kWellSide = 64;
  constexpr double kMargin = 24;
  s.camera->imageWell = objc::make<CAMImageWell>();
  // Places the well kMargin in from the bottom-right corner: in 768 x 1024 bounds the frame is
  // {680, 936, 64, 64}.
  objc::send(s.camera->imageWell, sel_initWithFrame,
             CGRect{bounds.size.width - kWellSide - kMargin,
                    bounds.size.height - kWellSide - kMargin, kWellSide, kWellSide});
  objc::send(s.camera->imageWell, sel_setAccessibilityIdentifier, std::string("thumbnail"));
  objc::send(s.camera->imageWell, sel_addTarget_action_forControlEvents,
             static_cast<objc::id>(s.camera.get()), std::string(sel_openPictureBrowser.name),
             UIControlEventTouchUpInside);
  objc::send(viewfinder, sel_addSubview, static_cast<objc::id>(s.camera->imageWell.get()));
  // The roll is oldest first, so back() is the last picture taken; with an empty roll the well
  // keeps no image.
  const std::vector<std::string> roll = cameraRoll();
  if (!roll.empty()) {
    auto last = objc::send(UIImage::cls(), sel_imageWithContentsOfFile, roll.back());
    objc::send(s.camera->imageWell, sel_setThumbnailImage_uuid_animated, last.get(),
               fileStem(roll.back()), false);
  }
  // The window is made last, once the viewfinder already holds the well.
  s.window = ui::makeMainWindow(s.camera.get());
}

// Null until bootCameraApplication has run.
CameraViewController* cameraController() { return state().camera.get(); }

}  // namespace photos
