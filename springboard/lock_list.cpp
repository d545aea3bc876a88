/*
 * Matches lock entries to identifiers and computes the lock list after a lock button toggle. Both
 * findLockEntry and lockListAfterToggle test entries through namesIdentifier, so an absent
 * BundleID or an empty identifier matches nothing. lockListAfterToggle edits its own copy of the
 * list and returns it; saving it is left to the caller.
 */
#include "springboard/lock_list.h"

#include <algorithm>

#include "store/keys.h"

namespace key = store::key;

bool namesIdentifier(const ns::Value& value, const std::string& identifier) {
  return !value.isNone() && !identifier.empty() && value.description() == identifier;
}

const ns::Value* findLockEntry(const ns::Array& locks, const std::string& identifier) {
  for (const ns::Value& lock : locks)
    if (namesIdentifier(lock[key::kBundleID], identifier)) return &lock;
  return nullptr;
}

ns::Array lockListAfterToggle(ns::Array locks, const LockTarget& target, bool unlock,
                              bool lockAllFolders) {
  // Skips empty ids and ids already in the list; each entry it adds stores target.password.
  auto lockUnlessLocked = [&](const std::string& id, bool folder) {
    if (id.empty() || findLockEntry(locks, id)) return;
    locks.push_back(ns::Dictionary{
        {key::kBundleID, id}, {key::kIsFolder, folder}, {key::kPassword, target.password}});
  };
  auto isMember = [&](const ns::Value& lock) {
    return std::any_of(target.members.begin(), target.members.end(), [&](const ns::Value& m) {
      return namesIdentifier(lock[key::kBundleID], m.description());
    });
  };

  if (target.bundleID) {
    if (!unlock) {
      lockUnlessLocked(*target.bundleID, false);
    } else {
      // Removes only the first matching entry; unlike the folder branch below, which erases every
      // match, a duplicate would remain.
      auto first = std::find_if(locks.begin(), locks.end(), [&](const ns::Value& l) {
        return namesIdentifier(l[key::kBundleID], *target.bundleID);
      });
      if (first != locks.end()) locks.erase(first);
    }
  } else if (unlock) {
    std::erase_if(locks, [&](const ns::Value& l) {
      return namesIdentifier(l[key::kBundleID], target.folderName) ||
             (lockAllFolders && isMember(l));
    });
  } else {
    lockUnlessLocked(target.folderName, true);
    if (lockAllFolders)
      for (const ns::Value& member : target.members) lockUnlessLocked(member.description(), false);
  }
  return locks;
}
