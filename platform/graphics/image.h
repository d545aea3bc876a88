// Images (UIImage): a size in points, a scale (pixels per point) and, usually,
// the pixels behind them. Copies share the pixels, which never change.
//
//   gfx::Image photo(gfx::Bitmap(2048, 1536), 2.0);
//   photo.size();          // {1024, 768} points
//   photo.bitmap();        // the 2048 x 1536 pixels
//   gfx::Image::withoutBitmap({10, 10}).bitmap();   // nullptr
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"

namespace gfx {

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
};

class Image {
 public:
  // The pixels at `scale`: the size in points is the pixel size over the scale.
  explicit Image(Bitmap pixels, double scale = 1.0);
  // The pixels drawn into a given size in points (a canvas of a fractional size).
  Image(Bitmap pixels, Size size, double scale);
  // An image with a size and no pixels behind it (as one made from a filter
  // recipe rather than a bitmap): drawing it draws nothing.
  static Image withoutBitmap(Size size, double scale = 1.0);

  Size size() const { return size_; }
  double scale() const { return scale_; }
  const Bitmap* bitmap() const { return bitmap_.get(); }

  // What "%@" prints: "<UIImage: 0x…>, {width, height}".
  std::string description() const;

 private:
  Image(std::shared_ptr<const Bitmap> bitmap, Size size, double scale)
      : bitmap_(std::move(bitmap)), size_(size), scale_(scale) {}

  std::shared_ptr<const Bitmap> bitmap_;
  Size size_;
  double scale_ = 1.0;
};

}  // namespace gfx
