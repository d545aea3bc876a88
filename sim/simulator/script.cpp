/*
 * Runs simulator command lines one at a time through runLine, which parses a line, checks its
 * command and argument count, and places the command between settling the device, a restart check
 * and the step bookkeeping that expectations read. runReported turns any failure except
 * Interrupted into a "PLACE: message" line on the error stream. The scenario and stream runners
 * stop at the first such line and return 1, while the prompt keeps going. Every loop also stops
 * once the device has been asked to end.
 */
#include "sim/simulator/script.h"

#include <unistd.h>

#include <iostream>

#include "sim/protocol/control_protocol.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/interruptible.h"
#include "sim/simulator/simulator.h"

namespace sim {

void ScriptRunner::runLine(const std::string& rawLine, bool echo) {
  std::string text(protocol::textAfterWords(rawLine, 0));
  // Empty text and text starting with '#' run nothing: no echo, no step and no settle.
  if (text.empty() || text.front() == '#') return;
  CommandLine line{text, protocol::splitWords(text)};
  const SimCommand* command = findCommand(line.words.front());
  if (!command)
    throw UsageError("unknown command '" + line.words.front() + "' (help lists the commands)");
  if (line.argCount() < command->minArgs || line.argCount() > command->maxArgs)
    throw UsageError("usage: " + command->usage);

  if (echo && !device_.quiet()) device_.out() << "> " << text << "\n";
  device_.beginStep();
  // Something may have happened since the last step (a process killed from
  // outside, a person's typing): an expectation looks at a device at rest.
  if (command->isExpectation) device_.settle();
  command->run(device_, line);
  device_.settle();
  device_.restartIfAsked();
  // Only a non-expectation replaces lastStepOutput, so several expectations in a row all check the
  // same acting step.
  device_.endStep(!command->isExpectation);
}

bool ScriptRunner::runReported(const std::string& line, const std::string& place, bool echo) {
  try {
    runLine(line, echo);
    return true;
  } catch (const Interrupted&) {
    // Interrupted passes through, so it ends the whole run instead of being reported as one failed
    // line.
    throw;
  } catch (const std::exception& e) {
    // Flushing the transcript first keeps the error after the step's output when both streams
    // reach the same terminal.
    device_.out().flush();
    errors_ << place << ": " << e.what() << std::endl;
    return false;
  }
}

int ScriptRunner::runScenario(const std::vector<std::string>& lines, const std::string& source) {
  for (std::size_t i = 0; i < lines.size() && !device_.endRequested(); ++i) {
    // Line numbers count from 1, with blank and comment lines included.
    if (!runReported(lines[i], "scenario " + source + ":" + std::to_string(i + 1), true)) return 1;
  }
  return 0;
}

int ScriptRunner::runStream(int fd, const std::string& source) {
  std::string line;
  for (std::size_t number = 1; !device_.endRequested() && readLine(fd, line); ++number) {
    if (!runReported(line, "scenario " + source + ":" + std::to_string(number), true)) return 1;
  }
  return 0;
}

int ScriptRunner::runInteractive(int fd) {
  device_.out() << "Simulated device at " << device_.root().string()
                << ". Type help for the commands, quit to end.\n";
  std::string line;
  while (!device_.endRequested()) {
    device_.out() << "vellgard> " << std::flush;
    if (!readLine(fd, line)) {
      device_.out() << "\n";
      break;
    }
    runReported(line, "error", false);
  }
  return 0;
}

}  // namespace sim
