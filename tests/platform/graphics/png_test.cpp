/*
 * Round-trips a random premultiplied bitmap through a file and checks that straight colours are
 * premultiplied. It also expects no result for unreadable bytes, a missing file, an image without
 * a bitmap or a zero-width bitmap.
 */
#include "platform/graphics/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

TEST(Png, RoundTripsPremultipliedPixelsExactly) {
  std::mt19937 random(3);
  gfx::Bitmap pixels(17, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 17; ++x) {
      const auto a = static_cast<std::uint8_t>(random());
      // Each colour channel is drawn from 0..a, so no channel exceeds alpha; every pixel is then a
      // valid premultiplied value and the round trip can compare exactly.
      auto channel = [&] { return static_cast<std::uint8_t>(random() % (a + 1u)); };
      pixels.at(x, y) = {channel(), channel(), channel(), a};
    }
  }
  const gfx::Image image(pixels, 2.0);
  const auto path = std::filesystem::path(::testing::TempDir()) / "round_trip.png";
  ASSERT_TRUE(gfx::writePNG(image, path));
  const std::optional<gfx::Image> read = gfx::readPNG(path, 2.0);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read->bitmap(), pixels);
  // With scale 2.0 the 17 x 9 pixels measure 8.5 x 4.5.
  EXPECT_EQ(read->size(), (gfx::Size{8.5, 4.5}));
}

TEST(Png, StraightColoursArePremultipliedOnReading) {
  gfx::Bitmap one(1, 1);
  one.at(0, 0) = gfx::Pixel::fromStraight(255, 100, 0, 128);
  // 255 * 128 / 255 = 128 and 100 * 128 / 255 is about 50; the expected pixel holds the first
  // argument in its third slot.
  EXPECT_EQ(one.at(0, 0), (gfx::Pixel{0, 50, 128, 128}));
  const std::optional<ns::Data> bytes = gfx::encodePNG(gfx::Image(one));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*gfx::decodePNG(*bytes)->bitmap(), one);
}

TEST(Png, UnreadableInputAndPixellessImagesGiveNothing) {
  EXPECT_FALSE(gfx::decodePNG(ns::Data{'n', 'o', 't', ' ', 'p', 'n', 'g'}));
  EXPECT_FALSE(gfx::readPNG(std::filesystem::path(::testing::TempDir()) / "missing.png"));
  EXPECT_FALSE(gfx::encodePNG(gfx::Image::withoutBitmap({4, 4})));
  EXPECT_FALSE(gfx::encodePNG(gfx::Image(gfx::Bitmap(0, 3))));
}

}  // namespace
