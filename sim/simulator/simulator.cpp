/*
 * Owns the simulated device: a root folder (given or temporary), one HostProcess entry per
 * launched bundle identifier, the shared virtual clock and the step transcript. Exchanges with
 * processes go through tryCall, which notices a process that has ended, or call, which also turns
 * an ended process or an error reply into SimError. settle repeats rounds until no process reports
 * work and SpringBoard neither ended an application nor changed its front one. wait moves the
 * clock deadline by deadline across all processes, settling at each. shutdown does its work only
 * once and stops processes in reverse launch order.
 */
#include "sim/simulator/simulator.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/backboard/user_interface.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/process_info.h"
#include "sim/protocol/control_protocol.h"
#include "sim/settings/bundle_install.h"
#include "sim/simulator/device_layout.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/interruptible.h"

namespace sim {
namespace {

namespace stdfs = std::filesystem;

// Rounds of settling before the device counts as never coming to rest (for
// example two processes that answer each other's notifications forever).
constexpr int kMaxSettleRounds = 1000;
// Timer deadlines one wait may stop at.
constexpr int kMaxWaitSteps = 100000;

// Uses TMPDIR when it is set and non-empty, else /tmp; mkdtemp fills in the X's in place, so
// pattern then names the created folder.
stdfs::path makeTemporaryRoot() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vellgard-sim-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw SimError("cannot create a temporary device root");
  return pattern;
}

// Prefers a vgp-host beside the running executable, found through /proc/self/exe; when that link
// cannot be read or no such file exists, the built-in VGP_HOST_PROGRAM path is used.
stdfs::path findHostProgram() {
  std::error_code ec;
  stdfs::path self = stdfs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    stdfs::path beside = self.parent_path() / "vgp-host";
    if (stdfs::exists(beside, ec)) return beside;
  }
  return VGP_HOST_PROGRAM;
}

// Accepts only non-empty ASCII letters, digits, '.', '-' and '_', so an identifier stays one word
// in the command lines built from it.
bool isBundleId(const std::string& id) {
  if (id.empty()) return false;
  for (char c : id) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '.' || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

Simulator::Simulator(SimOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
  std::error_code ec;
  // Failures of create_directories and absolute are swallowed by ec; only the is_directory check
  // decides whether the root is usable.
  if (options_.root) {
    stdfs::create_directories(*options_.root, ec);
    root_ = stdfs::absolute(*options_.root, ec);
    if (!stdfs::is_directory(root_, ec))
      throw SimError("cannot use " + options_.root->string() + " as the device root");
  } else {
    root_ = makeTemporaryRoot();
    temporaryRoot_ = true;
  }
  hostProgram_ = options_.hostProgram.empty() ? findHostProgram() : options_.hostProgram;
  ns::ProcessInfo::set({"vellgard-sim", "/var/mobile"});
  ns::fs::setDeviceRoot(root_);
  // A destructor does not run after a constructor throws, so shutdown is called here to stop any
  // started process and remove a temporary root.
  try {
    layOutDevice();
    for (const ModuleInstall& module : installList()) installBuiltModule(module);
    installPreferenceBundles();
    installCameraRoll();
  } catch (...) {
    shutdown();
    throw;
  }
}

Simulator::~Simulator() { shutdown(); }

void Simulator::boot() {
  launch(kSpringBoard);
  settle();  // shows what start-up logged before the first step
}

void Simulator::shutdown() {
  // shutDown_ lets the explicit call and the destructor both run this, with the work done once.
  if (shutDown_) return;
  shutDown_ = true;
  // SpringBoard, started first, ends last.
  for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) (*it)->stop();
  processes_.clear();
  if (temporaryRoot_) {
    std::error_code ec;
    stdfs::remove_all(root_, ec);
  }
}

HostProcess& Simulator::launch(const std::string& bundleId) {
  if (!isBundleId(bundleId)) throw UsageError("'" + bundleId + "' is not a bundle identifier");
  // A running process is returned as is; an ended entry with the same identifier is erased before
  // the new one is appended.
  if (HostProcess* running = find(bundleId)) return *running;
  LaunchSpec launch;
  launch.program = hostProgram_;
  launch.root = root_;
  launch.bundleId = bundleId;
  // Under virtual time a new process's clock starts at the shared now_, not at zero.
  if (virtualTime()) launch.clockStart = now_;
  launch.echoLog = options_.echoLog;
  auto process = std::make_unique<HostProcess>(launch);
  HostProcess& started = *process;
  std::erase_if(processes_, [&](const auto& p) { return p->bundleId() == bundleId; });
  processes_.push_back(std::move(process));
  // Portrait is taken as a new process's starting state, so rotate is sent only for another
  // orientation.
  if (orientation_ != "portrait") call(started, "rotate " + orientation_);
  // SpringBoard's record gets the real pid, which terminated-applications later reports back;
  // tryCall keeps an ended SpringBoard from failing the launch.
  if (HostProcess* springboard = find(kSpringBoard); springboard && springboard != &started)
    tryCall(*springboard, "application-started " + bundleId + " " + std::to_string(started.pid()));
  return started;
}

