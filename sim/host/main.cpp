// vgp-host: becomes one simulated process of the device.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "sim/host/host.h"

namespace {

// Printed to standard output on --help (exit 0), or to standard error after any parse error (exit
// 2).
constexpr const char* kUsage =
    "usage: vgp-host --root DIR --bundle-id ID --control FD|SOCKET\n"
    "                [--home DIR] [--virtual-clock [START]] [--echo-log]\n"
    "\n"
    "Becomes one process of a simulated device: sets its identity, loads the\n"
    "modules whose filters name ID, and answers control commands (one per line)\n"
    "on the descriptor FD or the local socket SOCKET.\n"
    "\n"
    "  --root DIR             host folder that holds the device's files\n"
    "  --bundle-id ID         main bundle identifier, e.g. com.apple.springboard\n"
    "  --home DIR             home folder as the device sees it (/var/mobile)\n"
    "  --control FD|SOCKET    inherited descriptor number, or a socket path\n"
    "  --virtual-clock [T]    time moves only when asked, starting at T (0)\n"
    "  --echo-log             also print logged lines to standard error\n";

// The whole text must be one finite number, so "3" passes while "", "3x", "inf" and "nan" fail.
// Fractions and negative values still pass.
bool isNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return *text && end && *end == '\0' && std::isfinite(out);
}

// Connects to the Unix stream socket at the path and returns the descriptor, or -1 if the path is
// too long or socket or connect fails.
int connectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must fit together with its terminating NUL, which the memcpy below copies as the
  // extra byte.
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // With SOCK_CLOEXEC, programs this process later executes do not inherit the control socket.
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<sim::host::HostOptions> parse(int argc, char** argv, std::string& error) {
  sim::host::HostOptions options;
  std::string control;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument only if there is one. A trailing "--root" leaves v null, so the
    // branch fails and ends in the unknown-or-incomplete error.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (arg == "--root" && (v = value())) {
      options.root = v;
    } else if (arg == "--bundle-id" && (v = value())) {
      options.bundleId = v;
    } else if (arg == "--home" && (v = value())) {
      options.home = v;
    } else if (arg == "--control" && (v = value())) {
      control = v;
    } else if (arg == "--virtual-clock") {
      options.virtualClock = true;
      double start;
      if (i + 1 < argc && isNumber(argv[i + 1], start)) {
        options.clockStart = start;
        ++i;
      }
    } else if (arg == "--echo-log") {
      options.echoLog = true;
    } else {
      error = "unknown or incomplete option " + arg;
      return std::nullopt;
    }
  }
  if (options.root.empty() || options.bundleId.empty() || control.empty()) {
    error = "--root, --bundle-id and --control are required";
    return std::nullopt;
  }
  double fd;
  // A number names an inherited descriptor ("3" gives fd 3). Anything else is a socket path to
  // connect to, such as "/tmp/ctl".
  if (isNumber(control.c_str(), fd)) {
    options.controlFd = static_cast<int>(fd);
  } else {
    options.controlFd = connectTo(control);
    if (options.controlFd < 0) {
      error = "cannot connect to control socket " + control + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // --help anywhere on the line wins over every other argument, even invalid ones, because it is
    // checked before parsing.
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  // A process of the device never outlives the simulator that started it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);

  std::string error;
  auto options = parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vgp-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  return sim::host::runHost(*options);
}
