// vellgard-sim: boots a simulated device and runs a scenario, a demo or an
// interactive session on it.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "sim/simulator/command.h"
#include "sim/simulator/demo.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/interruptible.h"
#include "sim/simulator/script.h"
#include "sim/simulator/simulator.h"

namespace {

constexpr const char* kUsage =
    "usage: vellgard-sim [--device NAME] [--scenario FILE|-] [--root DIR] [--screenshots DIR]\n"
    "                    [--real-time] [--quiet] [--echo-log]\n"
    "\n"
    "Boots a simulated device (SpringBoard starts at once), installs the built\n"
    "locker package into it, and then:\n"
    "  - with --scenario FILE, runs the file's steps and exits 0 when every\n"
    "    expectation held, 1 at the first that did not (FILE - reads standard input);\n"
    "  - on a terminal, prompts for commands (help lists them, quit ends);\n"
    "  - otherwise plays a short demo and exits 0.\n"
    "Every process is ended on exit, on an error and on Ctrl-C.\n"
    "\n"
    "  --device NAME     the device to simulate (see below); by default an iPhone 6\n"
    "  --scenario FILE   one command a line; blank lines and lines starting with #\n"
    "                    are skipped\n"
    "  --root DIR        keep the device in DIR (made when missing); by default a\n"
    "                    fresh temporary folder is used and removed on exit\n"
    "  --screenshots DIR save a picture of every screen step in DIR (made when\n"
    "                    missing): 001-com.apple.springboard.png, 002-...\n"
    "  --real-time       processes run on real time; by default they share a\n"
    "                    virtual clock that moves only with wait, so runs repeat exactly\n"
    "  --quiet           no transcript of the steps and of logged lines\n"
    "  --echo-log        processes also print what they log to standard error\n"
    "  --help            this text\n";

struct Arguments {
  sim::SimOptions options;
  std::string scenario;
};

// Each option with a value takes the next argument. When that argument is missing, value() returns
// null, the branch fails and the option is reported as incomplete. A repeated option overwrites
// the earlier value.
bool parse(int argc, char** argv, Arguments& args, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (arg == "--device" && (v = value())) {
      args.options.device = v;
    } else if (arg == "--scenario" && (v = value())) {
      args.scenario = v;
    } else if (arg == "--root" && (v = value())) {
      args.options.root = v;
    } else if (arg == "--screenshots" && (v = value())) {
      args.options.screenshots = v;
    } else if (arg == "--real-time") {
      args.options.realTime = true;
    } else if (arg == "--quiet") {
      args.options.quiet = true;
    } else if (arg == "--echo-log") {
      args.options.echoLog = true;
    } else {
      error = "unknown or incomplete option " + arg;
      return false;
    }
  }
  return true;
}

// Every line is kept as read, blank and comment lines included. Returns false when the file cannot
// be opened or a read fails, not at normal end of file.
bool readScenario(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return !in.bad();
}

// The folder for the pictures of screen steps, made when missing.
bool prepareScreenshots(const std::filesystem::path& folder) {
  std::error_code error;
  // An existing folder, or a link to one, is used as it is, because is_directory follows links.
  if (std::filesystem::is_directory(folder, error)) return true;
  std::string reason = "it is not a folder";
  // symlink_status counts a dangling link as existing, so that case is reported as "not a folder"
  // rather than created through.
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
    // create_directories returns false when it made nothing, and its error message becomes the
    // reason.
    if (std::filesystem::create_directories(folder, error)) return true;
    reason = error.message();
  }
  std::cerr << "vellgard-sim: cannot keep screenshots in " << folder.string() << ": " << reason
            << "\n";
  return false;
}

int run(const Arguments& args) {
  std::vector<std::string> scenario;
  // Standard input is not read in advance; "-" lets the runner stream it line by line.
  if (!args.scenario.empty() && args.scenario != "-" && !readScenario(args.scenario, scenario)) {
    std::cerr << "vellgard-sim: cannot read scenario " << args.scenario << ": "
              << std::strerror(errno) << "\n";
    return 2;
  }
  // Checked before the device boots, so a bad folder stops the run before any process starts.
  if (args.options.screenshots && !prepareScreenshots(*args.options.screenshots)) return 2;
  sim::Simulator device(args.options, std::cout);
  device.boot();
  sim::ScriptRunner runner(device, std::cerr);
  int status;
  // Choice order: "-" reads standard input, a file runs its lines, a terminal gets the prompt and
  // any other input plays the demo. The runner's status becomes the exit code.
  if (args.scenario == "-")
    status = runner.runStream(STDIN_FILENO, "-");
  else if (!args.scenario.empty())
    status = runner.runScenario(scenario, args.scenario);
  else if (::isatty(STDIN_FILENO))
    status = runner.runInteractive(STDIN_FILENO);
  else
    status = runner.runScenario(sim::demoScript(), "demo");
  // Runs only on a normal return; an exception passes straight to the handlers in main.
  device.shutdown();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for before parsing, so --help or -h anywhere wins, even beside unknown options.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kUsage << "\nDevices:\n";
      for (const sim::SimulatedDevice& known : sim::simulatedDevices())
        std::cout << "  " << known.name << "  " << known.identity.machine << ", "
                  << known.identity.screenWidth << " x " << known.identity.screenHeight << " points"
                  << (known.identity.fingerprintSensor ? ", fingerprint sensor" : "")
                  << (known.identity.isTablet() ? ", tablet settings panel"
                                                : ", phone settings panel")
                  << "\n";
      std::cout << "\nCommands of scenarios and of the prompt:\n";
      for (const sim::SimCommand* command : sim::allCommands())
        std::cout << "  " << command->usage << "\n      " << command->summary << "\n";
      return 0;
    }
  }
  Arguments args;
  std::string error;
  // Exit code 2 is for command-line and setup problems, 1 for errors during the run and 128 plus N
  // for a signal.
  if (!parse(argc, argv, args, error)) {
    std::cerr << "vellgard-sim: " << error << "\n" << kUsage;
    return 2;
  }
  // Installed before any process starts, so Ctrl-C during boot already becomes Interrupted.
  sim::installStopHandlers();
  try {
    return run(args);
  } catch (const sim::Interrupted& stop) {
    // Flushing stdout first makes the transcript end before the message on stderr.
    std::cout.flush();
    std::cerr << "vellgard-sim: " << stop.what() << "; every process has been ended\n";
    // Follows the shell convention of 128 plus the signal number, for example 130 for SIGINT.
    return 128 + stop.signal;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "vellgard-sim: " << e.what() << "\n";
    return 1;
  }
}
