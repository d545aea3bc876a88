// A d x d box filter over a bitmap, edges extended: each destination channel
// is the mean of the d x d source pixels centred on it, pixels outside the
// bitmap taking the value of the nearest edge pixel, rounded to nearest (with
// d odd the mean is never exactly halfway).
//
//   gfx::Bitmap blurred(photo.width(), photo.height());
//   gfx::boxConvolve(photo, blurred, 39);
//
// The cost per pixel does not depend on d: column sums slide down the bitmap
// one row at a time, and sums along a row come from prefix sums. Large
// bitmaps are cut into bands of rows, each computed on a thread of its own.
#pragma once

#include "platform/graphics/bitmap.h"

namespace gfx {

// The largest box; larger sizes are clamped to it (a box that size is far
// wider than any screen, so the edge pixels already dominate it).
inline constexpr int kMaxBoxSize = 65535;

// `dst` is another bitmap, given the size of `src` if it has another. An even
// `size` is made odd by adding 1; sizes below 1 copy `src`.
void boxConvolve(const Bitmap& src, Bitmap& dst, int size);

}  // namespace gfx