void Simulator::rotate(const std::string& orientation) {
  orientation_ = orientation;
  for (HostProcess* process : runningProcesses()) call(*process, "rotate " + orientation);
}

void Simulator::quit(const std::string& bundleId) {
  HostProcess& process = require(bundleId);
  if (HostProcess* springboard = find(kSpringBoard); springboard && springboard != &process)
    tryCall(*springboard, "application-exited " + bundleId);
  // Keep what it logged before it goes.
  collectLogs();
  process.stop();
  // endReported is set so that runningProcesses does not announce this deliberate quit as an ended
  // process.
  process.endReported = true;
}

HostProcess* Simulator::find(const std::string& bundleId) {
  for (auto& p : processes_)
    if (p->bundleId() == bundleId && p->running()) return p.get();
  return nullptr;
}

HostProcess& Simulator::require(const std::string& bundleId) {
  if (HostProcess* p = find(bundleId)) return *p;
  throw SimError("process " + bundleId + " is not running");
}

std::vector<HostProcess*> Simulator::runningProcesses() {
  std::vector<HostProcess*> running;
  for (auto& p : processes_) {
    if (p->running())
      running.push_back(p.get());
    else
      noticeEnded(*p);
  }
  return running;
}

void Simulator::noticeEnded(HostProcess& process) {
  // The announcement and SpringBoard's notice happen once per process.
  if (process.endReported) return;
  process.endReported = true;
  out_ << "process " << process.bundleId() << " ended (" << process.status() << ")\n";
  // SpringBoard's record forgets it, so a crashed application is not brought back.
  if (HostProcess* springboard = find(kSpringBoard); springboard && springboard != &process)
    tryCall(*springboard, "application-exited " + process.bundleId());
}

// An empty reply means the process could not answer; it is announced as ended, and the caller
// decides whether that is an error.
std::optional<protocol::Reply> Simulator::tryCall(HostProcess& process, const std::string& line) {
  auto reply = process.request(line);
  if (!reply) noticeEnded(process);
  return reply;
}

std::vector<std::string> Simulator::call(HostProcess& process, const std::string& line) {
  auto reply = tryCall(process, line);
  if (!reply)
    throw SimError("process " + process.bundleId() + " has ended (" + process.status() + ")");
  if (!reply->ok()) throw SimError(process.bundleId() + " answered: " + reply->error);
  return reply->lines;
}

void Simulator::post(const std::string& name) {
  if (name.empty()) throw UsageError("a notification needs a name");
  ns::darwin::post(name);
}

void Simulator::settle() {
  for (int round = 0; round < kMaxSettleRounds; ++round) {
    bool worked = false;
    for (HostProcess* process : runningProcesses()) {
      auto reply = tryCall(*process, "settle");
      if (!reply) continue;  // it ended; nothing more to settle there
      if (!reply->ok()) throw SimError(process->bundleId() + " cannot settle: " + reply->error);
      if (!reply->lines.empty() && reply->lines.front() == "work") worked = true;
    }
    // Short-circuit order: terminated applications are checked only in a round with no work, and
    // the front is followed only when nobody was ended. Example: SpringBoard puts Mail in front;
    // round 1 launches Mail; if Mail's start-up answers "work" in round 2, round 3 runs, and a
    // quiet round 3 returns.
    if (!worked && !endTerminatedApplications() && !followFrontApplication()) {
      // Shown now, so that lines appear in the order time made them.
      collectLogs();
      return;
    }
  }
  throw SimError("the processes are still busy after " + std::to_string(kMaxSettleRounds) +
                 " rounds of settling");
}

bool Simulator::endTerminatedApplications() {
  HostProcess* springboard = find(kSpringBoard);
  if (!springboard) return false;
  auto reply = tryCall(*springboard, "terminated-applications");
  if (!reply || !reply->ok()) return false;
  bool ended = false;
  for (const std::string& line : reply->lines) {
    const std::vector<std::string> words = protocol::splitWords(line);
    if (words.size() != 2) continue;
    // Only the process that runs as that application under that very pid.
    HostProcess* process = find(words[0]);
    // The pid must match as well, so a process relaunched under that identifier after
    // SpringBoard's kill keeps running.
    if (!process || std::to_string(process->pid()) != words[1]) continue;
    // Logs are fetched before the kill so nothing is lost; endReported keeps noticeEnded from
    // reporting the process a second time.
    collectLogs();
    process->kill();
    process->endReported = true;
    say("process " + words[0] + " ended by SpringBoard");
    ended = true;
  }
  return ended;
}

