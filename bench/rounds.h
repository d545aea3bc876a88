// Fair side-by-side timing with Google Benchmark: every benchmark runs in
// several rounds, the rounds of all benchmarks interleaved in random order in
// one process (so a busy moment on the machine hits both sides alike), and
// each benchmark is summed up as the median of its rounds with their range.
//
//   int main(int argc, char** argv) {
//     bench::Rounds rounds(argc, argv, 15);   // 15 rounds unless flags say otherwise
//     benchmark::RegisterBenchmark("send", sendBench);
//     rounds.run();
//     const bench::Summary& send = rounds.summary("send");   // median, min, max
//   }
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Summary {
  double median = 0;  // per iteration, in the benchmark's unit
  double min = 0;
  double max = 0;
  bool measured() const { return median != 0; }
};

// The median and range of some measurements.
inline Summary summarize(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  return {median, times.front(), times.back()};
}

class Rounds {
 public:
  Rounds(int argc, char** argv, int rounds) : args_(argv, argv + argc) {
    bool given = false;
    for (const char* a : args_) given |= std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) {
      repetitions_ = "--benchmark_repetitions=" + std::to_string(rounds);
      args_.push_back(repetitions_.data());
    }
    args_.push_back(interleaving_.data());
    int count = static_cast<int>(args_.size());
    benchmark::Initialize(&count, args_.data());
  }

  // Runs the registered benchmarks and prints one line per benchmark: the
  // median wall time of its rounds and their range.
  void run() {
    benchmark::RunSpecifiedBenchmarks(&reporter_);
    std::printf("\n%-44s %12s   %s\n", "benchmark (rounds interleaved)", "median", "range");
    for (const auto& [name, times] : reporter_.wall) {
      const Summary s = summary(name);
      std::printf("%-44s %12.3f   %.3f - %.3f %s\n", name.c_str(), s.median, s.min, s.max,
                  reporter_.unit[name].c_str());
    }
    benchmark::Shutdown();
  }

  // The wall time of `name` over its rounds; nothing measured when it did not run.
  Summary summary(const std::string& name) const {
    const auto it = reporter_.wall.find(name);
    return it == reporter_.wall.end() ? Summary{} : summarize(it->second);
  }

 private:
  // Keeps every round's time and prints nothing per round.
  class Collector : public benchmark::BenchmarkReporter {
   public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        const std::string& name = run.run_name.function_name;
        wall[name].push_back(run.GetAdjustedRealTime());
        unit[name] = benchmark::GetTimeUnitString(run.time_unit);
      }
    }
    std::map<std::string, std::vector<double>> wall;
    std::map<std::string, std::string> unit;
  };

  std::vector<char*> args_;
  std::string repetitions_;
  std::string interleaving_ = "--benchmark_enable_random_interleaving=true";
  Collector reporter_;
};

}  // namespace bench
