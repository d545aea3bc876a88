// Layout of one pass: the horizontal sums of each source row are computed once,
// into a ring of the last d + 1 rows; a vector of column sums (one per channel
// of a row) then slides down the bitmap, adding the row that enters the window
// and subtracting the one that leaves. Every step works along contiguous rows,
// so the vertical direction costs no strided access, and both loops are plain
// element-wise code that the compiler vectorises.
#include "platform/graphics/box_convolve.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The hot loops are compiled for several instruction sets and the best one is
// chosen when the library loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define VGP_SIMD_CLONES \
  __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define VGP_SIMD_CLONES
#endif
#define VGP_INLINE [[gnu::always_inline]] inline

namespace gfx {
namespace {

constexpr int kChannels = 4;

// Sums of the d = 2r + 1 horizontal neighbours of every pixel of one row,
// edges extended. `Sum` is the stored type (wide enough for 255 * d).
template <typename Sum>
VGP_INLINE void sumRow(const std::uint8_t* __restrict in, Sum* __restrict out, int width, int r) {
  const int last = width - 1;
  std::uint32_t s[kChannels];
  for (int c = 0; c < kChannels; ++c) s[c] = static_cast<std::uint32_t>(r + 1) * in[c];
  for (int k = 1; k <= r; ++k) {
    const std::uint8_t* p = in + kChannels * std::min(k, last);
    for (int c = 0; c < kChannels; ++c) s[c] += p[c];
  }
  // After emitting x the window moves on: pixel x + r + 1 enters, x - r leaves.
  // Only [middleBegin, middleEnd) needs no clamping.
  const int middleBegin = std::min(r, width);
  const int middleEnd = std::max(middleBegin, last - r);
  int x = 0;
  for (; x < middleBegin; ++x) {
    const std::uint8_t* add = in + kChannels * std::min(x + r + 1, last);
    const std::uint8_t* sub = in + kChannels * std::max(x - r, 0);
    for (int c = 0; c < kChannels; ++c) {
      out[kChannels * x + c] = static_cast<Sum>(s[c]);
      s[c] += static_cast<std::uint32_t>(add[c]) - sub[c];
    }
  }
  for (; x < middleEnd; ++x) {
    const std::uint8_t* add = in + kChannels * (x + r + 1);
    const std::uint8_t* sub = in + kChannels * (x - r);
    for (int c = 0; c < kChannels; ++c) {
      out[kChannels * x + c] = static_cast<Sum>(s[c]);
      s[c] += static_cast<std::uint32_t>(add[c]) - sub[c];
    }
  }
  for (; x < width; ++x) {
    const std::uint8_t* add = in + kChannels * last;
    const std::uint8_t* sub = in + kChannels * std::max(x - r, 0);
    for (int c = 0; c < kChannels; ++c) {
      out[kChannels * x + c] = static_cast<Sum>(s[c]);
      s[c] += static_cast<std::uint32_t>(add[c]) - sub[c];
    }
  }
}

// Writes one output row from the column sums, then slides the sums down one
// row. The mean of d * d values (d odd) is never exactly halfway, so
// (sum + d*d/2) / (d*d) truncated is the nearest integer; `Real` is precise
// enough for that (see the ranges of d below).
template <typename Sum, typename Col, typename Real>
VGP_INLINE void emitAndSlide(Col* __restrict col, const Sum* __restrict enter,
                             const Sum* __restrict leave, std::uint8_t* __restrict out, int n,
                             Real half, Real inverse) {
  for (int k = 0; k < n; ++k) {
    const Col sum = col[k];
    out[k] = static_cast<std::uint8_t>(
        static_cast<std::int32_t>((static_cast<Real>(sum) + half) * inverse));
    col[k] = sum + static_cast<Col>(enter[k]) - static_cast<Col>(leave[k]);
  }
}

template <typename Sum, typename Col>
VGP_INLINE void addRow(Col* __restrict col, const Sum* __restrict row, Col times, int n) {
  for (int k = 0; k < n; ++k) col[k] += times * static_cast<Col>(row[k]);
}

template <typename Sum, typename Col, typename Real>
VGP_INLINE void boxPass(const Bitmap& src, Bitmap& dst, int d) {
  const int width = src.width();
  const int height = src.height();
  const int r = d / 2;
  const std::size_t n = static_cast<std::size_t>(kChannels) * width;
  // Row `i` lives in slot i % slots. The window spans d rows and the entering
  // row is computed before the leaving one is used, so d + 1 slots suffice.
  const int slots = std::min(d + 1, height);
  std::vector<Sum> ring(slots * n);
  std::vector<Col> col(n, 0);
  Sum* const rows = ring.data();
  const std::uint8_t* const in = src.bytes();

  int summed = -1;  // the last source row whose sums are in the ring
  const int primed = std::min(r, height - 1);
  while (summed < primed) {
    ++summed;
    sumRow<Sum>(in + summed * n, rows + (summed % slots) * n, width, r);
  }
  addRow<Sum, Col>(col.data(), rows, static_cast<Col>(r + 1), static_cast<int>(n));
  for (int k = 1; k <= r; ++k) {
    addRow<Sum, Col>(col.data(), rows + (std::min(k, height - 1) % slots) * n, 1,
                     static_cast<int>(n));
  }

  const double area = static_cast<double>(d) * d;
  const Real half = static_cast<Real>(area / 2);
  const Real inverse = static_cast<Real>(1.0 / area);
  for (int y = 0; y < height; ++y) {
    const int entering = std::min(y + r + 1, height - 1);
    const int leaving = std::max(y - r, 0);
    while (summed < entering) {
      ++summed;
      sumRow<Sum>(in + summed * n, rows + (summed % slots) * n, width, r);
    }
    emitAndSlide<Sum, Col, Real>(col.data(), rows + (entering % slots) * n,
                                 rows + (leaving % slots) * n, dst.bytes() + y * n,
                                 static_cast<int>(n), half, inverse);
  }
}

// One instantiation per range of d, each as narrow as it can be:
// - row sums hold up to 255 * d: 16 bits up to d = 257;
// - column sums hold up to 255 * d * d: 32 signed bits up to d = 2901;
// - the mean is (sum + d*d/2) * (1 / (d*d)), at least 1 / (2 d*d) away from an
//   integer; single precision errs by at most 256 * 2^-23, below that gap up
//   to d = 127, and double precision far below it for every d up to 65535.
VGP_SIMD_CLONES void boxPassSmall(const Bitmap& src, Bitmap& dst, int d) {
  boxPass<std::uint16_t, std::int32_t, float>(src, dst, d);
}
VGP_SIMD_CLONES void boxPassMedium(const Bitmap& src, Bitmap& dst, int d) {
  boxPass<std::uint16_t, std::int32_t, double>(src, dst, d);
}
VGP_SIMD_CLONES void boxPassLarge(const Bitmap& src, Bitmap& dst, int d) {
  boxPass<std::uint32_t, std::int32_t, double>(src, dst, d);
}
void boxPassHuge(const Bitmap& src, Bitmap& dst, int d) {
  boxPass<std::uint32_t, std::int64_t, double>(src, dst, d);
}

}  // namespace

void boxConvolve(const Bitmap& src, Bitmap& dst, int size) {
  if (dst.width() != src.width() || dst.height() != src.height()) {
    dst = Bitmap(src.width(), src.height());
  }
  if (src.empty()) return;
  if (size < 1) {
    dst = src;
    return;
  }
  const int d = std::min(size | 1, kMaxBoxSize);
  if (d <= 127) return boxPassSmall(src, dst, d);
  if (d <= 257) return boxPassMedium(src, dst, d);
  if (d <= 2901) return boxPassLarge(src, dst, d);
  boxPassHuge(src, dst, d);
}

}  // namespace gfx
