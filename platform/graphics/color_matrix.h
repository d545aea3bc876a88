// An integer colour matrix applied to every pixel, channel by channel in the
// bitmap's memory order (blue, green, red, alpha):
//
//   dst[j] = round(sum over i of src[i] * matrix[4 * i + j], divided by divisor)
//
// clamped to 0..255. Row i is the source channel, column j the destination.
//
//   std::array<std::int16_t, 16> swapRedBlue = {0, 0, 256, 0,  0, 256, 0, 0,
//                                               256, 0, 0, 0,  0, 0, 0, 256};
//   gfx::multiplyColorMatrix(src, dst, swapRedBlue, 256);
#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics/bitmap.h"

namespace gfx {

// `dst` may be `src`; it is given the size of `src` if it has another. `divisor` > 0; halves
// round up.
void multiplyColorMatrix(const Bitmap& src, Bitmap& dst, const std::array<std::int16_t, 16>& matrix,
                         std::int32_t divisor);

}  // namespace gfx
