/*
 * Reads the inventory property list into its ApplicationData records and provides the lookup,
 * filtering and ordering the pickers share. Every failure on the read path comes back as none
 * rather than as an error.
 */
#include "panel/pickers/inventory.h"

#include <algorithm>

#include "panel/pickers/AppsCustomView.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "store/keys.h"
#include "store/paths.h"

namespace picker {

std::optional<ns::Array> readInventoryRecords() {
  if (!ns::fs::fileExists(store::path::kInventoryFile)) return std::nullopt;
  std::optional<ns::Data> bytes = ns::fs::readFile(store::path::kInventoryFile);
  if (!bytes) return std::nullopt;
  // Only the parsed value is used; a value without an ApplicationData array gives none.
  const ns::Value inventory = ns::parsePropertyList(*bytes).value;
  const ns::Array* records = inventory["ApplicationData"].array();
  if (!records) return std::nullopt;
  return *records;
}

const ns::Value* findRecord(const ns::Array& records, const std::string& bundleID) {
  for (const ns::Value& record : records) {
    const ns::Value& id = record[store::key::kBundleID];
    // Records lacking a BundleID are skipped; the rest are compared by their text form.
    if (!id.isNone() && id.description() == bundleID) return &record;
  }
  return nullptr;
}

void sortByAppName(ns::Array& records) {
  std::stable_sort(records.begin(), records.end(), [](const ns::Value& a, const ns::Value& b) {
    return ns::localizedCaseInsensitiveCompare(a["AppName"].description(),
                                               b["AppName"].description()) < 0;
  });
}

bool isNewsstandFolder(const ns::Value& record) {
  if (!record[store::key::kIsFolder].boolValue()) return false;
  const ns::Array* members = record["BundleIDs"].array();
  return members && !members->empty() && members->front().description() == kNewsstandMember;
}

}  // namespace picker
