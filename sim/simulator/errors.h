// What can stop a step of the simulator. The script runner reports each with
// the file and line of the step.
#pragma once

#include <stdexcept>
#include <string>

namespace sim {

// A step could not be carried out (a process did not start or answer, ...).
class SimError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The line itself is wrong: unknown command, wrong arguments.
class UsageError : public SimError {
 public:
  using SimError::SimError;
};

// An expectation did not hold.
class ExpectationFailed : public SimError {
 public:
  ExpectationFailed(const std::string& expected, const std::string& saw)
      : SimError("expected " + expected + ", saw " + saw) {}
};

// Ctrl-C or a termination signal arrived; everything shuts down.
class Interrupted : public std::runtime_error {
 public:
  explicit Interrupted(int signal)
      : std::runtime_error("stopped by signal " + std::to_string(signal)), signal(signal) {}
  int signal;
};

}  // namespace sim
