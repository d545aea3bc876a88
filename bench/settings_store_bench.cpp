// Full read and merge-write of a settings file whose lock list holds 1,000
// entries, next to peers doing the same work: OpenSSL's raw AES-256-CBC and
// libplist's binary parser (the limits below the store's format layers), and
// Python's plistlib with the openssl command line (a whole other
// implementation). Prints each time per operation and the ratios.
//
//   cmake --preset bench && cmake --build build/bench && build/bench/bench/settings_store_bench

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <plist/plist.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/property_list.h"
#include "store/cipher.h"
#include "store/data_aes.h"
#include "store/module_settings_file.h"
#include "store/passphrase.h"
#include "store/paths.h"
#include "store/settings_file.h"

namespace {

constexpr int kLockEntries = 1000;

ns::Dictionary sampleSettings() {
  ns::Array locks;
  for (int i = 0; i < kLockEntries; ++i) {
    char id[40];
    std::snprintf(id, sizeof id, "com.example.application%04d", i);
    locks.push_back(ns::Dictionary{{"BundleID", id}, {"Password", "1234"}, {"IsFolder", false}});
  }
  return ns::Dictionary{
      {"UniversalPassword", "1234"},
      {"SafetyWord", "harbour"},
      {"ShowNumbers", true},
      {"Identifiers", locks},
      {"CustomPasswords", ns::Array{"1234"}},
      {"HiddenApplications", ns::Array{}},
      {"FastLock", true},
      {"LockWiggle", false},
      {"LockAppDelete", false},
      {"LockAllFolder", false},
      {"LaunchButton", false},
      {"NoEnterButton", true},
      {"DelayLock", false},
      {"HideNotifs", false},
      {"ShowDefaultAppSliderImage", true},
      {"EnableOnPhone", false},
      {"LockSelf", true},
      {"BioScanner", false},
      {"FirstOpened", "iPad"},
      {"Version", "1.0"},
      {"iOS6", "8.4"},
  };
}

struct Fixture {
  std::filesystem::path root;
  std::filesystem::path settingsHost;
  ns::Data fileBytes;     // the encrypted settings file
  ns::Data archiveBytes;  // its plaintext: the keyed archive
  ns::Data key;           // SHA-256 of the passphrase

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    ns::fs::setDeviceRoot(root);
    ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
    const std::string_view passphrase = store::defaultPassphrase();
    key = store::sha256(ns::Data(passphrase.begin(), passphrase.end()));
    archiveBytes = *ns::archiveRootObject(ns::Value(sampleSettings())).value.data();
    fileBytes = *store::sealSettings(sampleSettings(), passphrase);
    settingsHost = *ns::fs::hostPath(store::path::kSettingsFile);
    reset();
  }
  ~Fixture() { std::filesystem::remove_all(root); }
  void reset() const {
    if (!ns::fs::writeAtomically(store::path::kSettingsFile, fileBytes, 0600)) std::abort();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// One AES-256-CBC pass with PKCS#7 padding and a zero IV, straight through EVP.
ns::Data rawAes(const ns::Data& in, const ns::Data& key, bool encrypt) {
  static const unsigned char iv[16] = {};
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  ns::Data out(in.size() + 16);
  int n = 0, tail = 0;
  EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0);
  EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size()));
  EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail);
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

std::size_t parseWithLibplist(const ns::Data& archive) {
  plist_t root = nullptr;
  plist_from_bin(reinterpret_cast<const char*>(archive.data()),
                 static_cast<std::uint32_t>(archive.size()), &root);
  const std::size_t items = root ? plist_dict_get_size(root) : 0;
  plist_free(root);
  return items;
}

void writeFileAtomically(const std::filesystem::path& target, const ns::Data& bytes) {
  const std::string temporary = target.string() + ".peer-tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(fd) != 0) {
    std::abort();
  }
  ::close(fd);
  std::filesystem::rename(temporary, target);
}

void BM_StoreFullRead(benchmark::State& state) {
  Fixture& f = fixture();
  f.reset();
  for (auto _ : state) {
    auto settings = store::ModuleSettingsFile::readWholeSettings();
    if (!settings || settings->size() != 21) state.SkipWithError("the settings did not read");
    benchmark::DoNotOptimize(settings);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.fileBytes.size()));
}

void BM_StoreMergeWrite(benchmark::State& state) {
  Fixture& f = fixture();
  f.reset();
  bool flag = false;
  for (auto _ : state) {
    flag = !flag;
    if (!store::ModuleSettingsFile::writeDictToSave(
            ns::Dictionary{{"DontShowPasswordDelayBool", flag}})) {
      state.SkipWithError("the write failed");
    }
  }
}

// The same merge without the file: decrypt, unarchive, merge, archive, encrypt.
void BM_StoreMergeInMemory(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string_view passphrase = store::defaultPassphrase();
  bool flag = false;
  for (auto _ : state) {
    flag = !flag;
    store::SettingsRead read = store::openSettings(f.fileBytes, passphrase);
    read.settings.insert_or_assign("DontShowPasswordDelayBool", flag);
    benchmark::DoNotOptimize(store::sealSettings(read.settings, passphrase));
  }
}

