/*
 * Reads the identity of a device path's file with stat on its host path, widening each stat field
 * to a fixed-width integer.
 */
#include "platform/foundation/file_identity.h"

#include <sys/stat.h>

#include "platform/foundation/file_manager.h"

namespace ns::fs {

std::optional<FileIdentity> fileIdentity(std::string_view devicePath) {
  const std::optional<std::string> host = hostPathText(devicePath);
  struct stat info {};
  // A path that does not resolve and a failed stat both give nullopt, so a vanished file compares
  // unequal to any earlier identity.
  if (!host || ::stat(host->c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::int64_t>(info.st_size),
                      static_cast<std::int64_t>(info.st_mtim.tv_sec),
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec),
                      static_cast<std::int64_t>(info.st_ctim.tv_sec),
                      static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

}  // namespace ns::fs
