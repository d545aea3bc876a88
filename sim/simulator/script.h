// Runs simulator commands from a scenario, a stream or a person at a prompt.
//
//   sim::ScriptRunner runner(device, std::cerr);
//   int status = runner.runScenario(lines, "tests/scenarios/boot.scenario");
//   // 0 when every step held; else 1 after "scenario FILE:LINE: expected ..., saw ..."
//
// One command a line; blank lines and lines starting with "#" are skipped.
// After every step the device settles, so expectations see a device at rest.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sim {

class Simulator;

class ScriptRunner {
 public:
  ScriptRunner(Simulator& device, std::ostream& errors) : device_(device), errors_(errors) {}

  // Stops at the first failing line. Returns 0 or 1.
  int runScenario(const std::vector<std::string>& lines, const std::string& source);
  // The same, for lines read from a descriptor as they arrive.
  int runStream(int fd, const std::string& source);
  // A prompt; a failing line is reported and the session goes on. Ends at
  // "quit" or the end of input. Returns 0.
  int runInteractive(int fd);

  // Runs one line; throws what its command throws.
  void runLine(const std::string& line, bool echo);

 private:
  // Runs a line and reports a failure with its place. False on failure.
  bool runReported(const std::string& line, const std::string& place, bool echo);

  Simulator& device_;
  std::ostream& errors_;
};

}  // namespace sim
