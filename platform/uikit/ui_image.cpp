/*
 * Creates named UIImages and fills a screen-tree node from one. A file image shows only its file
 * name while keeping its full path.
 */
#include "platform/uikit/ui_image.h"

#include "platform/uikit/screen_tree.h"

objc::Ref<UIImage> UIImage::named(std::string name) {
  auto image = objc::make<UIImage>();
  image->name = std::move(name);
  return image;
}

void UIImage::describe(ui::ViewNode& node) const {
  if (!picture) {
    node.image = name;
    return;
  }
  // With no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  node.image = name.substr(name.rfind('/') + 1);
  node.imagePath = name;
}

objc::Class* UIImage::cls() {
  static objc::Class* c = objc::defineClass<UIImage>("UIImage", NSObject::cls());
  return c;
}

[[maybe_unused]] static objc::Class* const kUIImageRegistered = UIImage::cls();
