// Modules: what is installed and what each process loaded.
#include <algorithm>

#include "sim/simulator/command.h"
#include "sim/simulator/device_layout.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

void modules(Simulator& device, const CommandLine& line) {
  // The process is obtained through require, and its own answer to the modules request is printed
  // one name per line.
  HostProcess& process = device.require(line.arg(0));
  std::vector<std::string> names = device.call(process, "modules");
  if (names.empty()) device.say("(no modules in " + process.bundleId() + ")");
  for (const std::string& name : names) device.say(name);
}

void expectModule(Simulator& device, const CommandLine& line) {
  const std::string& id = line.arg(0);
  const std::string& name = line.arg(1);
  const std::string& expected = choiceArg(line, 2, {"loaded", "not-loaded"});
  // find is used instead of require, so a process that is not running fails the expectation rather
  // than stopping the step with another error.
  HostProcess* process = device.find(id);
  if (!process)
    throw ExpectationFailed("module " + name + " " + expected + " in " + id,
                            "process " + id + " not running");
  std::vector<std::string> names = device.call(*process, "modules");
  // A name counts only on an exact match with one of the loaded names.
  const bool loaded = std::find(names.begin(), names.end(), name) != names.end();
  if ((expected == "loaded") != loaded) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    throw ExpectationFailed("module " + name + " " + expected + " in " + id,
                            "modules [" + list + "]");
  }
}

void installModuleCommand(Simulator& device, const CommandLine& line) {
  // Every word from the fourth on is a bundle id the module is installed for, so install-module
  // PATH X com.apple.Preferences com.apple.springboard installs X for two bundles.
  std::vector<std::string> bundles(line.words.begin() + 3, line.words.end());
  // resolveBuiltFile turns PATH into a file in the build folder before installing.
  installModule(resolveBuiltFile(line.arg(0)), line.arg(1), bundles);
  device.say("installed " + line.arg(1) + " for " + line.textAfterArgs(2) +
             " (loads when a matching process starts)");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"modules", "modules BUNDLEID", "lists the modules a process loaded", 1, 1,
                      false, &modules}),
    CommandRegistrar({"expect-module", "expect-module BUNDLEID NAME loaded|not-loaded",
                      "checks whether a process loaded a module", 3, 3, true, &expectModule}),
    CommandRegistrar({"install-module", "install-module PATH NAME BUNDLEID...",
                      "installs a module (PATH in the build folder) for the bundle ids", 3,
                      kAnyCount, false, &installModuleCommand}),
};

}  // namespace
}  // namespace sim
