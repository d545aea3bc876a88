#include "sim/host/host.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <deque>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/run_loop.h"
#include "platform/substrate/module_loader.h"

namespace sim::host {
namespace {

const HostCommand* findCommand(const std::string& name) {
  if (const HostRole* role = state().role) {
    for (const HostCommand& command : role->commands)
      if (command.name == name) return &command;
  }
  for (const HostCommand& command : coreCommands())
    if (command.name == name) return &command;
  return nullptr;
}

bool answer(int fd, std::string_view line) {
  return protocol::writeAll(fd, protocol::encode(dispatch(line)));
}

// Virtual clock: block on the control channel only; run-loop work happens
// inside the commands that ask for it.
void serveDriven(int fd) {
  protocol::LineReader reader(fd);
  while (!state().quitRequested) {
    while (auto line = reader.nextLine()) {
      if (!answer(fd, *line)) return;
      if (state().quitRequested) return;
    }
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, -1) < 0 && errno != EINTR) return;
    if (reader.readAvailable() == protocol::LineReader::Status::Closed) return;
  }
}

// Real time: the control channel is a run-loop source. Commands are queued
// by the source and answered between loop passes, never inside one.
void serveFreely(int fd) {
  ns::RunLoop& loop = ns::RunLoop::main();
  protocol::LineReader reader(fd);
  std::deque<std::string> queued;
  bool closed = false;
  loop.addSource(fd, [&] {
    if (reader.readAvailable() == protocol::LineReader::Status::Closed) closed = true;
    while (auto line = reader.nextLine()) queued.push_back(std::move(*line));
  });
  while (!state().quitRequested && !closed) {
    loop.runOnce(1.0);
    while (!queued.empty() && !state().quitRequested) {
      std::string line = std::move(queued.front());
      queued.pop_front();
      if (!answer(fd, line)) closed = true;
    }
  }
  loop.removeSource(fd);
}

}  // namespace

HostState& state() {
  static HostState* s = new HostState;
  return *s;
}

Reply dispatch(std::string_view line) {
  Request request = Request::parse(line);
  if (request.name.empty()) return Reply::failure("empty command");
  const HostCommand* command = findCommand(request.name);
  if (!command) return Reply::failure("unknown command '" + request.name + "'");
  try {
    return command->handler(request);
  } catch (const std::exception& e) {
    // A fault in one command must not take the process down.
    return Reply::failure(request.name + " failed: " + e.what());
  }
}

int runHost(const HostOptions& options) {
  ns::fs::setDeviceRoot(options.root);
  ns::ProcessInfo::set({options.bundleId, options.home});
  if (options.virtualClock) ns::RunLoop::main().useVirtualClock(options.clockStart);
  // Lines are kept for the "log" command; the simulator shows them.
  const bool echo = options.echoLog;
  ns::setLogSink([echo, id = options.bundleId](const std::string& line) {
    if (echo) std::fprintf(stderr, "%s: %s\n", id.c_str(), line.c_str());
  });

  HostState& s = state();
  s.bundleId = options.bundleId;
  s.role = roleFor(options.bundleId);
  s.modules = substrate::loadModules();
  if (s.role && s.role->boot) s.role->boot();

  if (options.virtualClock)
    serveDriven(options.controlFd);
  else
    serveFreely(options.controlFd);
  return 0;
}

}  // namespace sim::host
