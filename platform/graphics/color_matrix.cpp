/*
 * Multiplies each pixel's channels by a 4x4 integer matrix, then divides with rounding and clamps.
 * Each pixel is read into c before its outputs are written, so dst may be src.
 */
#include "platform/graphics/color_matrix.h"

#include <algorithm>

namespace gfx {

void multiplyColorMatrix(const Bitmap& src, Bitmap& dst, const std::array<std::int16_t, 16>& matrix,
                         std::int32_t divisor) {
  if (dst.width() != src.width() || dst.height() != src.height()) {
    dst = Bitmap(src.width(), src.height());
  }
  // Adding half the divisor before truncating division rounds non-negative sums to nearest, halves
  // up.
  const std::int32_t half = divisor / 2;
  std::int32_t m[16];
  std::copy(matrix.begin(), matrix.end(), m);
  const std::uint8_t* in = src.bytes();
  std::uint8_t* out = dst.bytes();
  const std::size_t count = static_cast<std::size_t>(src.width()) * src.height();
  for (std::size_t p = 0; p < count; ++p, in += 4, out += 4) {
    const std::int32_t c[4] = {in[0], in[1], in[2], in[3]};
    for (int j = 0; j < 4; ++j) {
      const std::int32_t sum = c[0] * m[j] + c[1] * m[4 + j] + c[2] * m[8 + j] + c[3] * m[12 + j];
      // Negative sums clamp to 0 whichever way they round.
      out[j] = static_cast<std::uint8_t>(std::clamp((sum + half) / divisor, 0, 255));
    }
  }
}

}  // namespace gfx