bool Simulator::followFrontApplication() {
  HostProcess* springboard = find(kSpringBoard);
  if (!springboard) return false;
  auto reply = tryCall(*springboard, "device-state");
  if (!reply || !reply->ok() || reply->lines.empty()) return false;
  const std::string& line = reply->lines.front();
  // The first device-state line is "front BUNDLEID", or "front" alone for the home screen, which
  // leaves front empty.
  const std::string front = line.rfind("front ", 0) == 0 ? line.substr(6) : std::string();
  // When the front is unchanged, this returns early only if it is the home screen or its process
  // still runs; a front application whose process ended falls through and is launched again.
  if (front == front_ && (front.empty() || find(front))) return false;
  // A still-running previous front application that was replaced is sent to the background before
  // the new one comes up.
  if (HostProcess* left = front_.empty() ? nullptr : find(front_); left && front != front_)
    call(*left, "background");
  front_ = front;
  if (front.empty()) return true;
  if (HostProcess* back = find(front))
    call(*back, "foreground");
  else
    launch(front);
  return true;
}

void Simulator::restartIfAsked() {
  if (!backboard::restartRequested()) return;
  backboard::clearRestartRequest();
  collectLogs();
  // Identifiers are copied before quitting, since quit changes which processes run; clearing
  // front_ makes the next settle follow whatever the new SpringBoard puts in front.
  std::vector<std::string> running;
  for (HostProcess* process : runningProcesses()) running.push_back(process->bundleId());
  // SpringBoard, started first, ends last.
  for (auto it = running.rbegin(); it != running.rend(); ++it) quit(*it);
  front_.clear();
  boot();
  say("user interface restarted: every process ended and SpringBoard started again");
}

void Simulator::advanceAllTo(double time) {
  // An ended process is skipped, but an error reply stops the advance, and now_ then keeps its old
  // value.
  for (HostProcess* process : runningProcesses()) {
    auto reply = tryCall(*process, "advance-to " + protocol::formatTime(time));
    if (reply && !reply->ok())
      throw SimError(process->bundleId() + " cannot advance its clock: " + reply->error);
  }
  now_ = time;
}

void Simulator::wait(double seconds) {
  // The negated comparison also rejects NaN, and isfinite rejects infinity, both with the same
  // message.
  if (!(seconds >= 0) || !std::isfinite(seconds)) throw UsageError("cannot wait a negative time");
  if (!virtualTime()) {
    sleepFor(seconds);
    now_ += seconds;
    settle();
    return;
  }
  const double target = now_ + seconds;
  settle();
  // Example: now_ 0, wait 0.5, deadlines 0.2 and 0.7; the clock advances to 0.2 and settles, the
  // next earliest deadline 0.7 exceeds 0.5, so the loop breaks and everyone advances to 0.5.
  for (int step = 0;; ++step) {
    if (step >= kMaxWaitSteps)
      throw SimError("timers keep firing: more than " + std::to_string(kMaxWaitSteps) +
                     " deadlines in one wait");
    std::optional<double> earliest;
    for (HostProcess* process : runningProcesses()) {
      auto reply = tryCall(*process, "next-deadline");
      // A process with no timers answers "none"; ended or failing processes are skipped as well.
      if (!reply || !reply->ok() || reply->lines.empty() || reply->lines.front() == "none")
        continue;
      double deadline = std::strtod(reply->lines.front().c_str(), nullptr);
      if (!earliest || deadline < *earliest) earliest = deadline;
    }
    if (!earliest || *earliest > target) break;
    // A deadline earlier than now_ is handled at now_, so the clock never moves back.
    advanceAllTo(std::max(*earliest, now_));
    settle();
  }
  advanceAllTo(target);
  settle();
}

void Simulator::collectLogs() {
  for (HostProcess* process : runningProcesses()) {
    // Asking from the count already kept fetches only new lines; lines are kept even when quiet
    // suppresses printing.
    auto reply = tryCall(*process, "log " + std::to_string(process->logLines.size()));
    if (!reply || !reply->ok()) continue;
    for (std::string& line : reply->lines) {
      if (!options_.quiet) out_ << "  [" << process->bundleId() << "] " << line << "\n";
      process->logLines.push_back(std::move(line));
    }
  }
}

// Said lines are printed even when quiet, unlike collected logs, and join the step's output that
// expectations read.
void Simulator::say(const std::string& line) {
  out_ << line << "\n";
  stepOutput_.push_back(line);
}

void Simulator::beginStep() { stepOutput_.clear(); }

void Simulator::endStep(bool keepOutput) {
  // The flush puts each step's transcript out before the next line is read.
  if (keepOutput) lastStepOutput_ = std::move(stepOutput_);
  stepOutput_.clear();
  out_.flush();
}

}  // namespace sim
