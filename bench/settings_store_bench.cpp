// The settings store against the least the same work can cost, side by side
// in one run, on a settings file whose lock list holds 1,000 entries:
//
//   full read    the store's read (decrypt + unarchive into the settings)
//                vs. raw AES-256-CBC and libplist's own parse and free of the
//                same archive; both in memory, and both from the file.
//                Goal: at most 1.0x.
//   merge-write  the store's merge-write of one key (lock, read, merge,
//                archive, encrypt, read back, replace the file)
//                vs. a minimal write of the same settings: archive, raw AES,
//                write a temporary, fsync it, rename, fsync the folder.
//                Goal: at most 1.5x.
//
// Rounds alternate between the two sides (and which goes first), so both
// see the same machine; each side prints the median time per operation over
// the rounds, with the fastest and slowest round.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/settings_store_bench [ROUNDS]

#include <fcntl.h>
#include <openssl/evp.h>
#include <plist/plist.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/property_list.h"
#include "store/cipher.h"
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

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "settings_store_bench: %s\n", what);
    std::exit(1);
  }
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

// libplist's own parse and free of the archive: the tree it builds and
// nothing more.
std::size_t libplistParseAndFree(const ns::Data& archive) {
  plist_t root = nullptr;
  plist_from_bin(reinterpret_cast<const char*>(archive.data()),
                 static_cast<std::uint32_t>(archive.size()), &root);
  const std::size_t items = root ? plist_dict_get_size(root) : 0;
  plist_free(root);
  return items;
}

// Archive, encrypt, write a temporary beside the file, fsync it, rename it
// over the file, fsync the folder: an atomic replace and nothing else.
void minimalWrite(const ns::Dictionary& settings, const ns::Data& key,
                  const std::filesystem::path& target) {
  const ns::Data sealed =
      rawAes(*ns::archiveRootObject(ns::Value(settings)).value.data(), key, true);
  const std::string temporary = target.string() + ".peer-tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  check(
      fd >= 0 && ::write(fd, sealed.data(), sealed.size()) == static_cast<ssize_t>(sealed.size()) &&
          ::fsync(fd) == 0 && ::close(fd) == 0 && ::rename(temporary.c_str(), target.c_str()) == 0,
      "the minimal write failed");
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  check(folder >= 0 && ::fsync(folder) == 0 && ::close(folder) == 0, "the folder fsync failed");
}

struct Device {
  std::filesystem::path root;
  std::filesystem::path settingsHost;
  ns::Data fileBytes;  // the encrypted settings file
  ns::Data key;        // SHA-256 of the passphrase

  Device() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-bench-XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    root = pattern;
    ns::fs::setDeviceRoot(root);
    ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
    const std::string_view passphrase = store::defaultPassphrase();
    key = store::sha256(ns::Data(passphrase.begin(), passphrase.end()));
    fileBytes = *store::sealSettings(sampleSettings(), passphrase);
    settingsHost = *ns::fs::hostPath(store::path::kSettingsFile);
    check(ns::fs::writeAtomically(store::path::kSettingsFile, fileBytes, 0600), "no settings file");
  }
  ~Device() { std::filesystem::remove_all(root); }
};

struct Times {
  std::vector<double> wall, cpu;  // microseconds per operation, one per round
};

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void timeRound(const std::function<void()>& operation, int operations, Times& times) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = processCpuSeconds();
  for (int i = 0; i < operations; ++i) operation();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  times.wall.push_back(wall * 1e6 / operations);
  times.cpu.push_back((processCpuSeconds() - cpuStart) * 1e6 / operations);
}

// Warms both sides up, then runs `rounds` alternating rounds.
std::pair<Times, Times> sideBySide(const std::function<void()>& store,
                                   const std::function<void()>& peer, int rounds, int operations) {
  store();
  peer();
  Times storeTimes, peerTimes;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      timeRound(store, operations, storeTimes);
      timeRound(peer, operations, peerTimes);
    } else {
      timeRound(peer, operations, peerTimes);
      timeRound(store, operations, storeTimes);
    }
  }
  return {storeTimes, peerTimes};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void printSide(const char* name, const Times& t) {
  std::printf("  %-58s %9.1f us  [%.1f .. %.1f]  cpu %9.1f us\n", name, median(t.wall),
              *std::min_element(t.wall.begin(), t.wall.end()),
              *std::max_element(t.wall.begin(), t.wall.end()), median(t.cpu));
}

double printPair(const char* title, const char* storeName, const char* peerName,
                 const std::pair<Times, Times>& times, double goal) {
  std::printf("%s\n", title);
  printSide(storeName, times.first);
  printSide(peerName, times.second);
  const double ratio = median(times.first.wall) / median(times.second.wall);
  std::printf("  store / peer: %.2fx (cpu %.2fx), goal at most %.1fx: %s\n\n", ratio,
              median(times.first.cpu) / median(times.second.cpu), goal,
              ratio <= goal ? "met" : "NOT MET");
  return ratio;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  Device device;
  const std::string_view passphrase = store::defaultPassphrase();
  std::printf("Settings file with %d lock entries: %zu bytes encrypted; %d rounds per pair.\n\n",
              kLockEntries, device.fileBytes.size(), rounds);

  const ns::Data& file = device.fileBytes;
  const auto inMemory = sideBySide(
      [&] {
        const store::SettingsRead read = store::openSettings(file, passphrase);
        check(read.hasData() && read.settings.size() == 21, "the settings did not read");
      },
      [&] {
        check(libplistParseAndFree(rawAes(file, device.key, false)) == 4, "no libplist parse");
      },
      rounds, 40);
  const double readRatio =
      printPair("Full read in memory (decrypt + unarchive)", "store: openSettings",
                "peer: raw AES + libplist parse and free", inMemory, 1.0);

  const auto fromFile = sideBySide(
      [&] {
        const auto settings = store::ModuleSettingsFile::readWholeSettings();
        check(settings && settings->size() == 21, "the settings did not read");
      },
      [&] {
        const auto bytes = ns::fs::readFile(store::path::kSettingsFile);
        check(bytes && libplistParseAndFree(rawAes(*bytes, device.key, false)) == 4,
              "no libplist parse");
      },
      rounds, 40);
  const double fileReadRatio =
      printPair("Full read of the file", "store: ModuleSettingsFile::readWholeSettings",
                "peer: read the file + raw AES + libplist parse and free", fromFile, 1.0);

  bool storeFlag = false;
  ns::Dictionary peerSettings = sampleSettings();
  bool peerFlag = false;
  const auto writes = sideBySide(
      [&] {
        storeFlag = !storeFlag;
        check(store::ModuleSettingsFile::writeDictToSave(
                  ns::Dictionary{{"DontShowPasswordDelayBool", storeFlag}}),
              "the merge-write failed");
      },
      [&] {
        peerFlag = !peerFlag;
        peerSettings.insert_or_assign("DontShowPasswordDelayBool", peerFlag);
        minimalWrite(peerSettings, device.key, device.settingsHost.parent_path() / "peer.plist");
      },
      rounds, 8);
  const double writeRatio =
      printPair("Merge-write of one key (the whole file replaced)",
                "store: ModuleSettingsFile::writeDictToSave",
                "peer: archive + raw AES + temporary, fsync, rename, fsync folder", writes, 1.5);

  std::printf(
      "Ratios: full read %.2fx in memory, %.2fx from the file (goal <= 1.0); "
      "merge-write %.2fx (goal <= 1.5)\n",
      readRatio, fileReadRatio, writeRatio);
  return 0;
}
