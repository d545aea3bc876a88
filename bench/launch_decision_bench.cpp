// The decision whether a tapped home-screen icon needs a password: the icon
// hook on an application that is not locked, with 500 lock entries in the
// settings file, once with the file unchanged since the last launch and once
// with the file replaced (by another writer) before every launch; next to a
// plain read of the settings file, which a changed file needs. Prints each
// median with its range and the decisions' distance to their goals.
//
//   cmake --preset bench && cmake --build build/bench --target launch_decision_bench
//   build/bench/bench/launch_decision_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/rounds.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/run_loop.h"
#include "platform/springboard/sb_application.h"
#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/selectors.h"
#include "springboard/hooks.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/paths.h"
#include "store/settings_file.h"

namespace {

using Settings = VellgardProAppDelegate6;
namespace key = store::key;

constexpr int kLockEntries = 500;
constexpr int kPairs = 2001;

int launchesLetThrough = 0;
void launchGoesOn(objc::id, objc::SEL, objc::id, int) { ++launchesLetThrough; }

// A device with the module's settings in place and a tapped icon.
struct World {
  std::filesystem::path root;
  std::filesystem::path settingsHost;
  std::filesystem::path copies[2];  // the same settings, each its own file
  objc::Ref<SBApplicationIcon> icon;
  int nextCopy = 0;

  World() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-launch-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    ns::fs::setDeviceRoot(root);
    ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});

    ns::Array locks;
    for (int i = 0; i < kLockEntries; ++i) {
      char id[40];
      std::snprintf(id, sizeof id, "com.example.application%04d", i);
      locks.push_back(ns::Dictionary{{key::kBundleID, id}, {key::kPassword, "1234"}});
    }
    Settings::writeDictToSave(ns::Dictionary{
        {key::kUniversalPassword, "1234"}, {key::kIdentifiers, locks}, {key::kDelayLock, true}});
    Settings::toEnableVellgardPro(true);
    Settings::setupInitial();
    origLaunchIconHome = &launchGoesOn;

    settingsHost = *ns::fs::hostPath(store::settingsFilePath(store::SettingsPath::HomeRelative));
    for (int i = 0; i < 2; ++i) {
      copies[i] = settingsHost.string() + ".copy" + std::to_string(i);
      std::filesystem::copy_file(settingsHost, copies[i]);
    }
    icon = SBApplicationIcon::create(
        SBApplication::create("com.example.notlocked", "Not Locked").get());
  }
  ~World() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  // What another process's write does: a new file renamed over the old one.
  void replaceSettingsFile() {
    const std::filesystem::path next = settingsHost.string() + ".next";
    if (::link(copies[nextCopy].c_str(), next.c_str()) != 0 ||
        ::rename(next.c_str(), settingsHost.c_str()) != 0)
      std::abort();
    nextCopy = 1 - nextCopy;
  }
};

World& world() {
  static World w;
  return w;
}

void tapIcon() {
  const int before = launchesLetThrough;
  Vellgard_iconLaunch(nullptr, sel_launchIcon_fromLocation.name, world().icon.get(), 0);
  if (launchesLetThrough != before + 1) std::abort();  // the launch must go on
}

// A plain read's result, let go of after the timed part as a decision's
// replaced reading is: both sides time the read, neither the freeing.
std::optional<store::SettingsRead> plainReading;

// What follows each tap, outside the time a person waits: the run loop has
// its turn (and frees what the event left behind).
void afterTap() {
  ns::RunLoop::main().runPending();
  plainReading.reset();
}

void readPlainly(const store::SettingsFile& file) { plainReading.emplace(file.read()); }

void decisionFileUnchanged(benchmark::State& state) {
  tapIcon();  // warm
  for (auto _ : state) tapIcon();
}

void decisionFileChanged(benchmark::State& state) {
  tapIcon();
  for (auto _ : state) {
    state.PauseTiming();
    afterTap();
    world().replaceSettingsFile();
    state.ResumeTiming();
    tapIcon();
  }
}

// The same steps as with a changed file, with a plain read in place of the decision.
void settingsRead(benchmark::State& state) {
  const store::SettingsFile file(store::settingsFilePath(store::SettingsPath::HomeRelative));
  readPlainly(file);  // warm
  for (auto _ : state) {
    state.PauseTiming();
    afterTap();
    world().replaceSettingsFile();
    state.ResumeTiming();
    readPlainly(file);
  }
}

// The cost of `work` beyond a plain read, measured in pairs: the file replaced
// before each side, the sides taken in turns, each pair's difference kept. A
// read lasts milliseconds and its wall time on a shared machine varies by far
// more than the few microseconds sought, so these are the thread's CPU times.
template <typename Work>
bench::Summary beyondPlainRead(int pairs, Work work) {
  const store::SettingsFile file(store::settingsFilePath(store::SettingsPath::HomeRelative));
  auto timed = [](auto&& work) {
    afterTap();
    world().replaceSettingsFile();
    timespec start{}, end{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3;
  };
  auto read = [&] { readPlainly(file); };
  std::vector<double> differences;
  for (int i = 0; i < pairs; ++i) {
    double measured = 0;
    double plainRead = 0;
    if (i % 2 == 0) {
      measured = timed(work);
      plainRead = timed(read);
    } else {
      plainRead = timed(read);
      measured = timed(work);
    }
    differences.push_back(measured - plainRead);
  }
  return bench::summarize(std::move(differences));
}

}  // namespace

int main(int argc, char** argv) {
  bench::Rounds rounds(argc, argv, 21);
  world();
  benchmark::RegisterBenchmark("icon decision, file unchanged", decisionFileUnchanged)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("icon decision, file changed", decisionFileChanged)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("settings file read", settingsRead)->Unit(benchmark::kMicrosecond);
  rounds.run();

  const bench::Summary unchanged = rounds.summary("icon decision, file unchanged");
  const bench::Summary changed = rounds.summary("icon decision, file changed");
  const bench::Summary read = rounds.summary("settings file read");
  if (!unchanged.measured() || !changed.measured() || !read.measured()) return 0;
  const bench::Summary overhead = beyondPlainRead(kPairs, [] { tapIcon(); });
  const store::SettingsFile file(store::settingsFilePath(store::SettingsPath::HomeRelative));
  const bench::Summary resolution = beyondPlainRead(kPairs, [&] { readPlainly(file); });
  std::printf("\n%d lock entries, unlocked application:\n", kLockEntries);
  std::printf("  file unchanged: %.2f us [%.2f - %.2f] (goal 5 us)\n", unchanged.median,
              unchanged.min, unchanged.max);
  std::printf("  file changed:   %.0f us, settings read %.0f us\n", changed.median, read.median);
  std::printf("  file changed, beyond the read, %d pairs: %+.2f us (goal +5 us)\n", kPairs,
              overhead.median);
  std::printf("  (a plain read in its place, %d pairs: %+.2f us, the noise of that figure)\n",
              kPairs, resolution.median);
  return 0;
}
