/*
 * Converts pixels between straight and premultiplied alpha, and gives a bitmap storage for width
 * times height pixels, with negative dimensions counting as zero.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

namespace gfx {

Pixel Pixel::fromStraight(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                          std::uint8_t alpha) {
  auto scale = [alpha](std::uint8_t c) {
    return static_cast<std::uint8_t>(divideBy255(std::uint32_t{c} * alpha));
  };
  return Pixel{scale(blue), scale(green), scale(red), alpha};
}

void Pixel::toStraight(std::uint8_t out[4]) const {
  auto unscale = [this](std::uint8_t c) -> std::uint8_t {
    if (a == 0) return 0;
    // Rounds c * 255 / a to nearest by adding half of a. A colour above its alpha would pass 255,
    // hence the clamp; e.g. c = a = 128 gives 32704 / 128 = 255.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255u + a / 2u) / a));
  };
  out[0] = unscale(r);
  out[1] = unscale(g);
  out[2] = unscale(b);
  out[3] = a;
}

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

}  // namespace gfx
