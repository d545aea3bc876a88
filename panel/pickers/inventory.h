// The outside inventory component's file as the panel reads it: the records
// of "ApplicationData" (AppName, BundleID, IconPath, IsFolder, BundleIDs),
// looked up by bundle identifier and sorted by name as every page lists them.
//
//   std::optional<ns::Array> records = picker::readInventoryRecords();
//   if (records) picker::sortByAppName(*records);
//   const ns::Value* mail = picker::findRecord(*records, "com.apple.mobilemail");
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/value.h"

namespace picker {

// None when the file is missing, unreadable or holds no "ApplicationData" array.
std::optional<ns::Array> readInventoryRecords();

// The first record whose "BundleID", as text, equals `bundleID`, or null.
const ns::Value* findRecord(const ns::Array& records, const std::string& bundleID);

// By "AppName", ascending, localised and case-insensitive; equal names keep their order.
void sortByAppName(ns::Array& records);

// A folder whose first member is Newsstand's identifier (an empty or missing
// member list is not Newsstand).
bool isNewsstandFolder(const ns::Value& record);

}  // namespace picker
