// Simulator commands: the actions and expectations of scenario files and of
// the interactive prompt. Each command registers itself from the file that
// implements it:
//
//   namespace {
//   void tap(sim::Simulator& device, const sim::CommandLine& line) {
//     device.say(...);
//   }
//   const sim::CommandRegistrar kTap{{.name = "tap", .usage = "tap ICON",
//                                     .summary = "taps a home-screen icon",
//                                     .minArgs = 1, .maxArgs = 1, .run = &tap}};
//   }
//
// A command reports a malformed line by throwing UsageError, a failed
// expectation by throwing ExpectationFailed, and any other failure as SimError.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Simulator;

// One line of a scenario, split into words; words[0] is the command.
struct CommandLine {
  std::string text;
  std::vector<std::string> words;

  std::size_t argCount() const { return words.size() - 1; }
  const std::string& arg(std::size_t i) const { return words.at(i + 1); }
  // The text after the command and its first `args` arguments, as written.
  std::string textAfterArgs(std::size_t args) const;
};

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

struct SimCommand {
  std::string name;
  std::string usage;    // "wait SECONDS"
  std::string summary;  // one line for help
  std::size_t minArgs = 0;
  std::size_t maxArgs = kAnyCount;
  // Expectations look at the output of the last step that was not one.
  bool isExpectation = false;
  std::function<void(Simulator&, const CommandLine&)> run;
};

struct CommandRegistrar {
  explicit CommandRegistrar(SimCommand command);
};

const SimCommand* findCommand(std::string_view name);
// Every command, sorted by name.
std::vector<const SimCommand*> allCommands();

// Argument helpers that throw UsageError with the command's usage.
double secondsArg(const CommandLine& line, std::size_t i);
// One of `choices`, e.g. {"running", "stopped"}.
const std::string& choiceArg(const CommandLine& line, std::size_t i,
                             const std::vector<std::string>& choices);

}  // namespace sim
