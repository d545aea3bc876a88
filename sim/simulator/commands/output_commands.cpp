// What a person sees: screens, logs, text, help, and expectations about them.
#include <algorithm>

#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

bool anyLineContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string quoted(const std::vector<std::string>& lines) {
  if (lines.empty()) return "no output";
  std::string all;
  for (const std::string& l : lines) all += (all.empty() ? "\"" : " | \"") + l + "\"";
  return all;
}

void echo(Simulator& device, const CommandLine& line) { device.say(line.textAfterArgs(0)); }

void screen(Simulator& device, const CommandLine& line) {
  std::vector<HostProcess*> shown;
  if (line.argCount() == 1)
    shown.push_back(&device.require(line.arg(0)));
  else
    shown = device.runningProcesses();
  for (HostProcess* process : shown) {
    device.say(process->bundleId() + ":");
    for (const std::string& l : device.call(*process, "screen")) device.say("  " + l);
  }
}

void log(Simulator& device, const CommandLine& line) {
  device.collectLogs();
  for (const auto& process : device.allProcesses()) {
    if (process->bundleId() != line.arg(0)) continue;
    for (const std::string& l : process->logLines) device.say(l);
    return;
  }
  throw SimError("process " + line.arg(0) + " was never launched");
}

void expectLog(Simulator& device, const CommandLine& line) {
  const std::string& id = line.arg(0);
  const std::string text = line.textAfterArgs(1);
  device.collectLogs();
  for (const auto& process : device.allProcesses()) {
    if (process->bundleId() != id) continue;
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
  if (!anyLineContains(device.lastStepOutput(), text))
    throw ExpectationFailed("output containing \"" + text + "\"", quoted(device.lastStepOutput()));
}

void expectNoOutput(Simulator& device, const CommandLine& line) {
  const std::string text = line.textAfterArgs(0);
  if (anyLineContains(device.lastStepOutput(), text))
    throw ExpectationFailed("no output containing \"" + text + "\"",
                            quoted(device.lastStepOutput()));
}

void help(Simulator& device, const CommandLine&) {
  std::size_t width = 0;
  for (const SimCommand* c : allCommands()) width = std::max(width, c->usage.size());
  for (const SimCommand* c : allCommands())
    device.say(c->usage + std::string(width + 2 - c->usage.size(), ' ') + c->summary);
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"echo", "echo TEXT", "prints the text", 0, kAnyCount, false, &echo}),
    CommandRegistrar({"screen", "screen [BUNDLEID]",
                      "shows what each process (or one) has on screen", 0, 1, false, &screen}),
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
    CommandRegistrar({"help", "help", "lists the commands", 0, 0, false, &help}),
};

}  // namespace
}  // namespace sim
