/*
 * Implements the module-side settings operations as static calls that build a SettingsFile for the
 * home-relative path and hand it to the shared read, merge and remove helpers of settings_file.h.
 * Reads go through readCached, so repeated lookups reuse one decryption while the file is
 * unchanged, and writes take the file lock inside SettingsFile::update. The enable marker and the
 * temporary kill file are plain files handled directly. The kill file is written as an XML
 * property list under its own FileLock and deleted by the reader that consumes it.
 */
#include "store/module_settings_file.h"

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "store/enable_marker.h"
#include "store/file_lock.h"
#include "store/keys.h"
#include "store/settings_cache.h"
#include "store/settings_file.h"

namespace store {
namespace {

SettingsFile homeRelativeFile() {
  return SettingsFile(settingsFilePath(SettingsPath::HomeRelative));
}

}  // namespace

ns::Value ModuleSettingsFile::getObjectWithKey(std::optional<std::string_view> key, bool isBool) {
  if (!key && !isBool) return ns::Value();
  const SettingsFile file = homeRelativeFile();
  // When the two paths differ (home other than "/var/mobile"), the existence test looks at the
  // absolute file while the read uses the home-relative one, so each is asked separately.
  if (file.devicePath() != settingsFilePath(SettingsPath::HomeWhenMobile)) {
    if (!doesVGPPlistFileExist()) return ns::Value();
    return readSetting(file, key, isBool);
  }
  // The existence test and the read name one file (always so in /var/mobile):
  // one look at it answers both.
  const std::shared_ptr<const SettingsRead> current = readCached(file);
  // Only Missing fails the existence test; other failed readings go on to settingIn with empty
  // settings, as readSetting gives in the branch above.
  if (current->status == ReadStatus::Missing) return ns::Value();
  return settingIn(*current, key, isBool);
}

bool ModuleSettingsFile::removeObjectForMyKey(std::optional<std::string_view> key) {
  if (!key) return true;
  SettingsFile file = homeRelativeFile();
  return removeSetting(file, *key);
}

bool ModuleSettingsFile::writeDictToSave(const std::optional<ns::Dictionary>& entries) {
  // Unlike the panel's version, an empty dictionary returns before any lock is taken, so it never
  // rewrites the file.
  if (!entries || entries->empty()) return true;
  SettingsFile file = homeRelativeFile();
  return mergeSettings(file, *entries);
}

bool ModuleSettingsFile::doesVGPPlistFileExist() {
  return ns::fs::fileExists(settingsFilePath(SettingsPath::HomeWhenMobile));
}

bool ModuleSettingsFile::isVellgardProEnabled() { return ns::fs::fileExists(path::kEnableMarker); }

std::optional<ns::Dictionary> ModuleSettingsFile::readWholeSettings(SettingsPath form) {
  const std::shared_ptr<const SettingsRead> current =
      readCached(SettingsFile(settingsFilePath(form)));
  if (!current->hasData()) return std::nullopt;
  return current->settings;
}

bool SpringBoardSettingsFile::toEnableVellgardPro(bool enable) {
  if (enable) return createEnableMarker();
  // The removal's result is ignored, so disabling reports success even when the marker was already
  // gone.
  ns::fs::removeItem(path::kEnableMarker);
  return true;
}

bool PhotosCameraSettingsFile::writeTempDeleteAppID(std::optional<std::string_view> bundleID) {
  if (!bundleID) return true;
  ns::Result plist = ns::serializePropertyList(
      ns::Value(ns::Dictionary{{key::kKillApplicationBundleID, std::string(*bundleID)}}),
      ns::PlistFormat::Xml);
  // A failed or empty serialization returns false before the lock is taken or the file touched.
  if (!plist.ok() || plist.value.data() == nullptr) return false;
  FileLock lock(path::kTempKillFile);
  ns::fs::removeStaleTemporaries(path::kTempKillFile);
  return ns::fs::writeAtomically(path::kTempKillFile, *plist.value.data(), 0600);
}

ns::Value PhotosCameraSettingsFile::getToDeleteAppIDAndDelete() {
  // The lock spans the existence test, read and removal, so a writer holding the same lock cannot
  // put a new file in between and have it deleted unread.
  FileLock lock(path::kTempKillFile);
  if (!ns::fs::fileExists(path::kTempKillFile)) return ns::Value();
  const std::optional<ns::Data> bytes = ns::fs::readFile(path::kTempKillFile);
  // Removed before parsing, so an unparsable kill file is discarded rather than failing again on
  // every later call.
  ns::fs::removeItem(path::kTempKillFile);
  if (!bytes) return ns::Value();
  const ns::Result plist = ns::parsePropertyList(*bytes);
  if (!plist.ok()) return ns::Value();
  return plist.value[key::kKillApplicationBundleID];
}

}  // namespace store
