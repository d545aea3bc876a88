// An offscreen drawing surface (an image context): a bitmap of a size in
// points at a scale, transparent at first. Everything is drawn over what is
// already there with normal (source-over) blending and covers the whole
// surface, stretched when its pixel size differs.
//
//   gfx::Canvas canvas(image.size(), gfx::mainScreenScale());
//   canvas.drawImage(image);
//   canvas.drawImage(blurred, mask);                    // only where the mask is light
//   canvas.fill(gfx::Color::white(1.0, 0.3));           // a veil over everything
//   gfx::Image result = std::move(canvas).image();
#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace gfx {

class Canvas {
 public:
  // The pixel size is the point size times the scale, rounded up.
  Canvas(Size size, double scale);

  void drawImage(const Image& image);
  // Draws `image` clipped by `mask`: each pixel is weighted by the mask's
  // coverage there, the luminance of the (premultiplied) mask pixel, so
  // opaque white lets the image through and black or transparent keeps it out.
  void drawImage(const Image& image, const Image& mask);
  void fill(const Color& color);

  // Drawing into the bitmap directly: the canvas then counts as drawn on.
  Bitmap& bitmap() {
    blank_ = false;
    return bitmap_;
  }
  const Bitmap& bitmap() const { return bitmap_; }
  Image image() const& { return Image(bitmap_, size_, scale_); }
  Image image() && { return Image(std::move(bitmap_), size_, scale_); }

 private:
  Size size_;
  double scale_;
  Bitmap bitmap_;
  bool blank_ = true;  // nothing drawn yet: every pixel transparent
};

// `source` stretched to width x height (bilinear, edges extended); an exact
// copy when the size is already right.
Bitmap resampled(const Bitmap& source, int width, int height);

}  // namespace gfx
