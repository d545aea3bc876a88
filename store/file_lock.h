// An advisory lock between processes for one device file: an exclusive
// flock on "<file>.lock" beside it, held for the lock's lifetime. Every
// read-modify-write of a store file holds it, so two writers cannot drop
// each other's changes.
//
//   {
//     store::FileLock lock(store::path::kSettingsFile);
//     ... read, change, write ...
//   }  // released
#pragma once

#include <string>
#include <string_view>

namespace store {

class FileLock {
 public:
  // Blocks until the lock is held; makes a missing parent folder first
  // (owner-only). When the lock file cannot be opened the lock is not held
  // (best effort).
  explicit FileLock(std::string_view devicePath);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // The device path of the lock file of `devicePath`.
  static std::string lockPath(std::string_view devicePath);

 private:
  int fd_ = -1;
};

}  // namespace store
