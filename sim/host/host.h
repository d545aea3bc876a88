// One simulated process: its identity, its modules, its role and the control
// channel through which the simulator drives it.
//
//   sim::host::HostOptions options{.root = "/tmp/device", .bundleId = "com.apple.springboard",
//                                  .controlFd = 3, .virtualClock = true};
//   return sim::host::runHost(options);   // until "quit" or the simulator goes away
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/host/role.h"

namespace sim::host {

struct HostOptions {
  std::string root;
  std::string bundleId;
  std::string home = "/var/mobile";
  int controlFd = -1;
  bool virtualClock = false;
  double clockStart = 0;
  bool echoLog = false;  // also print logged lines to standard error
};

// What the command handlers may read about the running process.
struct HostState {
  std::string bundleId;
  std::vector<std::string> modules;
  const HostRole* role = nullptr;
  bool quitRequested = false;
};
HostState& state();

// Answers one control line with the role's command or a core command.
Reply dispatch(std::string_view line);

// Sets up the process and serves the control channel. Returns the exit status.
//
// On the virtual clock the process only works when asked (settle, advance), so
// that the simulator alone decides when time moves and runs are repeatable. On
// real time the control channel is one more source of the main run loop, which
// runs freely.
int runHost(const HostOptions& options);

}  // namespace sim::host
