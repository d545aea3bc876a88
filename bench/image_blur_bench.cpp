// The image blur against OpenCV, in one run: three 39 x 39 box passes with
// extended edges (what a radius of 10 points at scale 2 needs), ours and
// cv::blur with replicated borders, on a tablet-sized and a phone-sized
// image; and our whole effect as the lock picker uses it. After the usual
// output it prints the medians (wall and CPU time) and the ratio ours / OpenCV.
// Both sides run on one thread.
//
//   build/<folder>/bench/image_blur_bench [--benchmark_repetitions=N]
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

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
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      b.at(x, y) = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()), 255};
    }
  }
  return b;
}

// OpenCV's view of our pixels (no copy): 8-bit, 4 channels, packed rows.
cv::Mat matOf(gfx::Bitmap& b) { return cv::Mat(b.height(), b.width(), CV_8UC4, b.bytes()); }

void oursBoxPasses(benchmark::State& state, Shape shape) {
  gfx::Bitmap first = photo(shape);
  gfx::Bitmap second(shape.width, shape.height);
  for (auto _ : state) {
    gfx::boxConvolve(first, second, kBox);
    gfx::boxConvolve(second, first, kBox);
    gfx::boxConvolve(first, second, kBox);
    benchmark::DoNotOptimize(second.bytes());
  }
}

void openCvBoxPasses(benchmark::State& state, Shape shape) {
  gfx::Bitmap firstPixels = photo(shape);
  gfx::Bitmap secondPixels(shape.width, shape.height);
  cv::Mat first = matOf(firstPixels);
  cv::Mat second = matOf(secondPixels);
  const cv::Size box(kBox, kBox);
  for (auto _ : state) {
    cv::blur(first, second, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::blur(second, first, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::blur(first, second, box, cv::Point(-1, -1), cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(second.data);
  }
}

void oursWholeEffect(benchmark::State& state, Shape shape) {
  gfx::setMainScreenScale(kScale);
  const gfx::Image image(photo(shape), kScale);
  for (auto _ : state) {
    std::optional<gfx::Image> tile =
        panel::applyBlurWithRadius(image, 10, kPickerTint, 1.0, std::nullopt);
    benchmark::DoNotOptimize(tile->bitmap());
  }
}

// Both implementations must compute the same thing for the timing to mean
// anything: counts the bytes where one pass differs.
void compareOnce(Shape shape) {
  gfx::Bitmap src = photo(shape);
  gfx::Bitmap ours(shape.width, shape.height);
  gfx::Bitmap theirs(shape.width, shape.height);
  gfx::boxConvolve(src, ours, kBox);
  cv::Mat theirsMat = matOf(theirs);
  cv::blur(matOf(src), theirsMat, cv::Size(kBox, kBox), cv::Point(-1, -1), cv::BORDER_REPLICATE);
  long differing = 0;
  int largest = 0;
  const long bytes = 4L * shape.width * shape.height;
  for (long i = 0; i < bytes; ++i) {
    const int difference = std::abs(ours.bytes()[i] - theirs.bytes()[i]);
    differing += difference != 0;
    largest = std::max(largest, difference);
  }
  std::printf("one %dx%d pass on %s: %ld of %ld bytes differ from OpenCV, by at most %d\n", kBox,
              kBox, shape.name().c_str(), differing, bytes, largest);
}

struct Median {
  double wallMs;
  double cpuMs;
};

// Keeps the median of every benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}  // no colour codes
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Median> medians;
};

}  // namespace

int main(int argc, char** argv) {
  cv::setNumThreads(1);  // ours is single-threaded: compare like with like
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (char* a : args) repetitionsGiven |= std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
  if (!repetitionsGiven) {
    args.push_back(repetitions.data());
    args.push_back(aggregatesOnly.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());

  for (const Shape& shape : kShapes) {
    benchmark::RegisterBenchmark(("box passes/ours/" + shape.name()).c_str(), oursBoxPasses, shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("box passes/opencv/" + shape.name()).c_str(), openCvBoxPasses,
                                 shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("whole effect/ours/" + shape.name()).c_str(), oursWholeEffect,
                                 shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  for (const Shape& shape : kShapes) compareOnce(shape);

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // Wall time is what a user waits; CPU time is steadier on a busy machine.
  std::printf("\nThree %dx%d box passes, medians in ms (wall / CPU):\n", kBox, kBox);
  std::printf("%-11s %17s %17s %17s\n", "image", "ours", "OpenCV", "ours / OpenCV");
  for (const Shape& shape : kShapes) {
    const auto ours = reporter.medians.find("box passes/ours/" + shape.name());
    const auto theirs = reporter.medians.find("box passes/opencv/" + shape.name());
    if (ours == reporter.medians.end() || theirs == reporter.medians.end()) continue;
    const Median& o = ours->second;
    const Median& t = theirs->second;
    std::printf("%-11s %8.2f /%7.2f %8.2f /%7.2f %8.2f /%7.2f\n", shape.name().c_str(), o.wallMs,
                o.cpuMs, t.wallMs, t.cpuMs, o.wallMs / t.wallMs, o.cpuMs / t.cpuMs);
  }
  for (const Shape& shape : kShapes) {
    const auto whole = reporter.medians.find("whole effect/ours/" + shape.name());
    if (whole == reporter.medians.end()) continue;
    std::printf("whole effect (radius 10, scale 2, picker tint, factor 1) on %s: %.2f / %.2f ms\n",
                shape.name().c_str(), whole->second.wallMs, whole->second.cpuMs);
  }
  return 0;
}
