// Runs the simulator as a person or a script would and checks what it prints,
// how it exits, and that it leaves no process or temporary device behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

// The simulator in a child process, its output (standard output and error
// together) read through a pipe.
class SimRun {
 public:
  // Both pipes are close-on-exec, so the simulator keeps only the ends duplicated onto 0, 1 and 2.
  // Without piped input the child reads /dev/null, so its standard input is never a terminal.
  // TMPDIR points the simulator's temporary devices into the test's folder, which noDeviceLeft
  // inspects. If execv fails, the child exits 127.
  SimRun(const std::vector<std::string>& args, const stdfs::path& tmpdir, bool pipedInput) {
    int output[2], input[2] = {-1, -1};
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
    if (pipedInput) {
      EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
    }
    std::vector<std::string> argv = {VGP_SIM_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // raw points into the strings held by argv, so argv must stay alive until execv runs.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      int in = pipedInput ? input[0] : ::open("/dev/null", O_RDONLY);
      ::dup2(in, 0);
      ::dup2(output[1], 1);
      ::dup2(output[1], 2);
      ::setenv("TMPDIR", tmpdir.c_str(), 1);
      ::execv(raw[0], raw.data());
      ::_exit(127);
    }
    ::close(output[1]);
    // The parent's copy of the write end was closed just above, so reads see end of file once the
    // simulator and every child holding the pipe have exited. out_ keeps the read end.
    out_ = output[0];
    // The parent also drops the read end of the input pipe. in_ keeps the write end, which finish
    // closes to give the simulator end of input.
    if (pipedInput) {
      ::close(input[0]);
      in_ = input[1];
    }
  }
  // A run that was never finished is killed with SIGKILL and reaped. exited_ prevents a second
  // waitpid on a pid that finish already reaped.
  ~SimRun() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) ::close(in_);
    ::close(out_);
  }

  // Sends the text in one write, and a short write fails the test. Because send returns void, the
  // ASSERT only returns from send, not from the test.
  void send(const std::string& text) {
    ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Reads until the output contains `text`; false at end of output or after 20 s.
  bool readUntil(const std::string& text) {
    // The whole buffer is searched after every read, so text split across two reads is still
    // found.
    while (output_.find(text) == std::string::npos)
      if (!readSome()) return false;
    return true;
  }

  // Closes the input, reads to the end and returns the exit status (128 + signal
  // when killed). The output ends only when every process that inherited it has
  // ended, so a process left behind shows as a timeout here.
  int finish() {
    // Closing the input first lets a simulator that reads its scenario from '-' reach end of input
    // and exit.
    if (in_ >= 0) {
      ::close(in_);
      in_ = -1;
    }
    // Stops at end of file or after 20 s with no output. Only end of file sets eof_.
    while (readSome()) {
    }
    EXPECT_TRUE(eof_) << "the output did not end: a process was left running";
    // -1 marks the timeout. The process is left running for the destructor to kill and reap.
    if (!eof_) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exited_ = true;
    // For example, death by SIGTERM gives 128 + 15 = 143, the shell's convention. A normal exit
    // gives its own code.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

 private:
  // Waits up to 20000 ms for data. A timeout or poll error returns false without setting eof_,
  // while a read of 0 (every writer closed) or a read error sets eof_.
  bool readSome() {
    pollfd entry{out_, POLLIN, 0};
    if (::poll(&entry, 1, 20000) <= 0) return false;
    char buffer[4096];
    ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int in_ = -1;
  bool eof_ = false;
  bool exited_ = false;
  std::string output_;
};

// Collects every number after 'pid ' in the order printed. The tests take the first as SpringBoard
// and the second as the launched app.
std::vector<pid_t> pidsIn(const std::string& output) {
  std::vector<pid_t> pids;
  std::regex pid("pid ([0-9]+)");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), pid);
       it != std::sregex_iterator(); ++it)
    pids.push_back(std::stoi((*it)[1]));
  return pids;
}

// Signal 0 only tests for the process. Any error other than ESRCH, such as EPERM, means a process
// with that pid still exists.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

class Simulator : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the name of the folder it
    // created.
    char pattern[] = "/tmp/vgp-sim-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // tmp starts empty, so noDeviceLeft can tell whether the simulator removed every temporary
    // device it made there.
    stdfs::create_directory(dir_ / "tmp");
  }
  void TearDown() override { stdfs::remove_all(dir_); }

  stdfs::path writeScenario(const std::string& text) {
    stdfs::path file = dir_ / "test.scenario";
    std::ofstream(file) << text;
    return file;
  }
  // The simulator's temporary devices go here; each must be gone when it exits.
  stdfs::path tmpdir() const { return dir_ / "tmp"; }
  // std::filesystem::is_empty throws if tmp no longer exists, so a simulator that removed the
  // folder itself fails the test with an exception.
  bool noDeviceLeft() const { return stdfs::is_empty(tmpdir()); }

  stdfs::path dir_;
};

