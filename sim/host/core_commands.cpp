// Commands every host process answers, whatever its role.
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "sim/host/host.h"
#include "sim/host/role.h"
#include "sim/protocol/control_protocol.h"

namespace sim::host {
namespace {

// Passes of one settle before a process counts as stuck (a timer chain that
// keeps rescheduling itself with no delay).
constexpr int kMaxSettlePasses = 10000;

// Accepts only finite text that strtod consumes to its end: "2.5" and "1e3" pass, while "", "3s",
// "inf" and "nan" fail.
bool parseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// An empty Reply means the count matched; callers check ok() and return the failure otherwise.
Reply needArgs(const Request& r, std::size_t count, const char* usage) {
  if (r.args.size() != count) return Reply::failure(std::string("usage: ") + usage);
  return {};
}

Reply ping(const Request&) { return {{"pong"}}; }

Reply modules(const Request&) { return {state().modules}; }

Reply log(const Request& r) {
  const auto& lines = ns::loggedLines();
  std::size_t from = 0;
  if (!r.args.empty()) {
    double n;
    if (!parseNumber(r.args[0], n) || n < 0) return Reply::failure("usage: log [FROM]");
    from = static_cast<std::size_t>(n);
  }
  Reply reply;
  for (std::size_t i = from; i < lines.size(); ++i) reply.lines.push_back(lines[i]);
  return reply;
}

Reply post(const Request& r) {
  if (Reply bad = needArgs(r, 1, "post NAME"); !bad.ok()) return bad;
  ns::darwin::post(r.args[0]);
  return {};
}

Reply now(const Request&) { return {{protocol::formatTime(ns::RunLoop::main().now())}}; }

Reply nextDeadline(const Request&) {
  auto deadline = ns::RunLoop::main().nextDeadline();
  // Answers "none" when no timer is scheduled.
  return {{deadline ? protocol::formatTime(*deadline) : "none"}};
}

Reply advanceBy(double seconds) {
  ns::RunLoop& loop = ns::RunLoop::main();
  // Only a virtual clock can be moved; a process on real time refuses.
  if (!loop.usesVirtualClock()) return Reply::failure("this process runs on real time");
  loop.advance(seconds);
  return {{protocol::formatTime(loop.now())}};
}

Reply advance(const Request& r) {
  double seconds;
  // Negative durations are refused and zero is accepted.
  if (r.args.size() != 1 || !parseNumber(r.args[0], seconds) || seconds < 0)
    return Reply::failure("usage: advance SECONDS");
  return advanceBy(seconds);
}

// Moves the clock to an absolute time, landing on it exactly so that a timer
// due at that time runs.
Reply advanceTo(const Request& r) {
  double target;
  if (r.args.size() != 1 || !parseNumber(r.args[0], target))
    return Reply::failure("usage: advance-to TIME");
  const double current = ns::RunLoop::main().now();
  // A target in the past gives zero, so the clock never goes back.
  double delta = std::max(target - current, 0.0);
  while (current + delta < target) delta = std::nextafter(delta, INFINITY);
  return advanceBy(delta);
}

Reply settle(const Request&) {
  ns::RunLoop& loop = ns::RunLoop::main();
  bool worked = false;
  // runPending reports whether a pass did any work; the loop stops on the first idle pass and
  // fails on the 10001st busy one.
  for (int pass = 0; loop.runPending(); ++pass) {
    worked = true;
    if (pass >= kMaxSettlePasses)
      return Reply::failure("still busy after " + std::to_string(kMaxSettlePasses) + " passes");
  }
  // "work" when at least one pass ran something, "idle" when the first pass found nothing.
  return {{worked ? "work" : "idle"}};
}

Reply help(const Request&) {
  Reply reply;
  auto list = [&](const std::vector<HostCommand>& commands) {
    for (const HostCommand& c : commands) reply.lines.push_back(c.usage + " - " + c.summary);
  };
  // The role's commands come before the core ones; a process with no role lists only the core
  // ones.
  if (state().role) list(state().role->commands);
  list(coreCommands());
  return reply;
}

Reply quit(const Request&) {
  // Only sets the flag; this handler does not end the process itself.
  state().quitRequested = true;
  return {};
}

// The array's constructors register every core command during static initialisation.
const HostCommandRegistrar kCommands[] = {
    HostCommandRegistrar({"ping", "ping", "answers pong", &ping}),
    HostCommandRegistrar({"modules", "modules", "names of the loaded modules", &modules}),
    HostCommandRegistrar({"log", "log [FROM]", "logged lines, from line FROM on", &log}),
    HostCommandRegistrar({"post", "post NAME", "posts a Darwin notification", &post}),
    HostCommandRegistrar({"now", "now", "the clock's time in seconds", &now}),
    HostCommandRegistrar(
        {"next-deadline", "next-deadline", "when the next timer is due, or none", &nextDeadline}),
    HostCommandRegistrar(
        {"advance", "advance SECONDS", "moves the virtual clock forward", &advance}),
    HostCommandRegistrar(
        {"advance-to", "advance-to TIME", "moves the virtual clock to TIME", &advanceTo}),
    HostCommandRegistrar(
        {"settle", "settle", "runs pending work until idle; says work or idle", &settle}),
    HostCommandRegistrar({"help", "help", "lists the commands", &help}),
    HostCommandRegistrar({"quit", "quit", "ends the process", &quit}),
};

}  // namespace
}  // namespace sim::host
