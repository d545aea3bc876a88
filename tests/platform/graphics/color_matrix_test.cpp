/*
 * Checks multiplyColorMatrix against a table of matrices. Each destination channel is the sum of
 * the source channels weighed by one matrix column, divided by the divisor, rounded half up and
 * clamped to 0..255. The result is checked both when written into a second bitmap and when written
 * back into the source.
 */
#include "platform/graphics/color_matrix.h"

#include <gtest/gtest.h>

namespace {

using Matrix = std::array<std::int16_t, 16>;

struct Case {
  const char* name;
  Matrix matrix;
  std::int32_t divisor;
  gfx::Pixel in;
  gfx::Pixel expected;
};

// In "clamped both ways" the first channel becomes 100 * -512 / 256 = -200, clamped to 0, and the
// second 200 * 512 / 256 = 400, clamped to 255; in "other divisor" each colour channel is (30 + 60
// + 90) / 3 = 60.
const Case kCases[] = {
    {"identity",
     {256, 0, 0, 0, 0, 256, 0, 0, 0, 0, 256, 0, 0, 0, 0, 256},
     256,
     {10, 20, 30, 40},
     {10, 20, 30, 40}},
    // Row = source channel, column = destination: blue goes to red, red to blue.
    {"swap blue and red",
     {0, 0, 256, 0, 0, 256, 0, 0, 256, 0, 0, 0, 0, 0, 0, 256},
     256,
     {10, 20, 30, 40},
     {30, 20, 10, 40}},
    // 3 * 128 / 256 = 1.5 rounds up; 1 * 128 / 256 = 0.5 rounds up.
    {"halves round up",
     {128, 0, 0, 0, 0, 128, 0, 0, 0, 0, 128, 0, 0, 0, 0, 256},
     256,
     {3, 1, 0, 9},
     {2, 1, 0, 9}},
    {"clamped both ways",
     {-512, 0, 0, 0, 0, 512, 0, 0, 0, 0, 256, 0, 0, 0, 0, 256},
     256,
     {100, 200, 7, 255},
     {0, 255, 7, 255}},
    {"other divisor",
     {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 3},
     3,
     {30, 60, 90, 200},
     {60, 60, 60, 200}},
};

TEST(ColorMatrix, WeighsSourceChannelsIntoDestinationChannels) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    gfx::Bitmap src(2, 1);
    src.at(0, 0) = c.in;
    src.at(1, 0) = c.in;
    gfx::Bitmap dst;
    gfx::multiplyColorMatrix(src, dst, c.matrix, c.divisor);
    EXPECT_EQ(dst.at(0, 0), c.expected);
    EXPECT_EQ(dst.at(1, 0), c.expected);
    gfx::multiplyColorMatrix(src, src, c.matrix, c.divisor);  // in place
    EXPECT_EQ(src.at(1, 0), c.expected);
  }
}

}  // namespace
