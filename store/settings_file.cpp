/*
 * Reads, writes and removes the encrypted settings file. A read checks existence, loads at most
 * kMaxSettingsFileBytes, then openSettings decrypts with the passphrase, unarchives the keyed
 * archive and requires a dictionary root, recording in SettingsRead which step failed. update is
 * the one write path: under the FileLock it reads the current contents, lets the caller's Change
 * compute the next dictionary, seals it, proves it opens back to the same dictionary, keeps an
 * unreadable original aside under a new name and only then replaces the file. mergeSettings and
 * removeSetting are Change callbacks on update; readSetting and settingIn answer lookups from the
 * cached reading.
 */
#include "store/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "store/cipher.h"
#include "store/data_aes.h"
#include "store/file_lock.h"
#include "store/settings_cache.h"

namespace store {
namespace {

constexpr char kKeptSuffix[] = ".unreadable-";

std::string tooLarge() {
  // Shifting by 20 gives the limit in whole MiB, rounded down.
  return "larger than " + std::to_string(kMaxSettingsFileBytes >> 20) + " MiB";
}

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  // The stamp has sixteen characters, so it fits the 32-byte buffer with its terminator.
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Gives the file at `host` a second name "<file>.unreadable-<stamp>[-n]" that
// no earlier copy holds; the original name stays until the write replaces it.
// Returns the chosen device path, or nullopt when no copy could be made.
std::optional<std::string> keepAside(const std::string& devicePath,
                                     const std::filesystem::path& host) {
  const std::string suffix = kKeptSuffix + utcStamp();
  // Up to 999 names are tried: the bare stamp first, then "-2", "-3" and so on, so copies kept
  // within the same second do not collide.
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string tail = attempt == 1 ? suffix : suffix + "-" + std::to_string(attempt);
    const std::filesystem::path copy = host.string() + tail;
    // A hard link shares the original's inode, so the bytes outlive the rename that later replaces
    // the original name, without being copied.
    if (::link(host.c_str(), copy.c_str()) == 0) {
      ::chmod(copy.c_str(), 0600);  // the original's mode too: it is replaced next
      return devicePath + tail;
    }
    // That name already holds an earlier copy: try the next suffix.
    if (errno == EEXIST) continue;
    // No hard links here: copy the bytes into a new file of our own.
    const std::optional<ns::Data> bytes = ns::fs::readFile(devicePath);
    if (!bytes) return std::nullopt;
    // O_EXCL makes creation fail rather than overwrite an existing copy, and a taken name moves on
    // to the next suffix.
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    // A short write counts as failure; fsync makes the copy durable before the original is
    // replaced.
    const bool written =
        ::write(fd, bytes->data(), bytes->size()) == static_cast<ssize_t>(bytes->size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (written) return devicePath + tail;
    std::error_code ignored;
    // A partial copy is deleted so it is not left carrying a kept file's name.
    std::filesystem::remove(copy, ignored);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string_view describe(ReadStatus status) {
  switch (status) {
    case ReadStatus::Missing:
      return "no file";
    case ReadStatus::NotReadable:
      return "cannot be read";
    case ReadStatus::NotDecrypted:
      return "does not decrypt";
    case ReadStatus::NotArchive:
      return "decrypts but is not a keyed archive";
    case ReadStatus::NotDictionary:
      return "keyed archive whose root is not a dictionary";
    case ReadStatus::Ok:
      return "ok";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown";
}

std::optional<ns::Data> sealSettings(const ns::Dictionary& settings, std::string_view passphrase,
                                     std::string* error) {
  const ns::Result archived = ns::archiveRootObject(ns::Value(settings));
  if (!archived.ok()) {
    if (error != nullptr) *error = archived.error;
    return std::nullopt;
  }
  // Encryption failures raise CipherException out of this function; only archiving failures fill
  // `error`.
  return aes::encryptWithString(*archived.value.data(), passphrase);
}

SettingsRead openSettings(const ns::Data& fileBytes, std::string_view passphrase) {
  SettingsRead result;
  // The size guard also covers bytes that did not come through read(), such as the sealed bytes
  // update checks.
  if (fileBytes.size() > kMaxSettingsFileBytes) {
    result.status = ReadStatus::NotReadable;
    result.detail = tooLarge();
    return result;
  }
  std::optional<ns::Data> plain;
  try {
    // Decryption can either raise or give no data; both become NotDecrypted, told apart by the
    // detail.
    plain = aes::decryptWithString(fileBytes, passphrase);
  } catch (const CipherException& e) {
    result.status = ReadStatus::NotDecrypted;
    result.detail = e.name() + " " + e.reason();
    return result;
  }
  if (!plain) {
    result.status = ReadStatus::NotDecrypted;
    result.detail = "the cipher gave no data";
    return result;
  }
  ns::Result root = ns::unarchiveRootObject(*plain);
  if (!root.ok()) {
    result.status = ReadStatus::NotArchive;
    result.detail = root.error;
    return result;
  }
  // Null when the root is not a dictionary; otherwise it is moved out of the result rather than
  // copied.
  ns::Dictionary* settings = root.value.mutableDictionary();
  if (settings == nullptr) {
    result.status = ReadStatus::NotDictionary;
    return result;
  }
  result.status = ReadStatus::Ok;
  result.settings = std::move(*settings);
  return result;
}

SettingsFile::SettingsFile(std::string devicePath, std::string passphrase)
    : devicePath_(std::move(devicePath)), passphrase_(std::move(passphrase)) {}

bool SettingsFile::exists() const { return ns::fs::fileExists(devicePath_); }

SettingsRead SettingsFile::read() const {
  SettingsRead result;
  // A missing file returns the default reading, whose settings are empty.
  if (!exists()) return result;
  // The same cap as openSettings, so an oversized file is refused before it is loaded.
  const std::optional<ns::Data> bytes = ns::fs::readFile(devicePath_, kMaxSettingsFileBytes);
  if (!bytes) {
    result.status = ReadStatus::NotReadable;
    result.detail = "not a regular file, not readable, or " + tooLarge();
    return result;
  }
  return openSettings(*bytes, passphrase_);
}

bool SettingsFile::update(const Change& change, UpdateReport* report) {
  UpdateReport unused;
  UpdateReport& out = report != nullptr ? *report : unused;
  // Reset so a caller reusing one report never sees an earlier error or keptAs.
  out = {};
  // Held until return, including every early return below.
  FileLock lock(devicePath_);
  ns::fs::removeStaleTemporaries(devicePath_);
  SettingsRead current = read();
  // Recorded before the change runs: a file that exists but did not open must be kept aside before
  // it is overwritten.
  const bool unreadable = current.unreadable();
  const std::optional<ns::Dictionary> next = change(current);
  // No next dictionary means nothing to write; this counts as success and leaves the file
  // untouched.
  if (!next) return true;

  const std::optional<ns::Data> sealed = sealSettings(*next, passphrase_, &out.error);
  if (!sealed) return false;
  // The sealed bytes must open with the same passphrase back to exactly `next`, so bytes that
  // would read as no data are never written.
  const SettingsRead check = openSettings(*sealed, passphrase_);
  if (!check.hasData() || check.settings != *next) {
    out.error = "the settings did not read back as written" +
                (check.detail.empty() ? std::string() : ": " + check.detail);
    return false;
  }
  if (unreadable) {
    const std::optional<std::filesystem::path> host = ns::fs::hostPath(devicePath_);
    // No host path counts as a failed copy.
    const std::optional<std::string> kept = host ? keepAside(devicePath_, *host) : std::nullopt;
    if (!kept) {  // never replace a file that could not be kept
      out.error = "the unreadable file could not be kept aside";
      return false;
    }
    out.keptAs = *kept;
  }
  // Reached only after the check and any keep-aside succeeded; the write replaces the file by
  // rename, which gives the cache a new identity.
  if (!ns::fs::writeAtomically(devicePath_, *sealed, 0600)) {
    out.error = "the file could not be written";
    return false;
  }
  return true;
}

void SettingsFile::removeWithTraces() {
  const std::optional<std::filesystem::path> host = ns::fs::hostPath(devicePath_);
  if (!host) return;
  FileLock lock(devicePath_);
  ns::fs::removeStaleTemporaries(devicePath_);
  ns::fs::removeItem(devicePath_);
  // Kept copies are recognised by the "<name>.unreadable-" prefix keepAside gives them.
  const std::string keptPrefix = host->filename().string() + kKeptSuffix;
  std::error_code ec;
  // A folder that cannot be listed sets ec and yields no entries; failed removals of single copies
  // are ignored.
  for (const auto& entry : std::filesystem::directory_iterator(host->parent_path(), ec)) {
    if (entry.path().filename().string().starts_with(keptPrefix)) {
      std::filesystem::remove(entry.path(), ec);
    }
  }
  // Last, while still held: a writer that waits for it now takes a lock
  // nobody else can see, which the reset that ends every process allows.
  ns::fs::removeItem(FileLock::lockPath(devicePath_));
}

// With isBool the result is always a boxed boolean, also for a missing key, whose reading is that
// of an empty Value.
ns::Value settingIn(const SettingsRead& current, std::optional<std::string_view> key, bool isBool) {
  ns::Value value;
  if (key) {
    const auto found = current.settings.find(*key);
    if (found != current.settings.end()) value = found->second;
  }
  if (!isBool) return value;
  return ns::Value(value.boolValue());
}

ns::Value readSetting(const SettingsFile& file, std::optional<std::string_view> key, bool isBool) {
  // An absent key never touches the file; settingIn on an empty reading gives none, or with isBool
  // a boxed boolean.
  if (!key) return settingIn(SettingsRead{}, key, isBool);
  return settingIn(*readCached(file), key, isBool);
}

bool mergeSettings(SettingsFile& file, const ns::Dictionary& entries) {
  return file.update([&](SettingsRead& current) {
    ns::Dictionary next = std::move(current.settings);  // empty when the file holds no data
    // Entries overwrite stored values of the same key; other stored keys stay.
    for (const auto& [key, value] : entries) next.insert_or_assign(key, value);
    return std::optional<ns::Dictionary>(std::move(next));
  });
}

bool removeSetting(SettingsFile& file, std::string_view key) {
  return file.update([&](SettingsRead& current) -> std::optional<ns::Dictionary> {
    // Without data there is nothing to remove, so an unreadable file is neither rewritten nor kept
    // aside.
    if (!current.hasData()) return std::nullopt;
    ns::Dictionary next = std::move(current.settings);
    const auto found = next.find(key);
    // A key that is not present still rewrites the file with the unchanged dictionary.
    if (found != next.end()) next.erase(found);
    return next;
  });
}

}  // namespace store
