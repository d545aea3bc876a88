// Layout of one pass: the rows are cut into bands, one per core, each band
// computed on its own thread. Down a band, a vector of column sums (the d
// source rows around the output row, one sum per channel of a row) slides one
// row at a time, adding the row that enters the window and subtracting the one
// that leaves. Along each row, the sums of d neighbouring column sums come
// from prefix sums: the sum over [x - r, x + r] is prefix[x + r + 1] -
// prefix[x - r]. Only the prefix itself is a running sum (one vector add per
// pixel); everything else is element-wise code the compiler vectorises. The
// row is worked through in chunks (prefix, outputs, next row's column sums),
// so what a chunk touches stays in the first-level cache.
#include "platform/graphics/box_convolve.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>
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
constexpr int kChunkPixels = 256;
// Smaller bitmaps are not worth a thread: starting one costs tens of microseconds.
constexpr long kMinPixelsForThreads = 1L << 16;
constexpr int kMinBandRows = 32;

// The buffers one band works in: column sums and the prefix sums of a row
// extended by r pixels at each end.
template <typename Col, typename Sum>
struct BandBuffers {
  BandBuffers(int width, int r)
      : col(static_cast<std::size_t>(kChannels) * width),
        prefix(static_cast<std::size_t>(kChannels) * (width + 2 * r + 1)) {}
  std::vector<Col> col;
  std::vector<Sum> prefix;
};

template <typename Col>
VGP_INLINE void addRow(Col* __restrict col, const std::uint8_t* __restrict row, Col times, int n) {
  for (int k = 0; k < n; ++k) col[k] += static_cast<Col>(times * row[k]);
}

template <typename Col>
VGP_INLINE void slideColumns(Col* __restrict col, const std::uint8_t* __restrict enter,
                             const std::uint8_t* __restrict leave, int n) {
  for (int k = 0; k < n; ++k) col[k] += static_cast<Col>(enter[k]) - static_cast<Col>(leave[k]);
}

// The mean of d * d values (d odd) is never exactly halfway, so
// (sum + d*d/2) / (d*d) truncated is the nearest integer; `Real` is precise
// enough for that (see the ranges of d below).
template <typename Sum, typename Real>
VGP_INLINE void emitMeans(const Sum* __restrict high, const Sum* __restrict low,
                          std::uint8_t* __restrict out, int n, Real half, Real inverse) {
  for (int k = 0; k < n; ++k) {
    const Sum sum = high[k] - low[k];  // exact even where the prefix sums wrapped
    // Single precision only serves sums below 2^31, which convert fastest as signed.
    Real value;
    if constexpr (sizeof(Real) == 4) {
      value = static_cast<Real>(static_cast<std::int32_t>(sum));
    } else {
      value = static_cast<Real>(sum);
    }
    out[k] = static_cast<std::uint8_t>(static_cast<std::int32_t>((value + half) * inverse));
  }
}

