/*
 * The signal handler only stores the signal number. Every wait here polls in slices of at most 250
 * ms and checks that number between slices, throwing Interrupted. So a signal that arrives just
 * before poll blocks is still acted on within one slice.
 */
#include "sim/simulator/interruptible.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>

#include "sim/simulator/errors.h"

namespace sim {
namespace {

volatile sig_atomic_t gStopSignal = 0;

// A signal that lands between a check and a blocking call is seen at the
// latest one slice later.
constexpr int kSliceMs = 250;

void onStopSignal(int signal) { gStopSignal = signal; }

// Milliseconds left until `deadline`, rounded up.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  auto left =
      std::chrono::duration<double, std::milli>(deadline - std::chrono::steady_clock::now());
  // Clamped to one hour so the int cannot overflow; 0.3 ms left gives 1, never 0 while time
  // remains.
  return left.count() <= 0 ? 0 : static_cast<int>(std::ceil(std::min(left.count(), 3.6e6)));
}

std::chrono::steady_clock::time_point deadlineIn(double seconds) {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(seconds));
}

}  // namespace

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or poll returns with EINTR
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

int stopSignal() { return gStopSignal; }

void throwIfStopped() {
  if (gStopSignal) throw Interrupted(gStopSignal);
}

bool waitReadable(int fd, double seconds) {
  const auto deadline = deadlineIn(seconds);
  for (;;) {
    throwIfStopped();
    const int left = millisecondsUntil(deadline);
    pollfd entry{fd, POLLIN, 0};
    int ready = ::poll(&entry, 1, std::min(left, kSliceMs));
    if (ready > 0) return true;
    // A timeout counts only when this slice reached the deadline. With 600 ms left, the first two
    // 250 ms slices go round again, and the third, with 100 ms left, returns false.
    if (ready == 0 && left <= kSliceMs) return false;
    if (ready < 0 && errno != EINTR) return true;  // let the read report the error
  }
}

bool readLine(int fd, std::string& line) {
  line.clear();
  for (;;) {
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, kSliceMs) == 0) {
      throwIfStopped();
      continue;
    }
    throwIfStopped();
    char c;
    // Reading one byte at a time stops at the line break, so nothing after it is taken from the
    // descriptor.
    ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    // At end of input an unfinished last line is still returned once; the next call returns false.
    if (n <= 0) return !line.empty();
    if (c == '\n') return true;
    line += c;
  }
}

void sleepFor(double seconds) {
  const auto deadline = deadlineIn(seconds);
  for (;;) {
    throwIfStopped();
    int left = millisecondsUntil(deadline);
    if (left <= 0) return;
    ::poll(nullptr, 0, std::min(left, kSliceMs));
  }
}

}  // namespace sim
