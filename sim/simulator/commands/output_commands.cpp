// What a person sees: screens, logs, text, help, and expectations about them.
#include <algorithm>

#include "sim/protocol/control_protocol.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

// This is a case-sensitive substring match. An empty text matches any line but finds nothing in an
// empty list.
bool anyLineContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Lines are quoted and joined with a bar, e.g. "a" | "b"; an empty list reads "no output".
std::string quoted(const std::vector<std::string>& lines) {
  if (lines.empty()) return "no output";
  std::string all;
  for (const std::string& l : lines) all += (all.empty() ? "\"" : " | \"") + l + "\"";
  return all;
}

void echo(Simulator& device, const CommandLine& line) { device.say(line.textAfterArgs(0)); }

void log(Simulator& device, const CommandLine& line) {
  // Logs are collected first so that lines written since the last step are included. Only the
  // first process with the bundle id is shown, because the loop returns after it.
  device.collectLogs();
  for (const auto& process : device.allProcesses()) {
    if (process->bundleId() != line.arg(0)) continue;
    for (const std::string& l : process->logLines) device.say(l);
    return;
  }
  // A bundle id that matches no process is an error rather than empty output.
  throw SimError("process " + line.arg(0) + " was never launched");
}

void expectLog(Simulator& device, const CommandLine& line) {
  const std::string& id = line.arg(0);
  const std::string text = line.textAfterArgs(1);
  device.collectLogs();
  for (const auto& process : device.allProcesses()) {
    if (process->bundleId() != id) continue;
    // Only the first process with the id is checked, and the failure lists every line that process
    // logged.
    if (anyLineContains(process->logLines, text)) return;
    throw ExpectationFailed("a line logged by " + id + " containing \"" + text + "\"",
                            quoted(process->logLines));
  }
  throw ExpectationFailed("a line logged by " + id + " containing \"" + text + "\"",
                          "process " + id + " never launched");
}

void expectNoLog(Simulator& device, const CommandLine& line) {
  const std::string& id = line.arg(0);
  const std::string text = line.textAfterArgs(1);
  device.collectLogs();
  // Unlike expectLog, every process with the id is searched. A process that never launched leaves
  // the loop empty, so the check passes.
  for (const auto& process : device.allProcesses()) {
    if (process->bundleId() != id) continue;
    for (const std::string& logged : process->logLines)
      if (logged.find(text) != std::string::npos)
        throw ExpectationFailed("no line logged by " + id + " containing \"" + text + "\"",
                                "\"" + logged + "\"");
  }
}

void expectOutput(Simulator& device, const CommandLine& line) {
  const std::string text = line.textAfterArgs(0);
  // The text must appear inside some line of the previous step's output; an empty text passes
  // whenever that step printed anything.
  if (!anyLineContains(device.lastStepOutput(), text))
    throw ExpectationFailed("output containing \"" + text + "\"", quoted(device.lastStepOutput()));
}

void expectNoOutput(Simulator& device, const CommandLine& line) {
  const std::string text = line.textAfterArgs(0);
  if (anyLineContains(device.lastStepOutput(), text))
    throw ExpectationFailed("no output containing \"" + text + "\"",
                            quoted(device.lastStepOutput()));
}

// Runs another command that must fail; what it said becomes this step's output.
void expectFail(Simulator& device, const CommandLine& line) {
  // The inner line is the rest of the line as written, split into words again, so its arguments
  // are counted against the inner command's own limits.
  const std::string inner = line.textAfterArgs(0);
  const SimCommand* command = findCommand(line.arg(0));
  // Unknown commands and expectations are both refused, since only an action can be expected to
  // fail.
  if (!command || command->isExpectation)
    throw UsageError("expect-fail takes an action, not '" + line.arg(0) + "'");
  const CommandLine action{inner, protocol::splitWords(inner)};
  if (action.argCount() < command->minArgs || action.argCount() > command->maxArgs)
    throw UsageError("usage: " + command->usage);
  try {
    command->run(device, action);
  } catch (const UsageError&) {
    throw;
  } catch (const SimError& e) {
    device.say(e.what());
    return;
  }
  throw ExpectationFailed("\"" + inner + "\" to fail", "it was carried out");
}

void help(Simulator& device, const CommandLine&) {
  std::size_t width = 0;
  // The usage column is padded to the longest usage plus two spaces. With a longest usage of 10
  // characters, "help" (4) gets 8 spaces before its summary.
  for (const SimCommand* c : allCommands()) width = std::max(width, c->usage.size());
  for (const SimCommand* c : allCommands())
    device.say(c->usage + std::string(width + 2 - c->usage.size(), ' ') + c->summary);
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"echo", "echo TEXT", "prints the text", 0, kAnyCount, false, &echo}),
    CommandRegistrar(
        {"log", "log BUNDLEID", "shows every line a process logged", 1, 1, false, &log}),
    CommandRegistrar({"expect-log", "expect-log BUNDLEID TEXT",
                      "checks that a line the process logged contains TEXT", 2, kAnyCount, true,
                      &expectLog}),
    CommandRegistrar({"expect-no-log", "expect-no-log BUNDLEID TEXT",
                      "checks that no line the process logged contains TEXT", 2, kAnyCount, true,
                      &expectNoLog}),
    CommandRegistrar({"expect-output", "expect-output TEXT",
                      "checks that the last step printed a line containing TEXT", 1, kAnyCount,
                      true, &expectOutput}),
    CommandRegistrar({"expect-no-output", "expect-no-output TEXT",
                      "checks that the last step printed no line containing TEXT", 1, kAnyCount,
                      true, &expectNoOutput}),
    CommandRegistrar({"expect-fail", "expect-fail COMMAND...",
                      "runs an action that must fail; why it failed is the step's output", 1,
                      kAnyCount, false, &expectFail}),
    CommandRegistrar({"help", "help", "lists the commands", 0, 0, false, &help}),
};

}  // namespace
}  // namespace sim
