/*
 * Tests a canvas that draws images into a bitmap of premultiplied pixels: its pixel size from a
 * point size and scale, source-over compositing, fill, stretching of images with another pixel
 * size, masking, and images without pixels. The solid helper builds the uniform images drawn in
 * each test. The pixel constants list channels as blue, green, red, alpha, which the tinted fill
 * below bears out: a blue fill over white keeps the first channel at 255.
 */
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

namespace {

// Sets every pixel to p; scale goes to the Image and sets how many pixels it has per point.
gfx::Image solid(int width, int height, gfx::Pixel p, double scale = 1.0) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.at(x, y) = p;
  return gfx::Image(std::move(b), scale);
}

constexpr gfx::Pixel kOpaqueRed{0, 0, 255, 255};
constexpr gfx::Pixel kHalfBlue{128, 0, 0, 128};  // premultiplied
constexpr gfx::Pixel kWhite{255, 255, 255, 255};
constexpr gfx::Pixel kClear{0, 0, 0, 0};

TEST(Canvas, HasThePointSizeTimesTheScaleRoundedUp) {
  struct Case {
    gfx::Size size;
    double scale;
    int width;
    int height;
  };
  // 10.5 x 5.2 at scale 1 rounds up to 11 x 6, and a zero width stays 0 while the height still
  // scales; the image keeps the unrounded point size.
  const Case cases[] = {{{10, 5}, 2, 20, 10}, {{10.5, 5.2}, 1, 11, 6}, {{0, 5}, 3, 0, 15}};
  for (const Case& c : cases) {
    gfx::Canvas canvas(c.size, c.scale);
    EXPECT_EQ(canvas.bitmap().width(), c.width);
    EXPECT_EQ(canvas.bitmap().height(), c.height);
    gfx::Image image = canvas.image();
    EXPECT_EQ(image.size(), c.size);
    EXPECT_EQ(image.scale(), c.scale);
  }
}

TEST(Canvas, DrawsSourceOverAndFillsOverEverything) {
  struct Case {
    const char* name;
    gfx::Pixel under;
    gfx::Pixel drawn;
    gfx::Pixel expected;
  };
  // For half over opaque, each channel is drawn + under × (255 − 128) / 255: red is 255 × 127 /
  // 255 = 127 and alpha 128 + 127 = 255.
  const Case cases[] = {
      {"onto clear is a copy", kClear, kHalfBlue, kHalfBlue},
      {"opaque replaces", kHalfBlue, kOpaqueRed, kOpaqueRed},
      // red keeps 127/255 of itself under a half-opaque blue
      {"half over opaque", kOpaqueRed, kHalfBlue, {128, 0, 127, 255}},
      {"clear changes nothing", kOpaqueRed, kClear, kOpaqueRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gfx::Canvas canvas({2, 2}, 1);
    canvas.drawImage(solid(2, 2, c.under));
    canvas.drawImage(solid(2, 2, c.drawn));
    EXPECT_EQ(canvas.bitmap().at(1, 1), c.expected);
  }

  gfx::Canvas tinted({1, 1}, 1);
  tinted.drawImage(solid(1, 1, kWhite));
  // The fill covers the whole canvas: blue stays full while green and red keep 127 of the white's
  // 255.
  tinted.fill(gfx::Color::rgb(0.0, 0.0, 1.0, 0.5));
  EXPECT_EQ(tinted.bitmap().at(0, 0), (gfx::Pixel{255, 127, 127, 255}));
  gfx::Canvas grey({1, 1}, 1);
  // An opaque mid grey gives 128 in each colour channel.
  grey.fill(gfx::Color::white(0.5, 1.0));
  EXPECT_EQ(grey.bitmap().at(0, 0), (gfx::Pixel{128, 128, 128, 255}));
}

TEST(Canvas, StretchesImagesOfAnotherPixelSize) {
  gfx::Canvas canvas({2, 2}, 2);  // 4 x 4 pixels
  canvas.drawImage(solid(2, 2, kOpaqueRed));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.bitmap().at(x, y), kOpaqueRed);

  gfx::Bitmap ramp(2, 1);
  ramp.at(0, 0) = {0, 0, 0, 255};
  ramp.at(1, 0) = {200, 200, 200, 255};
  // Stretching 2 pixels to 4 places the inner pixels 0.25 and 0.75 of the way along the ramp,
  // giving 50 and 150 of 200, while the ends keep the source values.
  const gfx::Bitmap wide = gfx::resampled(ramp, 4, 1);
  EXPECT_EQ(wide.at(0, 0).b, 0);
  EXPECT_EQ(wide.at(1, 0).b, 50);
  EXPECT_EQ(wide.at(2, 0).b, 150);
  EXPECT_EQ(wide.at(3, 0).b, 200);
}

TEST(Canvas, MaskLetsThroughWhereItIsLight) {
  gfx::Bitmap mask(4, 1);
  mask.at(0, 0) = kWhite;
  mask.at(1, 0) = {0, 0, 0, 255};  // opaque black
  mask.at(2, 0) = kClear;
  mask.at(3, 0) = {128, 128, 128, 128};  // half-transparent white
  gfx::Canvas canvas({4, 1}, 1);
  canvas.drawImage(solid(4, 1, kWhite));
  // The mask's lightness and alpha both limit how much red lands: white lets all of it through,
  // opaque black and clear block it, and the half-transparent white lets about half through,
  // leaving 127 of the white underneath.
  canvas.drawImage(solid(4, 1, kOpaqueRed), gfx::Image(std::move(mask)));
  EXPECT_EQ(canvas.bitmap().at(0, 0), kOpaqueRed);
  EXPECT_EQ(canvas.bitmap().at(1, 0), kWhite);
  EXPECT_EQ(canvas.bitmap().at(2, 0), kWhite);
  EXPECT_EQ(canvas.bitmap().at(3, 0), (gfx::Pixel{127, 127, 255, 255}));
}

TEST(Canvas, ImagesWithoutPixelsDrawNothing) {
  gfx::Canvas canvas({1, 1}, 1);
  canvas.drawImage(solid(1, 1, kOpaqueRed));
  // An image with a point size but no bitmap must leave the red already drawn untouched.
  canvas.drawImage(gfx::Image::withoutBitmap({1, 1}));
  EXPECT_EQ(canvas.bitmap().at(0, 0), kOpaqueRed);
}

}  // namespace
