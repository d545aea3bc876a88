/*
 * Keeps the registry of simulator commands and the helpers that read their arguments. Registrars
 * in each command file add to one shared list while the program starts. findCommand and
 * allCommands read that list later, and the argument helpers use it to put the command's usage
 * into their errors.
 */
#include "sim/simulator/command.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sim/protocol/control_protocol.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

std::vector<SimCommand>& commandList() {
  // The list is created on first use and never freed. Registrars in other files can therefore add
  // to it during static initialization, in whatever order those run, and it stays valid through
  // shutdown.
  static std::vector<SimCommand>* list = new std::vector<SimCommand>;
  return *list;
}

const SimCommand& commandOf(const CommandLine& line) {
  const SimCommand* command = findCommand(line.words.at(0));
  if (!command) throw UsageError("unknown command '" + line.words.at(0) + "'");
  return *command;
}

}  // namespace

std::string CommandLine::textAfterArgs(std::size_t args) const {
  // args + 1 also skips the command word itself.
  return std::string(protocol::textAfterWords(text, args + 1));
}

CommandRegistrar::CommandRegistrar(SimCommand command) {
  commandList().push_back(std::move(command));
}

const SimCommand* findCommand(std::string_view name) {
  for (const SimCommand& command : commandList())
    if (command.name == name) return &command;
  return nullptr;
}

std::vector<const SimCommand*> allCommands() {
  std::vector<const SimCommand*> all;
  for (const SimCommand& command : commandList()) all.push_back(&command);
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return all;
}

double secondsArg(const CommandLine& line, std::size_t i) {
  const std::string& text = line.arg(i);
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  // The whole text must be a finite, non-negative number: 1.5 passes, while 1.5s, -1 and inf fail.
  if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0)
    throw UsageError("'" + text + "' is not a number of seconds (usage: " + commandOf(line).usage +
                     ")");
  return seconds;
}

const std::string& choiceArg(const CommandLine& line, std::size_t i,
                             const std::vector<std::string>& choices) {
  const std::string& text = line.arg(i);
  if (std::find(choices.begin(), choices.end(), text) == choices.end())
    throw UsageError("'" + text + "' is not one of the choices (usage: " + commandOf(line).usage +
                     ")");
  return text;
}

}  // namespace sim
