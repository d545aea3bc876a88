// The encrypted settings file: a keyed archive of a string-keyed dictionary,
// encrypted with the passphrase (AES-256-CBC, key = SHA-256 of the
// passphrase, zero IV, PKCS#7), replaced whole on every write.
//
//   store::SettingsFile file(store::path::kSettingsFile);
//   store::SettingsRead now = file.read();
//   if (now.hasData()) use(now.settings);
//   bool saved = file.update([](const store::SettingsRead& current) {
//     ns::Dictionary next = current.hasData() ? current.settings : ns::Dictionary{};
//     next[store::key::kDelayLock] = true;
//     return std::optional<ns::Dictionary>(next);
//   });
//
// A file that exists but does not decrypt or unarchive reads as no data and
// never raises, whatever its bytes. Before a write replaces such a file it is
// kept beside it as "<file>.unreadable-<UTC time>" (an earlier copy is never
// overwritten). A write is read back before it replaces the file, and only
// replaces it when it reads back as the settings that were written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/value.h"
#include "store/passphrase.h"

namespace store {

enum class ReadStatus {
  Missing,        // no file
  NotReadable,    // the file could not be read
  NotDecrypted,   // the cipher refused it (wrong key, truncated, not encrypted)
  NotArchive,     // decrypted bytes that are not a keyed archive
  NotDictionary,  // a keyed archive whose root is not a dictionary
  Ok,
};

// A short text for people: "no file", "does not decrypt", ...
std::string_view describe(ReadStatus status);

// Settings files are small (1,000 locks take 96 KB); a larger one is not read.
inline constexpr std::size_t kMaxSettingsFileBytes = 4 << 20;

struct SettingsRead {
  ReadStatus status = ReadStatus::Missing;
  ns::Dictionary settings;  // the settings when status is Ok, else empty
  std::string detail;       // why not, when status is neither Ok nor Missing

  bool hasData() const { return status == ReadStatus::Ok; }
  // A file is there but gives no settings.
  bool unreadable() const { return status != ReadStatus::Ok && status != ReadStatus::Missing; }
};

// The bytes of a settings file holding `settings`; nullopt, with the reason
// in `error` when given, when a value cannot be archived (such as text that
// is not valid UTF-8).
std::optional<ns::Data> sealSettings(const ns::Dictionary& settings, std::string_view passphrase,
                                     std::string* error = nullptr);
// The settings held by a settings file's bytes.
SettingsRead openSettings(const ns::Data& fileBytes, std::string_view passphrase);

// What a write did beyond its result.
struct UpdateReport {
  std::string keptAs;  // device path an unreadable file was kept under, or empty
  std::string error;   // why a due write failed, or empty
};

class SettingsFile {
 public:
  // Returns the dictionary to write, or nullopt to leave the file as it is.
  // It may take the current settings out of `current`.
  using Change = std::function<std::optional<ns::Dictionary>(SettingsRead& current)>;

  explicit SettingsFile(std::string devicePath,
                        std::string passphrase = std::string(defaultPassphrase()));

  const std::string& devicePath() const { return devicePath_; }
  const std::string& passphrase() const { return passphrase_; }
  bool exists() const;
  SettingsRead read() const;

  // Reads, changes and writes the file while holding its lock between
  // processes, first removing the temporaries of writers that died. Returns
  // false when a write was due and failed; the previous file then stays in
  // place.
  bool update(const Change& change, UpdateReport* report = nullptr);

  // Deletes the file with everything the store keeps beside it: its lock
  // file, temporaries of writers that died and the kept unreadable copies.
  void removeWithTraces();

 private:
  std::string devicePath_;
  std::string passphrase_;
};

// The shared steps of the settings classes' operations (see
// module_settings_file.h and panel_settings_file.h for where they differ).

// The value of `key`, or none when the key, the file or its data is absent.
// With `isBool`, a boxed boolean of the value's boolean reading instead.
// Answered from memory while the file is unchanged (settings_cache.h).
ns::Value readSetting(const SettingsFile& file, std::optional<std::string_view> key, bool isBool);
// The same from a reading already made.
ns::Value settingIn(const SettingsRead& current, std::optional<std::string_view> key, bool isBool);
// Merges `entries` into the file, starting a new dictionary when it holds no data.
bool mergeSettings(SettingsFile& file, const ns::Dictionary& entries);
// Removes `key`; a file without data is left alone.
bool removeSetting(SettingsFile& file, std::string_view key);

}  // namespace store
