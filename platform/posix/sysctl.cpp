/*
 * Answers only "hw.machine" from the device identity, supporting the usual size query with a null
 * buffer followed by the copy.
 */
#include "platform/posix/sysctl.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/device/device_identity.h"

namespace posix {

int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp, const void* newp,
                 std::size_t newlen) {
  if (!name || std::strcmp(name, "hw.machine") != 0) {
    errno = ENOENT;
    return -1;
  }
  if (newp || newlen) {
    errno = EPERM;
    return -1;
  }
  const std::string& machine = device::identity().machine;
  // The size includes the terminating NUL: "iPhone7,2" has 9 characters, so 10 bytes are needed.
  const std::size_t needed = machine.size() + 1;
  if (!oldp) {
    if (oldlenp) *oldlenp = needed;
    return 0;
  }
  // A missing or too small length fails, and a given length is set to the size needed.
  if (!oldlenp || *oldlenp < needed) {
    if (oldlenp) *oldlenp = needed;
    errno = ENOMEM;
    return -1;
  }
  std::memcpy(oldp, machine.c_str(), needed);
  *oldlenp = needed;
  return 0;
}

}  // namespace posix
