// The settings file operations of the two modules, as class-level operations
// that each module's settings class inherits:
//
//   class VellgardProAppDelegate6 : public store::SpringBoardSettingsFile { ... };
//   bool grace = VellgardProAppDelegate6::getObjectWithKey(
//       store::key::kDontShowPasswordDelayBool, true).boolValue();
//   VellgardProAppDelegate6::writeDictToSave(ns::Dictionary{{store::key::kIconCaches, "420"}});
//
// Paths: the existence test and the full reload use the home-relative path
// when the home is exactly "/var/mobile" and the absolute one otherwise; every
// other operation uses the home-relative path. A settings file that does not
// decrypt or unarchive reads as no data. Reads are answered from memory while
// the file is unchanged (settings_cache.h). Writes return whether they
// succeeded (true when there was nothing to write).
#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/value.h"
#include "store/paths.h"

namespace store {

class ModuleSettingsFile {
 public:
  // None when `key` is absent and `isBool` is false, or when the settings
  // file does not exist (even with `isBool`). Otherwise the stored value
  // (none when missing) or, with `isBool`, a boxed boolean of its reading.
  static ns::Value getObjectWithKey(std::optional<std::string_view> key, bool isBool);
  // Removes one key; does nothing when `key` is absent or the file holds no data.
  static bool removeObjectForMyKey(std::optional<std::string_view> key);
  // Merges the entries into the file (a new dictionary when it holds no
  // data). Absent or empty `entries` leave the file untouched.
  static bool writeDictToSave(const std::optional<ns::Dictionary>& entries);
  static bool doesVGPPlistFileExist();
  // The enable marker exists: locking is on.
  static bool isVellgardProEnabled();

  // The whole settings dictionary, decrypted once, for the module caches;
  // nullopt when the file is missing or holds no data. The lock-list and
  // full reloads use the default path choice; the hidden-list reload passes
  // SettingsPath::HomeRelative.
  static std::optional<ns::Dictionary> readWholeSettings(
      SettingsPath form = SettingsPath::HomeWhenMobile);

 protected:
  ModuleSettingsFile() = default;
};

// The SpringBoard module's operations.
class SpringBoardSettingsFile : public ModuleSettingsFile {
 public:
  // true creates the enable marker (empty, owner-only); false removes it,
  // where a missing marker is no error.
  static bool toEnableVellgardPro(bool enable);

 protected:
  SpringBoardSettingsFile() = default;
};

// The Photos and Camera module's operations on the temporary kill file.
class PhotosCameraSettingsFile : public ModuleSettingsFile {
 public:
  // Replaces the kill file with {"KillApplicationBundleID": bundleID};
  // does nothing when `bundleID` is absent.
  static bool writeTempDeleteAppID(std::optional<std::string_view> bundleID);
  // The kill file's identifier, deleting the file; none when there is none.
  static ns::Value getToDeleteAppIDAndDelete();

 protected:
  PhotosCameraSettingsFile() = default;
};

}  // namespace store
