/*
 * Builds images that share one immutable bitmap. Without a given size, the point size is the pixel
 * size over the scale.
 */
#include "platform/graphics/image.h"

#include <cstdio>

namespace gfx {

Image::Image(Bitmap pixels, double scale)
    : Image(std::make_shared<const Bitmap>(std::move(pixels)), Size{}, scale) {
  // E.g. 640 x 1136 pixels at scale 2 give 320 x 568 points.
  size_ = {bitmap_->width() / scale, bitmap_->height() / scale};
}

Image::Image(Bitmap pixels, Size size, double scale)
    : Image(std::make_shared<const Bitmap>(std::move(pixels)), size, scale) {}

Image Image::withoutBitmap(Size size, double scale) { return Image(nullptr, size, scale); }

std::string Image::description() const {
  char text[96];
  std::snprintf(text, sizeof text, "<UIImage: %p>, {%g, %g}", static_cast<const void*>(this),
                size_.width, size_.height);
  return text;
}

}  // namespace gfx
