// sysctlbyname for the system values the deliverables read, answered by the
// simulated device (platform/device/device_identity.h). Only "hw.machine"
// (the hardware model string, e.g. "iPhone7,2") is known.
//
//   size_t size = 0;
//   posix::sysctlbyname("hw.machine", nullptr, &size, nullptr, 0);   // size with the NUL
//   std::string machine(size, '\0');
//   posix::sysctlbyname("hw.machine", machine.data(), &size, nullptr, 0);
//
// As on the device: returns 0, or -1 with errno ENOENT for an unknown name,
// ENOMEM when the buffer is too small (the size then tells what is needed)
// and EPERM for an attempt to set a value.
#pragma once

#include <cstddef>

namespace posix {

int sysctlbyname(const char* name, void* oldp, std::size_t* oldlenp, const void* newp,
                 std::size_t newlen);

}  // namespace posix
