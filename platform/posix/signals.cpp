/*
 * Routes kill through one replaceable process-wide callback, refusing pids of zero or below and
 * reporting ESRCH when no route is set or the route declines.
 */
#include "platform/posix/signals.h"

#include <cerrno>

namespace posix {
namespace {

SignalRoute& route() {
  static SignalRoute* r = new SignalRoute;
  return *r;
}

}  // namespace

void setSignalRoute(SignalRoute r) { route() = std::move(r); }

int kill(int pid, int signal) {
  if (pid <= 0) {
    errno = EPERM;
    return -1;
  }
  if (!route() || !route()(pid, signal)) {
    errno = ESRCH;
    return -1;
  }
  return 0;
}

}  // namespace posix
