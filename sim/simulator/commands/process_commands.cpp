// Starting, stopping and talking to processes.
#include <cstdio>

#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

// Started this way, an application runs in the background; SpringBoard
// brings one to the front (tap its icon, or activate it).
void launch(Simulator& device, const CommandLine& line) {
  // wasRunning is read before the launch because device.launch returns the process in both cases.
  // Only a fresh launch that is neither SpringBoard nor the current front application is sent to
  // the background, so relaunching a running process leaves its place unchanged.
  const bool wasRunning = device.find(line.arg(0)) != nullptr;
  HostProcess& process = device.launch(line.arg(0));
  if (!wasRunning && process.bundleId() != kSpringBoard &&
      process.bundleId() != device.frontApplication())
    device.call(process, "background");
  // The message reports whether this call started the process or found it already running, e.g.
  // "com.apple.Maps launched".
  device.say(process.bundleId() + (wasRunning ? " is already running" : " launched"));
}

void quit(Simulator& device, const CommandLine& line) {
  // With no argument the whole session ends through requestEnd and no process is touched; with
  // one, only the named process is quit.
  if (line.argCount() == 0) {
    device.requestEnd();
    return;
  }
  device.quit(line.arg(0));
  device.say(line.arg(0) + " quit");
}

void processes(Simulator& device, const CommandLine&) {
  // The notice does not return early; with no processes the loop below simply prints nothing more.
  if (device.allProcesses().empty()) device.say("(no processes)");
  // When no front application is reported, SpringBoard counts as the one in front, so its running
  // line gets ", in front".
  const std::string front =
      device.frontApplication().empty() ? kSpringBoard : device.frontApplication();
  for (const auto& process : device.allProcesses()) {
    // A stopped process has no pid to show, so its status text takes that place.
    std::string status = process->running() ? "running, pid " + std::to_string(process->pid())
                                            : "stopped, " + process->status();
    if (process->running() && process->bundleId() == front) status += ", in front";
    device.say(process->bundleId() + "  " + status);
  }
}

void expectProcess(Simulator& device, const CommandLine& line) {
  const std::string& expected = choiceArg(line, 1, {"running", "stopped"});
  // Only whether device.find returns a process decides "running"; choiceArg limits the expected
  // word to the two choices.
  const std::string saw = device.find(line.arg(0)) ? "running" : "stopped";
  if (saw != expected) throw ExpectationFailed("process " + line.arg(0) + " " + expected, saw);
}

void send(Simulator& device, const CommandLine& line) {
  HostProcess& process = device.require(line.arg(0));
  // Everything after the bundle id goes to the process as one command, and each reply line is
  // echoed in order.
  for (const std::string& reply : device.call(process, line.textAfterArgs(1))) device.say(reply);
}

// The two numbers in each entry bound how many arguments the command takes; kAnyCount leaves the
// upper bound open, as for send.
const CommandRegistrar kCommands[] = {
    CommandRegistrar({"launch", "launch BUNDLEID",
                      "starts the application's process in the background", 1, 1, false, &launch}),
    CommandRegistrar({"quit", "quit [BUNDLEID]",
                      "ends a process; with no argument, ends the session", 0, 1, false, &quit}),
    CommandRegistrar(
        {"processes", "processes", "lists the processes and their state", 0, 0, false, &processes}),
    CommandRegistrar({"expect-process", "expect-process BUNDLEID running|stopped",
                      "checks whether a process runs", 2, 2, true, &expectProcess}),
    CommandRegistrar({"send", "send BUNDLEID COMMAND...",
                      "sends a raw control command to a process and shows its answer", 2, kAnyCount,
                      false, &send}),
};

}  // namespace
}  // namespace sim