// The keyed-archive layer alone, to show where a full read spends its time.
void BM_StoreUnarchiveOnly(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(ns::unarchiveRootObject(f.archiveBytes));
}

void BM_StoreArchiveOnly(benchmark::State& state) {
  const ns::Value settings(sampleSettings());
  for (auto _ : state) benchmark::DoNotOptimize(ns::archiveRootObject(settings));
}

void BM_PeerRawAesDecrypt(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(rawAes(f.fileBytes, f.key, false));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.fileBytes.size()));
}

void BM_PeerRawAesAndLibplistRead(benchmark::State& state) {
  Fixture& f = fixture();
  f.reset();
  for (auto _ : state) {
    const auto bytes = ns::fs::readFile(store::path::kSettingsFile);
    benchmark::DoNotOptimize(parseWithLibplist(rawAes(*bytes, f.key, false)));
  }
}

// The least a merge-write can cost: read, decrypt, parse, encrypt the same
// bytes again and replace the file with fsync, with no keyed-archive work.
void BM_PeerRawAesAndLibplistWrite(benchmark::State& state) {
  Fixture& f = fixture();
  f.reset();
  for (auto _ : state) {
    const auto bytes = ns::fs::readFile(store::path::kSettingsFile);
    const ns::Data plain = rawAes(*bytes, f.key, false);
    benchmark::DoNotOptimize(parseWithLibplist(plain));
    writeFileAtomically(f.settingsHost, rawAes(plain, f.key, true));
  }
}

BENCHMARK(BM_StoreFullRead)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_StoreMergeWrite)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_StoreMergeInMemory)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_StoreUnarchiveOnly)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_StoreArchiveOnly)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_PeerRawAesDecrypt)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_PeerRawAesAndLibplistRead)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_PeerRawAesAndLibplistWrite)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

struct Timing {
  double wall = 0;  // microseconds per operation
  double cpu = 0;   // 0 when only wall time is known
};

// Keeps each benchmark's time per operation under its bare name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      timings[name.substr(0, name.find('/'))] = {run.GetAdjustedRealTime(),
                                                 run.GetAdjustedCPUTime()};
    }
  }
  std::map<std::string, Timing> timings;
};

// The Python peer's wall time per operation, or nothing when it cannot run.
std::optional<Timing> pythonPeer(const char* mode, int iterations) {
  if (::access("/usr/bin/python3", X_OK) != 0 ||
      std::system("command -v openssl > /dev/null 2>&1") != 0) {
    return std::nullopt;
  }
  Fixture& f = fixture();
  f.reset();
  const std::string command = std::string("/usr/bin/python3 '") + VGP_PEER_SCRIPT + "' " + mode +
                              " '" + f.settingsHost.string() + "' '" +
                              std::string(store::defaultPassphrase()) + "' " +
                              std::to_string(iterations);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  double seconds = -1;
  const bool read = std::fscanf(pipe, "%lf", &seconds) == 1;
  if (::pclose(pipe) != 0 || !read) return std::nullopt;
  return Timing{seconds * 1e6, 0};
}

void printRow(const char* what, const std::optional<Timing>& t, const Timing& store) {
  if (!t || t->wall <= 0) {
    std::printf("  %-44s   (not measured)\n", what);
    return;
  }
  std::printf("  %-44s %11.1f %11s   %7.2f", what, t->wall,
              t->cpu > 0 ? std::to_string(static_cast<long>(t->cpu)).c_str() : "-",
              store.wall / t->wall);
  if (t->cpu > 0 && store.cpu > 0) std::printf(" %7.2f", store.cpu / t->cpu);
  std::printf("\n");
}

std::optional<Timing> found(const std::map<std::string, Timing>& timings, const char* name) {
  const auto it = timings.find(name);
  if (it == timings.end()) return std::nullopt;
  return it->second;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const auto& t = reporter.timings;
  const Timing read = found(t, "BM_StoreFullRead").value_or(Timing{});
  const Timing write = found(t, "BM_StoreMergeWrite").value_or(Timing{});
  std::printf("\nSettings file with %d lock entries, %zu bytes encrypted.\n", kLockEntries,
              fixture().fileBytes.size());
  std::printf("  %-44s %11s %11s   %s\n", "", "wall us/op", "cpu us/op", "store/peer (wall, cpu)");
  std::printf("Full read (decrypt + unarchive)\n");
  printRow("store", read, read);
  printRow("peer: raw AES-256-CBC decrypt (limit)", found(t, "BM_PeerRawAesDecrypt"), read);
  printRow("peer: raw AES + libplist parse (limit)", found(t, "BM_PeerRawAesAndLibplistRead"),
           read);
  printRow("peer: Python plistlib + openssl command", pythonPeer("read", 10), read);
  std::printf("Merge-write of one key (whole file replaced)\n");
  printRow("store", write, write);
  printRow("peer: raw AES + libplist + fsync (limit)", found(t, "BM_PeerRawAesAndLibplistWrite"),
           write);
  printRow("peer: Python plistlib + openssl command", pythonPeer("write", 10), write);
  benchmark::Shutdown();
  return 0;
}
