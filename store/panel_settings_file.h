// The settings panel's settings file operations, as class-level operations
// that its settings class inherits:
//
//   class VellgardProSettingsAppDelegate : public store::PanelSettingsFile { ... };
//   if (!VellgardProSettingsAppDelegate::writeDictToSave(ns::Dictionary{{"DelayLock", true}})) {
//     // tell the user the change was not saved
//   }
//
// The panel always uses the absolute path. A settings file that does not
// decrypt or unarchive reads as no data.
#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/value.h"

namespace store {

class PanelSettingsFile {
 public:
  // None when `key` is absent, whatever the flag. Otherwise the stored value
  // (none when missing, also when there is no file) or, with `isBool`,
  // always a boxed boolean of its reading.
  static ns::Value getObjectWithKey(std::optional<std::string_view> key, bool isBool);
  // Removes one key; does nothing when `key` is absent or the file holds no data.
  static bool removeObjectForMyKey(std::optional<std::string_view> key);
  // Merges the entries into the file (a new dictionary when it holds no
  // data); an empty dictionary rewrites the file. Absent `entries` do nothing.
  // Returns whether the file now holds them.
  static bool writeDictToSave(const std::optional<ns::Dictionary>& entries);
  static bool doesObjectExistInSettingsForKey(std::optional<std::string_view> key);
  // Merges {"TempUnlock": isUnlocking, "TempAppCheck": bundleIDs}; does
  // nothing when `bundleIDs` is absent.
  static bool writeTempLockApps(const std::optional<ns::Array>& bundleIDs, bool isUnlocking);

 protected:
  PanelSettingsFile() = default;
};

}  // namespace store
