#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/foundation/file_manager.h"

namespace store {

std::string FileLock::lockPath(std::string_view devicePath) {
  return std::string(devicePath) + ".lock";
}

FileLock::FileLock(std::string_view devicePath) {
  const std::optional<std::filesystem::path> host = ns::fs::hostPath(lockPath(devicePath));
  if (!host) return;
  // Inside the device root the parent's device path is the path's own parent.
  const std::string_view folder = devicePath.substr(0, devicePath.rfind('/'));
  ns::fs::createDirectories(folder.empty() ? "/" : folder, 0700);
  fd_ = ::open(host->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the flock
}

}  // namespace store
