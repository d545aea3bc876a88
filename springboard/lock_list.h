// The lock list ("Identifiers") as the module reads and edits it: which entry
// names an identifier, and the list after locking or unlocking an application
// or a folder, as the icon lock button and the lock-toggle prompt change it.
//
//   namesIdentifier(entry["BundleID"], "com.apple.mobilemail");   // exact text
//   ns::Array locks = lockListAfterToggle(Settings::getAllIDS(),
//       {.bundleID = "com.apple.mobilemail", .password = "1234"}, false, false);
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/value.h"

// YES when `value`, formatted as text, is exactly `identifier`. An absent
// value or an empty identifier names nothing.
bool namesIdentifier(const ns::Value& value, const std::string& identifier);

// The first lock entry whose "BundleID" names `identifier`, or none.
const ns::Value* findLockEntry(const ns::Array& locks, const std::string& identifier);

// What a toggle locks or unlocks: an application (`bundleID`), or a folder
// (no `bundleID`) named `folderName` holding the applications `members`.
struct LockTarget {
  std::optional<std::string> bundleID;
  std::string folderName;
  ns::Array members;
  std::string password;  // stored with every entry a lock adds
};

// The list after the toggle. Unlocking an application removes its first
// entry; unlocking a folder removes every entry of the folder and, with
// `lockAllFolders`, of its members. Locking adds an entry for the target and,
// for a folder with `lockAllFolders`, one per member, but never a second entry
// for an identifier that already has one.
ns::Array lockListAfterToggle(ns::Array locks, const LockTarget& target, bool unlock,
                              bool lockAllFolders);
