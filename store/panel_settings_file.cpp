/*
 * Implements the panel's settings operations on the absolute settings path, delegating to
 * readSetting, mergeSettings and removeSetting of settings_file.h. Unlike the module version, no
 * existence test comes first, and an empty dictionary still goes through a locked rewrite.
 */
#include "store/panel_settings_file.h"

#include "store/keys.h"
#include "store/paths.h"
#include "store/settings_file.h"

namespace store {
namespace {

SettingsFile panelFile() { return SettingsFile(path::kSettingsFile); }

}  // namespace

ns::Value PanelSettingsFile::getObjectWithKey(std::optional<std::string_view> key, bool isBool) {
  if (!key) return ns::Value();
  return readSetting(panelFile(), key, isBool);
}

bool PanelSettingsFile::removeObjectForMyKey(std::optional<std::string_view> key) {
  if (!key) return true;
  SettingsFile file = panelFile();
  return removeSetting(file, *key);
}

bool PanelSettingsFile::writeDictToSave(const std::optional<ns::Dictionary>& entries) {
  if (!entries) return true;
  SettingsFile file = panelFile();
  return mergeSettings(file, *entries);
}

bool PanelSettingsFile::doesObjectExistInSettingsForKey(std::optional<std::string_view> key) {
  if (!key) return false;
  // A direct read, not the cache: each call decrypts the file, and a file that does not open has
  // empty settings and reports false.
  const SettingsRead current = panelFile().read();
  return current.settings.find(*key) != current.settings.end();
}

bool PanelSettingsFile::writeTempLockApps(const std::optional<ns::Array>& bundleIDs,
                                          bool isUnlocking) {
  if (!bundleIDs) return true;
  return writeDictToSave(
      ns::Dictionary{{key::kTempUnlock, isUnlocking}, {key::kTempAppCheck, *bundleIDs}});
}

}  // namespace store
