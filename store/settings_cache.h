// Readings of settings files kept in memory while the file stays the same:
// each read asks the file system for the file's identity (device, inode,
// size, modification and status-change times) and reads and decrypts the file
// again only when that identity differs from the one it had at the last read.
// Every write replaces the file by rename, so every change shows as a new
// identity, and a cached read answers exactly as a fresh read would. A file
// that is missing or cannot be read is never cached. For the main thread.
//
//   std::shared_ptr<const store::SettingsRead> now = store::readCached(file);
//   if (now->hasData()) use(now->settings);
#pragma once

#include <memory>

#include "store/settings_file.h"

namespace store {

// What file.read() gives now.
std::shared_ptr<const SettingsRead> readCached(const SettingsFile& file);

}  // namespace store
