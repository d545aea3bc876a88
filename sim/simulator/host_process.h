// One running vgp-host, seen from the simulator: start it, send it control
// commands, stop it.
//
//   sim::HostProcess springboard({.program = hostPath, .root = root,
//                                 .bundleId = "com.apple.springboard", .clockStart = 0.0});
//   auto reply = springboard.request("modules");   // nullopt once the process has ended
//   springboard.stop();                            // quit, or kill when it does not
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/protocol/control_protocol.h"

namespace sim {

struct LaunchSpec {
  std::filesystem::path program;
  std::filesystem::path root;
  std::string bundleId;
  std::string home = "/var/mobile";
  std::optional<double> clockStart;  // virtual clock starting there; real time when absent
  bool echoLog = false;
};

class HostProcess {
 public:
  // Starts the process and waits until it answers. Throws SimError.
  explicit HostProcess(const LaunchSpec& launch);
  ~HostProcess();
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  const std::string& bundleId() const { return bundleId_; }
  pid_t pid() const { return pid_; }
  // Notices an unexpected end (a crash, a kill) without blocking.
  bool running();
  // "running", "exited with status N" or "killed by signal N".
  std::string status() const;

  // Sends one command line. Nullopt when the process has ended. Throws
  // SimError when it does not answer in time (it is then killed).
  std::optional<protocol::Reply> request(const std::string& line, double timeoutSeconds = 10);
  // Asks it to quit and waits; kills it when it does not end in time.
  void stop();
  // Ends it at once with SIGKILL, as a kill signal on the device does.
  void kill();

  // Everything it logged that the simulator has fetched.
  std::vector<std::string> logLines;
  // Whether the simulator has told that it ended.
  bool endReported = false;

 private:
  void reap(bool block);

  std::string bundleId_;
  pid_t pid_ = -1;
  int fd_ = -1;
  bool ended_ = false;
  int waitStatus_ = 0;
  protocol::LineReader reader_{-1};
};

}  // namespace sim
