/*
 * Implements the canvas's drawing over a premultiplied bitmap. Each image draw first brings its
 * source to the canvas's pixel size, by bilinear resampling into a caller-local copy when needed.
 * It then composites source-over across every pixel, weighted by a mask's luminance when one is
 * given. A fill composites one premultiplied paint colour the same way. The blank_ flag, cleared
 * by each completed draw, lets the first unmasked image draw copy its source instead of blending.
 */
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>

namespace gfx {
namespace {

int pixelExtent(double points, double scale) {
  // A hair of tolerance so that 10.000000001 points at scale 2 stay 20 pixels.
  return std::max(0, static_cast<int>(std::ceil(points * scale - 1e-6)));
}

// Source-over of premultiplied pixels, `count` pixels of 4 channels:
// dst = src + dst * (255 - src alpha) / 255, saturated (a colour above its
// alpha, which a colour matrix can make, must not wrap).
void blendOver(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src,
               std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t keep = 255u - src[4 * i + 3];
    for (int c = 0; c < 4; ++c) {
      const std::uint32_t v = src[4 * i + c] + divideBy255(dst[4 * i + c] * keep);
      dst[4 * i + c] = static_cast<std::uint8_t>(v > 255u ? 255u : v);
    }
  }
}

// The same with each source pixel first weighted by the mask's coverage there:
// the luminance of the premultiplied mask pixel, Rec. 709 weights in 1/256ths
// (54 + 183 + 19 = 256, so opaque white covers fully).
void blendOverMasked(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src,
                     const std::uint8_t* __restrict mask, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* m = mask + 4 * i;
    // Opaque white gives (256 * 255 + 128) >> 8 = 255, full coverage; black or transparent black
    // gives 0.
    const std::uint32_t coverage = (19u * m[0] + 183u * m[1] + 54u * m[2] + 128u) >> 8;
    // The destination keeps what the source's alpha, scaled by coverage, leaves uncovered, so zero
    // coverage leaves it untouched.
    const std::uint32_t keep = 255u - divideBy255(src[4 * i + 3] * coverage);
    for (int c = 0; c < 4; ++c) {
      const std::uint32_t v =
          divideBy255(src[4 * i + c] * coverage) + divideBy255(dst[4 * i + c] * keep);
      dst[4 * i + c] = static_cast<std::uint8_t>(v > 255u ? 255u : v);
    }
  }
}

void fillOver(std::uint8_t* __restrict dst, const std::uint8_t paint[4], std::size_t count) {
  // The paint is the same for every pixel, so its complement and widened channels are computed
  // once.
  const std::uint32_t keep = 255u - paint[3];
  const std::uint32_t p0 = paint[0], p1 = paint[1], p2 = paint[2], p3 = paint[3];
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* d = dst + 4 * i;
    const std::uint32_t v0 = p0 + divideBy255(d[0] * keep);
    const std::uint32_t v1 = p1 + divideBy255(d[1] * keep);
    const std::uint32_t v2 = p2 + divideBy255(d[2] * keep);
    const std::uint32_t v3 = p3 + divideBy255(d[3] * keep);
    d[0] = static_cast<std::uint8_t>(v0 > 255u ? 255u : v0);
    d[1] = static_cast<std::uint8_t>(v1 > 255u ? 255u : v1);
    d[2] = static_cast<std::uint8_t>(v2 > 255u ? 255u : v2);
    d[3] = static_cast<std::uint8_t>(v3 > 255u ? 255u : v3);
  }
}

std::size_t pixelCount(const Bitmap& b) {
  return static_cast<std::size_t>(b.width()) * static_cast<std::size_t>(b.height());
}

// The source itself when it already has the canvas's pixel size, else a
// stretched copy kept in `storage`.
const Bitmap& fitted(const Bitmap& source, const Bitmap& canvas, Bitmap& storage) {
  if (source.width() == canvas.width() && source.height() == canvas.height()) return source;
  // The copy lives in the caller's storage, so the returned reference stays valid for as long as
  // that local does.
  storage = resampled(source, canvas.width(), canvas.height());
  return storage;
}

}  // namespace

Bitmap resampled(const Bitmap& source, int width, int height) {
  if (source.width() == width && source.height() == height) return source;
  Bitmap out(width, height);
  if (source.empty()) return out;
  const double sx = static_cast<double>(source.width()) / width;
  const double sy = static_cast<double>(source.height()) / height;
  for (int y = 0; y < height; ++y) {
    // Maps the output pixel's centre into source coordinates, clamped so edge pixels extend; e.g.
    // doubling 2 rows to 4, row 1 lands at 0.25, blending rows 0 and 1 as 3:1.
    const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, source.height() - 1.0);
    const int y0 = static_cast<int>(fy);
    // At the clamped last row the weight is zero, so the neighbour index only has to stay in
    // range.
    const int y1 = std::min(y0 + 1, source.height() - 1);
    const double wy = fy - y0;
    for (int x = 0; x < width; ++x) {
      const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, source.width() - 1.0);
      const int x0 = static_cast<int>(fx);
      const int x1 = std::min(x0 + 1, source.width() - 1);
      const double wx = fx - x0;
      auto mix = [&](std::uint8_t Pixel::*channel) {
        const double top = source.at(x0, y0).*channel * (1 - wx) + source.at(x1, y0).*channel * wx;
        const double bottom =
            source.at(x0, y1).*channel * (1 - wx) + source.at(x1, y1).*channel * wx;
        return static_cast<std::uint8_t>(std::lround(top * (1 - wy) + bottom * wy));
      };
      out.at(x, y) = {mix(&Pixel::b), mix(&Pixel::g), mix(&Pixel::r), mix(&Pixel::a)};
    }
  }
  return out;
}

Canvas::Canvas(Size size, double scale)
    : size_(size),
      scale_(scale),
      bitmap_(pixelExtent(size.width, scale), pixelExtent(size.height, scale)) {}

void Canvas::drawImage(const Image& image) {
  if (!image.bitmap()) return;
  Bitmap storage;
  const Bitmap& source = fitted(*image.bitmap(), bitmap_, storage);
  // Source-over onto all-zero pixels leaves the source unchanged, so a copy gives the same bytes.
  if (blank_) {
    bitmap_ = source;  // over transparent pixels is a copy
  } else {
    blendOver(bitmap_.bytes(), source.bytes(), pixelCount(bitmap_));
  }
  blank_ = false;
}

void Canvas::drawImage(const Image& image, const Image& mask) {
  if (!image.bitmap()) return;
  if (!mask.bitmap()) return drawImage(image);
  Bitmap imageStorage;
  Bitmap maskStorage;
  const Bitmap& source = fitted(*image.bitmap(), bitmap_, imageStorage);
  const Bitmap& clip = fitted(*mask.bitmap(), bitmap_, maskStorage);
  // Masked draws always blend, even on a blank canvas, since partial coverage scales the source
  // rather than copying it.
  blendOverMasked(bitmap_.bytes(), source.bytes(), clip.bytes(), pixelCount(bitmap_));
  blank_ = false;
}

void Canvas::fill(const Color& color) {
  auto channel = [](double c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
  };
  const double alpha = std::clamp(color.alpha(), 0.0, 1.0);
  // Premultiplies by the clamped alpha before rounding, in memory order; e.g. white at alpha 0.3
  // gives 76.5, rounded to 77, in all four channels.
  const std::uint8_t paint[4] = {channel(color.blue() * alpha), channel(color.green() * alpha),
                                 channel(color.red() * alpha), channel(alpha)};
  fillOver(bitmap_.bytes(), paint, pixelCount(bitmap_));
  blank_ = false;
}

}  // namespace gfx
