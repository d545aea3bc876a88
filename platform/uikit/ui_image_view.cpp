/*
 * Binds UIImageView's image and content-mode accessors to selectors. describe adds the image and
 * centring to the node after the base view's fields.
 */
#include "platform/uikit/ui_image_view.h"

#include "platform/uikit/screen_tree.h"

namespace {

UIImageView* asImageView(objc::id self) { return static_cast<UIImageView*>(self); }

objc::Ref<objc::Object> ImageView_image(objc::id self, objc::SEL) {
  return asImageView(self)->image;
}
void ImageView_setImage(objc::id self, objc::SEL, objc::id image) {
  asImageView(self)->image = objc::cast<UIImage>(image);
}
long ImageView_contentMode(objc::id self, objc::SEL) { return asImageView(self)->contentMode; }
void ImageView_setContentMode(objc::id self, objc::SEL, long mode) {
  asImageView(self)->contentMode = mode;
}
// The view takes the image's size in points.
objc::id ImageView_initWithImage(objc::id self, objc::SEL, objc::id image) {
  objc::send(self, sel_setImage, image);
  // Only an image with pixels resizes the view; a named image without pixels leaves the frame as
  // it was.
  if (auto* picture = objc::cast<UIImage>(image); picture && picture->picture) {
    gfx::Size size = picture->picture->size();
    // The origin is reset to 0,0 and the size taken from the picture: a 29x29 picture gives {0, 0,
    // 29, 29}.
    objc::send(self, sel_setFrame, CGRect{0, 0, size.width, size.height});
  }
  return self;
}
}  // namespace

void UIImageView::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  if (image) image->describe(node);
  // Only content mode 4 (centre) marks the node centred; every other mode, including the default
  // scale-to-fill, is drawn stretched.
  node.imageCentred = contentMode == UIViewContentModeCenter;
}

objc::Class* UIImageView::cls() {
  static objc::Class* c =
      objc::defineClass<UIImageView>("UIImageView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithImage, &ImageView_initWithImage);
        k->addMethod(sel_image, &ImageView_image);
        k->addMethod(sel_setImage, &ImageView_setImage);
        k->addMethod(sel_contentMode, &ImageView_contentMode);
        k->addMethod(sel_setContentMode, &ImageView_setContentMode);
      });
  return c;
}

// Defines the class during static initialisation, so its methods are in place without a first
// explicit call to cls().
[[maybe_unused]] static objc::Class* const kUIImageViewRegistered = UIImageView::cls();
