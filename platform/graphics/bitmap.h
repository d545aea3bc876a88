// Pixel buffers: 8 bits per channel, premultiplied alpha, blue-green-red-alpha
// in memory (the 32-bit little-endian layout of the device's screen bitmaps),
// rows packed with no padding.
//
//   gfx::Bitmap b(640, 1136);                        // transparent black
//   b.at(3, 4) = gfx::Pixel::fromStraight(255, 0, 0, 128);   // half-transparent red
//   b.at(3, 4).r;                                    // 128: premultiplied
//
// Premultiplied pixels keep a box blur and a colour matrix linear over
// transparent edges, and make compositing one multiply-add per channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;

  // A pixel from straight (not premultiplied) components.
  static Pixel fromStraight(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            std::uint8_t alpha);
  // Components with the alpha divided out (red, green, blue, alpha order).
  void toStraight(std::uint8_t out[4]) const;

  bool operator==(const Pixel&) const = default;
};
static_assert(sizeof(Pixel) == 4);

// x / 255 rounded to nearest, for 0 <= x <= 255 * 255.
inline std::uint32_t divideBy255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

class Bitmap {
 public:
  Bitmap() = default;
  // Width and height in pixels (zero is allowed); every pixel transparent black.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
  Pixel* row(int y) { return pixels_.data() + index(0, y); }
  const Pixel* row(int y) const { return pixels_.data() + index(0, y); }
  // The channels of every pixel, row after row: width * height * 4 bytes.
  std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
  const std::uint8_t* bytes() const {
    return reinterpret_cast<const std::uint8_t*>(pixels_.data());
  }

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace gfx
