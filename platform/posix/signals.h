// kill() for the processes of the simulated device. A signal reaches a
// process only through the one who runs it on the device (SpringBoard's
// application records route it, application_termination.h); the host's own
// kill is never called, so a stale or foreign pid can never reach a host
// process.
//
//   if (posix::kill(pid, SIGKILL) != 0 && errno == ESRCH) { /* not running */ }
//
// As on the device: returns 0, or -1 with errno ESRCH when no process of the
// device runs as `pid`. Broadcasts (pid 0 or below) are refused with EPERM.
#pragma once

#include <functional>

namespace posix {

// Delivers a signal to a device process; false when `pid` is not one it runs.
using SignalRoute = std::function<bool(int pid, int signal)>;
void setSignalRoute(SignalRoute route);

int kill(int pid, int signal);

}  // namespace posix
