#include "store/settings_file.h"

#include <fcntl.h>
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

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Gives the file at `host` a second name "<file>.unreadable-<stamp>[-n]" that
// no earlier copy holds; the original name stays until the write replaces it.
// Returns the chosen device path, or nullopt when no copy could be made.
std::optional<std::string> keepAside(const std::string& devicePath,
                                     const std::filesystem::path& host) {
  const std::string suffix = ".unreadable-" + utcStamp();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string tail = attempt == 1 ? suffix : suffix + "-" + std::to_string(attempt);
    const std::filesystem::path copy = host.string() + tail;
    if (::link(host.c_str(), copy.c_str()) == 0) return devicePath + tail;
    if (errno == EEXIST) continue;
    // No hard links here: copy the bytes into a new file of our own.
    const std::optional<ns::Data> bytes = ns::fs::readFile(devicePath);
    if (!bytes) return std::nullopt;
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written =
        ::write(fd, bytes->data(), bytes->size()) == static_cast<ssize_t>(bytes->size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (written) return devicePath + tail;
    std::error_code ignored;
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
  return "unknown";
}

std::optional<ns::Data> sealSettings(const ns::Dictionary& settings, std::string_view passphrase) {
  ns::Result archived = ns::archiveRootObject(ns::Value(settings));
  if (!archived.ok() || archived.value.data() == nullptr) return std::nullopt;
  return aes::encryptWithString(*archived.value.data(), passphrase);
}

SettingsRead openSettings(const ns::Data& fileBytes, std::string_view passphrase) {
  SettingsRead result;
  std::optional<ns::Data> plain;
  try {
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
  if (!exists()) return result;
  const std::optional<ns::Data> bytes = ns::fs::readFile(devicePath_);
  if (!bytes) {
    result.status = ReadStatus::NotReadable;
    return result;
  }
  return openSettings(*bytes, passphrase_);
}

bool SettingsFile::update(const Change& change, std::string* keptAs) {
  if (keptAs != nullptr) keptAs->clear();
  FileLock lock(devicePath_);
  const SettingsRead current = read();
  const std::optional<ns::Dictionary> next = change(current);
  if (!next) return true;

  const std::optional<ns::Data> sealed = sealSettings(*next, passphrase_);
  if (!sealed) return false;
  if (current.unreadable()) {
    const std::optional<std::filesystem::path> host = ns::fs::hostPath(devicePath_);
    const std::optional<std::string> kept = host ? keepAside(devicePath_, *host) : std::nullopt;
    if (!kept) return false;  // never replace a file that could not be kept
    if (keptAs != nullptr) *keptAs = *kept;
  }
  return ns::fs::writeAtomically(devicePath_, *sealed, 0600);
}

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
  if (!key) return settingIn(SettingsRead{}, key, isBool);
  return settingIn(*readCached(file), key, isBool);
}

bool mergeSettings(SettingsFile& file, const ns::Dictionary& entries) {
  return file.update([&](const SettingsRead& current) {
    ns::Dictionary next = current.settings;  // empty when the file holds no data
    for (const auto& [key, value] : entries) next.insert_or_assign(key, value);
    return std::optional<ns::Dictionary>(std::move(next));
  });
}

bool removeSetting(SettingsFile& file, std::string_view key) {
  return file.update([&](const SettingsRead& current) -> std::optional<ns::Dictionary> {
    if (!current.hasData()) return std::nullopt;
    ns::Dictionary next = current.settings;
    const auto found = next.find(key);
    if (found != next.end()) next.erase(found);
    return next;
  });
}

}  // namespace store
