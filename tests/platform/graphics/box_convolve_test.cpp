#include "platform/graphics/box_convolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

gfx::Bitmap randomBitmap(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  gfx::Bitmap b(width, height);
  for (int i = 0; i < width * height * 4; ++i) b.bytes()[i] = static_cast<std::uint8_t>(random());
  return b;
}

// The definition, one pixel at a time: the mean of the d x d neighbours with
// coordinates clamped into the bitmap, rounded to nearest.
gfx::Bitmap referenceBox(const gfx::Bitmap& src, int d) {
  const int r = d / 2;
  const std::uint64_t area = static_cast<std::uint64_t>(d) * d;
  gfx::Bitmap out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      std::uint64_t sum[4] = {};
      for (int dy = -r; dy <= r; ++dy) {
        const int sy = std::clamp(y + dy, 0, src.height() - 1);
        for (int dx = -r; dx <= r; ++dx) {
          const int sx = std::clamp(x + dx, 0, src.width() - 1);
          const std::uint8_t* p = src.bytes() + (sy * src.width() + sx) * 4;
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      std::uint8_t* q = out.bytes() + (y * src.width() + x) * 4;
      for (int c = 0; c < 4; ++c)
        q[c] = static_cast<std::uint8_t>((2 * sum[c] + area) / (2 * area));
    }
  }
  return out;
}

struct Case {
  int width;
  int height;
  int d;
};

// Sizes cover: the identity box, boxes wider and taller than the bitmap (every
// sum clamped at both ends), one-pixel rows and columns, each range of d with
// its own arithmetic (single precision, double, wide column sums, 64-bit
// prefix sums), rows longer than one chunk of the row loop, and bitmaps large
// enough to be cut into bands computed on several threads.
constexpr Case kCases[] = {
    {1, 1, 3},    {7, 5, 1},    {7, 5, 3},    {16, 9, 5},     {5, 17, 39},    {40, 1, 9},
    {1, 40, 9},   {33, 21, 15}, {64, 48, 39}, {9, 11, 127},   {12, 10, 129},  {6, 7, 259},
    {3, 2, 2903}, {2, 3, 4105}, {600, 3, 41}, {256, 257, 15}, {300, 230, 21},
};

TEST(BoxConvolve, MatchesTheDefinitionByteForByte) {
  unsigned seed = 1;
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " d=" << c.d);
    const gfx::Bitmap src = randomBitmap(c.width, c.height, seed++);
    gfx::Bitmap dst(c.width, c.height);
    gfx::boxConvolve(src, dst, c.d);
    EXPECT_EQ(dst, referenceBox(src, c.d));
  }
}

TEST(BoxConvolve, FullChannelsStayFullAtTheLargestSumsOfEachRange) {
  for (int d : {127, 257, 2901, 4001, 4103, 4105}) {
    SCOPED_TRACE(d);
    gfx::Bitmap src(3, 2);
    std::fill(src.bytes(), src.bytes() + 3 * 2 * 4, 255);
    gfx::Bitmap dst;
    gfx::boxConvolve(src, dst, d);
    EXPECT_EQ(dst, src);
  }
}

TEST(BoxConvolve, EvenSizesAreMadeOddAndSizesBelowOneCopy) {
  const gfx::Bitmap src = randomBitmap(20, 13, 7);
  gfx::Bitmap even, odd, none;
  gfx::boxConvolve(src, even, 38);
  gfx::boxConvolve(src, odd, 39);
  EXPECT_EQ(even, odd);
  EXPECT_NE(odd, src);
  gfx::boxConvolve(src, none, 0);
  EXPECT_EQ(none, src);
}

TEST(BoxConvolve, EmptyBitmapsGiveEmptyResults) {
  gfx::Bitmap dst(4, 4);
  gfx::boxConvolve(gfx::Bitmap(0, 5), dst, 3);
  EXPECT_EQ(dst.width(), 0);
  EXPECT_EQ(dst.height(), 5);
}

}  // namespace
