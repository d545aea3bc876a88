/*
 * Implements the image picker as a navigation controller whose stack holds a single page.
 * buildPage creates that page in init and again on every setSourceType, replacing whatever page
 * was there. The page's title follows the source, its Cancel bar item targets the picker's
 * cancelPicking, which dismisses the picker, and for any source other than the camera it shows the
 * camera roll as a grid sized to the main screen's bounds.
 */
#include "platform/photos/ui_image_picker_controller.h"

#include "platform/photos/photo_library.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_screen.h"

namespace {

constexpr objc::Selector<void()> sel_cancelPicking{"cancelPicking"};

UIImagePickerController* asPicker(objc::id self) {
  return static_cast<UIImagePickerController*>(self);
}

// Any value other than camera or saved photos, including the photo library (0), is titled
// "Photos".
const char* titleOf(long source) {
  switch (source) {
    case UIImagePickerControllerSourceTypeCamera:
      return "Camera";
    case UIImagePickerControllerSourceTypeSavedPhotosAlbum:
      return photos::kCameraRollName;
    default:
      return "Photos";
  }
}

// The picker's one page for its source, in place of the previous one.
void buildPage(UIImagePickerController* picker) {
  auto page = objc::make<UIViewController>();
  objc::send(page, sel_init);
  objc::send(page, sel_setTitle, std::string(titleOf(picker->sourceType)));
  auto cancel = objc::make<UIBarButtonItem>();
  objc::send(cancel, sel_initWithTitle_style_target_action, std::string("Cancel"),
             UIBarButtonItemStylePlain, static_cast<objc::id>(picker),
             std::string(sel_cancelPicking.name));
  objc::send(objc::send(page, sel_navigationItem), sel_setRightBarButtonItem, cancel.get());
  // The camera source gets a page with only its title and Cancel button.
  if (picker->sourceType != UIImagePickerControllerSourceTypeCamera) {
    CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
    auto grid = photos::pictureGrid(photos::cameraRoll(), screen);
    objc::send(objc::send(page, sel_view), sel_addSubview, grid.get());
  }
  // Earlier pages lose their link to the picker before the stack is replaced by the new page.
  for (auto& old : picker->stack) old->navigationController = nullptr;
  picker->stack.assign(1, page);
  page->navigationController = picker;
}

objc::id Picker_init(objc::id self, objc::SEL) {
  buildPage(asPicker(self));
  return self;
}

long Picker_sourceType(objc::id self, objc::SEL) { return asPicker(self)->sourceType; }

// Setting the source, even to its current value, rebuilds the page.
void Picker_setSourceType(objc::id self, objc::SEL, long source) {
  asPicker(self)->sourceType = source;
  buildPage(asPicker(self));
}

// The simulated devices have a camera and a photo library.
bool Picker_isSourceTypeAvailable(objc::id, objc::SEL, long source) {
  // Accepts exactly 0 through 2, the three source constants.
  return source >= UIImagePickerControllerSourceTypePhotoLibrary &&
         source <= UIImagePickerControllerSourceTypeSavedPhotosAlbum;
}

void Picker_cancelPicking(objc::id self, objc::SEL) {
  objc::send(self, sel_dismissViewControllerAnimated_completion, true, UICompletion{});
}

}  // namespace

objc::Class* UIImagePickerController::cls() {
  static objc::Class* c = objc::defineClass<UIImagePickerController>(
      "UIImagePickerController", UINavigationController::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Picker_init);
        k->addMethod(sel_sourceType, &Picker_sourceType);
        k->addMethod(sel_setSourceType, &Picker_setSourceType);
        // Registered as a class method, so it is sent to the class rather than to a picker.
        k->addClassMethod(sel_isSourceTypeAvailable, &Picker_isSourceTypeAvailable);
        k->addMethod(sel_cancelPicking, &Picker_cancelPicking);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIImagePickerControllerRegistered =
    UIImagePickerController::cls();
