#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/foundation/file_manager.h"

namespace store {

FileLock::FileLock(std::string_view devicePath) {
  const std::string lockPath = std::string(devicePath) + ".lock";
  const std::optional<std::filesystem::path> host = ns::fs::hostPath(lockPath);
  if (!host) return;
  std::error_code ignored;
  std::filesystem::create_directories(host->parent_path(), ignored);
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