struct BadScenario {
  const char* title;
  const char* text;
  const char* report;  // after "scenario FILE:"
};

// Each scenario ends with "echo AFTER", which must not run.
const BadScenario kBadScenarios[] = {
    {"FailedProcessExpectation",
     "processes\n# comment\n\nexpect-process com.apple.camera running\n",
     "4: expected process com.apple.camera running, saw stopped"},
    {"FailedModuleExpectation", "expect-module com.apple.springboard Nope loaded\n",
     "1: expected module Nope loaded in com.apple.springboard, saw modules ["},
    {"ModuleOfAStoppedProcess", "expect-module com.apple.camera Nope not-loaded\n",
     "1: expected module Nope not-loaded in com.apple.camera, saw process com.apple.camera not "
     "running"},
    {"FailedOutputExpectation", "echo hello\nexpect-output goodbye\n",
     "2: expected output containing \"goodbye\", saw \"hello\""},
    {"FailedLogExpectation", "expect-log com.apple.camera never logged\n",
     "1: expected a line logged by com.apple.camera containing \"never logged\", saw process "
     "com.apple.camera never launched"},
    {"UnknownCommand", "echo one\n  tap-icon Mail\n", "2: unknown command 'tap-icon'"},
    {"MissingArgument", "wait\n", "1: usage: wait SECONDS"},
    {"ExtraArgument", "launch com.apple.camera now\n", "1: usage: launch BUNDLEID"},
    {"NotANumber", "wait soon\n", "1: 'soon' is not a number of seconds"},
    {"NegativeTime", "wait -1\n", "1: '-1' is not a number of seconds"},
    {"NotAChoice", "expect-process com.apple.springboard asleep\n",
     "1: 'asleep' is not one of the choices (usage: expect-process BUNDLEID running|stopped)"},
    {"NotABundleId", "launch ../../bin/sh\n", "1: '../../bin/sh' is not a bundle identifier"},
    {"ProcessNotRunning", "send com.apple.camera ping\n",
     "1: process com.apple.camera is not running"},
    {"HostRefusesCommand", "send com.apple.springboard frobnicate\n",
     "1: com.apple.springboard answered: unknown command 'frobnicate'"},
    {"MissingModuleFile", "install-module no/such/file.so Nope com.apple.springboard\n",
     "1: no module file"},
    {"ModuleNameWithASlash", "install-module tests/sim/ExampleModule.so ../Nope com.apple.camera\n",
     "1: '../Nope' is not a plain module name"},
};

// Adds a parameter to the simulator fixture, so each BadScenario runs as its own test with a fresh
// folder.
class BadScenarios : public Simulator, public testing::WithParamInterface<BadScenario> {};

TEST_P(BadScenarios, StopAtTheLineAndSayWhy) {
  const BadScenario& c = GetParam();
  // The appended 'echo AFTER' is the last line, so its output appearing would show the run
  // continued past the failing line.
  stdfs::path file = writeScenario(std::string(c.text) + "echo AFTER\n");
  SimRun run({"--scenario", file.string()}, tmpdir(), false);
  // A failing scenario line ends the run with status 1. Bad options end it with 2, as
  // OptionsAndTheirErrors checks.
  EXPECT_EQ(run.finish(), 1);
  EXPECT_NE(run.output().find("scenario " + file.string() + ":" + c.report), std::string::npos)
      << run.output();
  EXPECT_EQ(run.output().find("AFTER"), std::string::npos) << run.output();
  EXPECT_TRUE(noDeviceLeft());
}

// Lets gtest print a parameter by its title instead of dumping the struct's bytes.
void PrintTo(const BadScenario& c, std::ostream* out) { *out << c.title; }