// One output row from the column sums; when `enter` is given, the column
// sums then slide on to the next row.
template <typename Col, typename Sum, typename Real>
VGP_INLINE void emitRow(Col* __restrict col, Sum* __restrict prefix, std::uint8_t* __restrict out,
                        int width, int r, Real half, Real inverse, const std::uint8_t* enter,
                        const std::uint8_t* leave) {
  using PixelSum [[gnu::vector_size(kChannels * sizeof(Sum))]] = Sum;
  // Two pixels' column sums in one vector, widened in one instruction.
  using PairCol [[gnu::vector_size(2 * kChannels * sizeof(Col))]] = Col;
  using PairSum [[gnu::vector_size(2 * kChannels * sizeof(Sum))]] = Sum;
  const int d = 2 * r + 1;

  // prefix[i] is the sum over pixels -r .. i - r - 1, edges extended, for i in
  // [0, width + 2r]; unsigned sums may wrap, their differences stay exact.
  PixelSum leftEdge, rightEdge;  // read before the column sums slide on
  for (int c = 0; c < kChannels; ++c) {
    leftEdge[c] = col[c];
    rightEdge[c] = col[kChannels * (width - 1) + c];
  }
  PixelSum s{};
  for (int i = 0; i < r; ++i) {
    std::memcpy(prefix + kChannels * i, &s, sizeof s);
    s += leftEdge;
  }
  std::memcpy(prefix + kChannels * r, &s, sizeof s);
  Sum* const inside = prefix + kChannels * (r + 1);  // from pixel 0 on

  int emitted = 0;
  for (int x0 = 0; x0 < width; x0 += kChunkPixels) {
    const int x1 = std::min(x0 + kChunkPixels, width);
    int x = x0;
    for (; x + 2 <= x1; x += 2) {
      PairCol pair;
      std::memcpy(&pair, col + kChannels * x, sizeof pair);
      const PairSum wide = __builtin_convertvector(pair, PairSum);
      PixelSum left, right;
      std::memcpy(&left, &wide, sizeof left);
      std::memcpy(&right, reinterpret_cast<const char*>(&wide) + sizeof left, sizeof right);
      s += left;
      std::memcpy(inside + kChannels * x, &s, sizeof s);
      s += right;
      std::memcpy(inside + kChannels * (x + 1), &s, sizeof s);
    }
    for (; x < x1; ++x) {
      for (int c = 0; c < kChannels; ++c) s[c] += col[kChannels * x + c];
      std::memcpy(inside + kChannels * x, &s, sizeof s);
    }
    // The prefix now reaches index x1 + r: outputs below x1 - r have both ends.
    const int ready = std::max(emitted, x1 - r);
    emitMeans(prefix + kChannels * (emitted + d), prefix + kChannels * emitted,
              out + kChannels * emitted, kChannels * (ready - emitted), half, inverse);
    emitted = ready;
    if (enter) {  // this chunk's column sums are done with for this row
      const int k = kChannels * x0;
      slideColumns(col + k, enter + k, leave + k, kChannels * (x1 - x0));
    }
  }
  for (int i = 0; i < r; ++i) {
    s += rightEdge;
    std::memcpy(inside + kChannels * (width + i), &s, sizeof s);
  }
  emitMeans(prefix + kChannels * (emitted + d), prefix + kChannels * emitted,
            out + kChannels * emitted, kChannels * (width - emitted), half, inverse);
}

// Output rows [yBegin, yEnd) of one pass.
template <typename Col, typename Sum, typename Real>
VGP_INLINE void boxRows(const Bitmap& src, Bitmap& dst, int d, int yBegin, int yEnd,
                        BandBuffers<Col, Sum>& buffers) {
  const int width = src.width();
  const int height = src.height();
  const int r = d / 2;
  const int n = kChannels * width;
  const std::uint8_t* const in = src.bytes();
  auto row = [&](int y) { return in + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * n; };
  Col* const col = buffers.col.data();
  // The window of the first row, rows beyond an edge counted as that edge row.
  std::fill(buffers.col.begin(), buffers.col.end(), Col{0});
  const int top = yBegin - r;
  const int bottom = yBegin + r;
  if (height == 1) {
    addRow(col, row(0), static_cast<Col>(d), n);
  } else {
    addRow(col, row(0), static_cast<Col>(std::max(1 - top, 0)), n);
    for (int y = std::max(top, 1); y <= std::min(bottom, height - 2); ++y)
      addRow(col, row(y), Col{1}, n);
    addRow(col, row(height - 1), static_cast<Col>(std::max(bottom - height + 2, 0)), n);
  }

  const double area = static_cast<double>(d) * d;
  const Real half = static_cast<Real>(area / 2);
  const Real inverse = static_cast<Real>(1.0 / area);
  for (int y = yBegin; y < yEnd; ++y) {
    const bool more = y + 1 < yEnd;
    emitRow<Col, Sum, Real>(col, buffers.prefix.data(),
                            dst.bytes() + static_cast<std::size_t>(y) * n, width, r, half, inverse,
                            more ? row(y + r + 1) : nullptr, more ? row(y - r) : nullptr);
  }
}

