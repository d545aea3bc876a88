#include "platform/uikit/ui_image.h"

objc::Ref<UIImage> UIImage::named(std::string name) {
  auto image = objc::make<UIImage>();
  image->name = std::move(name);
  return image;
}

objc::Class* UIImage::cls() {
  static objc::Class* c = objc::defineClass<UIImage>("UIImage", NSObject::cls());
  return c;
}

[[maybe_unused]] static objc::Class* const kUIImageRegistered = UIImage::cls();