// Names each instance by its title, for example
// Lines/BadScenarios.StopAtTheLineAndSayWhy/NotANumber.
INSTANTIATE_TEST_SUITE_P(Lines, BadScenarios, testing::ValuesIn(kBadScenarios),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(Simulator, FailureEndsEveryProcess) {
  // Preferences runs next to SpringBoard, so the processes listing prints two pids before the
  // failing expectation ends the run.
  stdfs::path file = writeScenario(
      "launch com.apple.Preferences\nprocesses\nexpect-process com.apple.camera running\n");
  SimRun run({"--scenario", file.string()}, tmpdir(), false);
  EXPECT_EQ(run.finish(), 1);
  std::vector<pid_t> pids = pidsIn(run.output());
  ASSERT_EQ(pids.size(), 2u) << run.output();
  // Checked after finish, which has already waited until no process held the output pipe.
  for (pid_t pid : pids) EXPECT_FALSE(processExists(pid)) << pid;
}

TEST_F(Simulator, TerminationSignalEndsEveryProcess) {
  // '-' reads the scenario from the input pipe, so lines can be sent while the simulator runs.
  SimRun run({"--scenario", "-"}, tmpdir(), true);
  run.send("launch com.apple.Preferences\nprocesses\n");
  // Waiting for the listing makes sure both pids are printed before the signal is sent.
  ASSERT_TRUE(run.readUntil("com.apple.Preferences  running")) << run.output();
  std::vector<pid_t> pids = pidsIn(run.output());
  ASSERT_EQ(pids.size(), 2u) << run.output();

  ::kill(run.pid(), SIGTERM);
  // The simulator must stop its processes and then die by the signal itself instead of exiting
  // with a code, which gives 128 + SIGTERM.
  EXPECT_EQ(run.finish(), 128 + SIGTERM);
  EXPECT_NE(run.output().find("stopped by signal"), std::string::npos) << run.output();
  for (pid_t pid : pids) EXPECT_FALSE(processExists(pid)) << pid;
  EXPECT_TRUE(noDeviceLeft());
}

TEST_F(Simulator, AProcessKilledFromOutsideShowsAsStoppedAndTheHomeScreenComesBack) {
  SimRun run({"--scenario", "-"}, tmpdir(), true);
  // activate brings the camera to the front, and the listing then shows SpringBoard and the
  // camera.
  run.send("activate com.apple.camera\nprocesses\n");
  ASSERT_TRUE(run.readUntil("com.apple.camera  running")) << run.output();
  std::vector<pid_t> pids = pidsIn(run.output());
  ASSERT_EQ(pids.size(), 2u);

  ::kill(pids[1], SIGKILL);
  // The camera was just killed with SIGKILL from outside the simulator. These lines expect it
  // reported as stopped and SpringBoard in front again, and the listing then names signal 9.
  run.send(
      "expect-process com.apple.camera stopped\nexpect-process com.apple.springboard running\n"
      "processes\nscreen\nexpect-output front: com.apple.springboard\n"
      "expect-process com.apple.camera stopped\n");
  EXPECT_EQ(run.finish(), 0) << run.output();
  EXPECT_NE(run.output().find("com.apple.camera  stopped, killed by signal 9"), std::string::npos)
      << run.output();
}

TEST_F(Simulator, WithoutTerminalOrScenarioPlaysTheDemo) {
  // With no scenario and /dev/null as input, the output must show the Lock button pressed, the
  // password prompt, Mail in front and the end of the demo.
  SimRun run({}, tmpdir(), false);
  EXPECT_EQ(run.finish(), 0) << run.output();
  EXPECT_NE(run.output().find("pressed UIButton \"Lock\""), std::string::npos) << run.output();
  EXPECT_NE(run.output().find("UILabel \"Please enter your password:\""), std::string::npos)
      << run.output();
  EXPECT_NE(run.output().find("front: com.apple.mobilemail"), std::string::npos) << run.output();
  EXPECT_NE(run.output().find("Demo finished"), std::string::npos) << run.output();
  EXPECT_TRUE(noDeviceLeft());
}

TEST_F(Simulator, GivenRootPersists) {
  stdfs::path root = dir_ / "device";
  stdfs::path file =
      writeScenario("install-module tests/sim/ExampleModule.so ExampleModule com.apple.camera\n");
  // With --root the device tree stays after exit. The preference folders must exist, along with
  // the module placed as ExampleModule.dylib and its plist.
  SimRun run({"--root", root.string(), "--scenario", file.string()}, tmpdir(), false);
  EXPECT_EQ(run.finish(), 0) << run.output();
  for (const char* path : {"var/mobile/Library/Preferences", "System/Library/PreferenceBundles",
                           "Library/MobileSubstrate/DynamicLibraries/ExampleModule.dylib",
                           "Library/MobileSubstrate/DynamicLibraries/ExampleModule.plist"})
    EXPECT_TRUE(stdfs::exists(root / path)) << path;
}

// status is the expected exit code, and output is text that must appear somewhere in what the run
// prints.
struct OptionCase {
  std::vector<std::string> args;
  int status;
  const char* output;
};

TEST_F(Simulator, OptionsAndTheirErrors) {
  // --help exits 0. An unknown option, an option missing its value and an unreadable scenario each
  // exit 2. The missing scenario lies inside dir_, where SetUp never creates it.
  const OptionCase cases[] = {
      {{"--help"}, 0, "--scenario FILE"},
      {{"--help"}, 0, "expect-module BUNDLEID NAME loaded|not-loaded"},
      {{"--frobnicate"}, 2, "unknown or incomplete option --frobnicate"},
      {{"--scenario"}, 2, "unknown or incomplete option --scenario"},
      {{"--scenario", (dir_ / "missing.scenario").string()}, 2, "cannot read scenario"},
  };
  for (const OptionCase& c : cases) {
    SimRun run(c.args, tmpdir(), false);
    // args[0] names the failing case, and the two --help cases share that name.
    EXPECT_EQ(run.finish(), c.status) << c.args[0];
    EXPECT_NE(run.output().find(c.output), std::string::npos) << run.output();
  }
}

}  // namespace