// Runs `rows(yBegin, yEnd, buffers)` for bands of rows covering the bitmap,
// all but the first on threads of their own.
template <typename Buffers, typename Rows>
void inBands(const Bitmap& src, int r, Rows rows) {
  static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int height = src.height();
  const bool large = static_cast<long>(src.width()) * height >= kMinPixelsForThreads;
  const int bands = large ? std::clamp(height / kMinBandRows, 1, cores) : 1;
  // Everything is allocated before a thread starts: nothing may throw while one runs.
  std::vector<Buffers> buffers;
  buffers.reserve(bands);
  for (int b = 0; b < bands; ++b) buffers.emplace_back(src.width(), r);
  std::vector<std::thread> helpers;
  helpers.reserve(bands - 1);
  auto begin = [&](int b) { return static_cast<int>(static_cast<long>(height) * b / bands); };
  for (int b = 1; b < bands; ++b) {
    try {
      helpers.emplace_back(rows, begin(b), begin(b + 1), std::ref(buffers[b]));
    } catch (const std::system_error&) {  // no thread to be had: do it here
      rows(begin(b), begin(b + 1), buffers[b]);
    }
  }
  rows(0, begin(1), buffers[0]);
  for (std::thread& helper : helpers) helper.join();
}

template <typename Buffers>
using RowsFunction = void (*)(const Bitmap&, Bitmap&, int d, int yBegin, int yEnd, Buffers&);

template <typename Buffers>
void boxPass(const Bitmap& src, Bitmap& dst, int d, RowsFunction<Buffers> rows) {
  inBands<Buffers>(src, d / 2, [&](int yBegin, int yEnd, Buffers& buffers) {
    rows(src, dst, d, yBegin, yEnd, buffers);
  });
}

// One instantiation per range of d, each as narrow as it can be:
// - column sums hold up to 255 * d: 16 bits up to d = 257;
// - prefix differences hold up to 255 * d*d: 32 bits up to d = 4103;
// - the mean is (sum + d*d/2) * (1 / (d*d)), at least 1 / (2 d*d) away from an
//   integer; single precision errs by at most 256 * 2^-23, below that gap up
//   to d = 127, and double precision far below it for every d up to 65535.
using SmallBuffers = BandBuffers<std::uint16_t, std::uint32_t>;
using LargeBuffers = BandBuffers<std::uint32_t, std::uint32_t>;
using HugeBuffers = BandBuffers<std::uint32_t, std::uint64_t>;
VGP_SIMD_CLONES void smallRows(const Bitmap& src, Bitmap& dst, int d, int y0, int y1,
                               SmallBuffers& b) {
  boxRows<std::uint16_t, std::uint32_t, float>(src, dst, d, y0, y1, b);
}
VGP_SIMD_CLONES void mediumRows(const Bitmap& src, Bitmap& dst, int d, int y0, int y1,
                                SmallBuffers& b) {
  boxRows<std::uint16_t, std::uint32_t, double>(src, dst, d, y0, y1, b);
}
VGP_SIMD_CLONES void largeRows(const Bitmap& src, Bitmap& dst, int d, int y0, int y1,
                               LargeBuffers& b) {
  boxRows<std::uint32_t, std::uint32_t, double>(src, dst, d, y0, y1, b);
}
void hugeRows(const Bitmap& src, Bitmap& dst, int d, int y0, int y1, HugeBuffers& b) {
  boxRows<std::uint32_t, std::uint64_t, double>(src, dst, d, y0, y1, b);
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
  if (d <= 127) return boxPass<SmallBuffers>(src, dst, d, smallRows);
  if (d <= 257) return boxPass<SmallBuffers>(src, dst, d, mediumRows);
  if (d <= 4103) return boxPass<LargeBuffers>(src, dst, d, largeRows);
  boxPass<HugeBuffers>(src, dst, d, hugeRows);
}

}  // namespace gfx
