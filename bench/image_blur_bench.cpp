// The image blur against OpenCV, in one run: three 39 x 39 box passes with
// extended edges (what a radius of 10 points at scale 2 needs), ours and
// cv::blur with replicated borders, on a tablet-sized and a phone-sized image
// with random values in every channel, alpha included; and our whole effect as
// the lock picker uses it. First it checks that the three passes give the same
// bytes on both sides; then rounds of all benchmarks run interleaved, and it
// prints the medians of the wall time with their range and the ratio ours /
// OpenCV. Ours cuts each pass into bands, one thread per core; OpenCV may use
// its own threads as it likes (its box filter uses one).
//
//   build/<folder>/bench/image_blur_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <random>
#include <string>

#include "bench/rounds.h"
#include "panel/toolkit/image_effects.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/box_convolve.h"
#include "platform/graphics/screen.h"

namespace {

constexpr int kBox = 39;        // radius 10 at scale 2
constexpr double kScale = 2.0;  // a Retina screen
const gfx::Color kPickerTint = gfx::Color::rgb(0.169, 0.361, 0.825, 0.3);

struct Shape {
  int width;
  int height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const Shape kShapes[] = {{2048, 1536}, {640, 1136}};

gfx::Bitmap photo(Shape shape) {
  std::mt19937 random(42);
  gfx::Bitmap b(shape.width, shape.height);
  const long bytes = 4L * shape.width * shape.height;
  for (long i = 0; i < bytes; ++i) b.bytes()[i] = static_cast<std::uint8_t>(random());
  return b;
}

// OpenCV's view of our pixels (no copy): 8-bit, 4 channels, packed rows.
cv::Mat matOf(gfx::Bitmap& b) { return cv::Mat(b.height(), b.width(), CV_8UC4, b.bytes()); }

void oursThreePasses(gfx::Bitmap& first, gfx::Bitmap& second) {
  gfx::boxConvolve(first, second, kBox);
  gfx::boxConvolve(second, first, kBox);
  gfx::boxConvolve(first, second, kBox);
}

void openCvThreePasses(gfx::Bitmap& firstPixels, gfx::Bitmap& secondPixels) {
  cv::Mat first = matOf(firstPixels);
  cv::Mat second = matOf(secondPixels);
  const cv::Size box(kBox, kBox);
  cv::blur(first, second, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
  cv::blur(second, first, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
  cv::blur(first, second, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
}

void boxPasses(benchmark::State& state, Shape shape,
               void (*threePasses)(gfx::Bitmap&, gfx::Bitmap&)) {
  gfx::Bitmap first = photo(shape);
  gfx::Bitmap second(shape.width, shape.height);
  threePasses(first, second);  // warm: pages touched, code loaded
  for (auto _ : state) {
    threePasses(first, second);
    benchmark::DoNotOptimize(second.bytes());
  }
}

void oursWholeEffect(benchmark::State& state, Shape shape) {
  gfx::setMainScreenScale(kScale);
  const gfx::Image image(photo(shape), kScale);
  panel::applyBlurWithRadius(image, 10, kPickerTint, 1.0, std::nullopt);  // warm
  for (auto _ : state) {
    std::optional<gfx::Image> tile =
        panel::applyBlurWithRadius(image, 10, kPickerTint, 1.0, std::nullopt);
    benchmark::DoNotOptimize(tile->bitmap());
  }
}

// Both implementations must compute the same thing for the timing to mean
// anything: the bytes after three passes, ours against OpenCV's.
bool sameBytes(Shape shape) {
  gfx::Bitmap ours = photo(shape);
  gfx::Bitmap theirs = ours;
  gfx::Bitmap oursSecond(shape.width, shape.height);
  gfx::Bitmap theirsSecond(shape.width, shape.height);
  oursThreePasses(ours, oursSecond);
  openCvThreePasses(theirs, theirsSecond);
  const long bytes = 4L * shape.width * shape.height;
  long differing = 0;
  for (long i = 0; i < bytes; ++i) differing += oursSecond.bytes()[i] != theirsSecond.bytes()[i];
  std::printf("three %dx%d passes on %s: %ld of %ld bytes differ from OpenCV\n", kBox, kBox,
              shape.name().c_str(), differing, bytes);
  return differing == 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool identical = true;
  for (const Shape& shape : kShapes) identical &= sameBytes(shape);
  bench::Rounds rounds(argc, argv, 11);
  for (const Shape& shape : kShapes) {
    benchmark::RegisterBenchmark(("box passes/ours/" + shape.name()).c_str(), boxPasses, shape,
                                 oursThreePasses)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("box passes/opencv/" + shape.name()).c_str(), boxPasses, shape,
                                 openCvThreePasses)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("whole effect/ours/" + shape.name()).c_str(), oursWholeEffect,
                                 shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  rounds.run();

  std::printf("\nThree %dx%d box passes, wall time in ms, median [range] of the rounds:\n", kBox,
              kBox);
  std::printf("%-11s %22s %22s %14s\n", "image", "ours", "OpenCV", "ours / OpenCV");
  for (const Shape& shape : kShapes) {
    const bench::Summary o = rounds.summary("box passes/ours/" + shape.name());
    const bench::Summary t = rounds.summary("box passes/opencv/" + shape.name());
    if (!o.measured() || !t.measured()) continue;
    std::printf("%-11s %7.2f [%5.2f-%6.2f] %7.2f [%5.2f-%6.2f] %14.2f\n", shape.name().c_str(),
                o.median, o.min, o.max, t.median, t.min, t.max, o.median / t.median);
  }
  if (!identical) std::printf("OUTPUT DIFFERS FROM OPENCV: the times above compare nothing\n");
  return identical ? 0 : 1;
}
