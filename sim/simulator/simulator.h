// The simulated device: its root folder, its processes and their shared clock.
//
//   sim::Simulator device({.realTime = false});   // fresh temporary root, modules installed
//   device.boot();                                 // SpringBoard starts
//   device.launch("com.apple.Preferences");
//   device.post("vexa.vellgardpro.update.all.settings");
//   device.wait(0.5);                              // every process's timers, in order
//   device.shutdown();                             // every process ends; a temporary root goes
//
// The application SpringBoard has in front runs: when SpringBoard brings one
// up, the simulator starts its process (or tells it that it is in front
// again) and tells the one it replaced that it went to the background, as
// the device does; SpringBoard's record of it gets the process's pid, and an
// application SpringBoard ends (a kill through that record) is stopped.
// Settling includes this.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/simulator/host_process.h"

namespace sim {

inline constexpr const char* kSpringBoard = "com.apple.springboard";

struct SimOptions {
  std::optional<std::filesystem::path> root;  // persists; a temporary root otherwise
  bool realTime = false;
  bool quiet = false;                 // no transcript of steps and logged lines
  bool echoLog = false;               // processes also print logged lines to standard error
  std::filesystem::path hostProgram;  // empty: found beside the simulator
};

class Simulator {
 public:
  explicit Simulator(SimOptions options, std::ostream& out);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Starts the processes a device has from the start.
  void boot();
  // Ends every process and removes a temporary root. Never throws.
  void shutdown();

  const std::filesystem::path& root() const { return root_; }
  bool virtualTime() const { return !options_.realTime; }
  bool quiet() const { return options_.quiet; }
  double now() const { return now_; }

  // Processes.
  HostProcess& launch(const std::string& bundleId);  // the running one if there is one
  // Ends the process; SpringBoard learns that it has ended.
  void quit(const std::string& bundleId);
  // Turns the device: every process now and every one started later.
  void rotate(const std::string& orientation);
  // The application in front as the simulator last followed it ("" for the home screen).
  const std::string& frontApplication() const { return front_; }
  HostProcess* find(const std::string& bundleId);     // running only
  HostProcess& require(const std::string& bundleId);  // throws SimError when not running
  std::vector<HostProcess*> runningProcesses();
  // Every process launched so far, in launch order, running or not.
  const std::vector<std::unique_ptr<HostProcess>>& allProcesses() const { return processes_; }
  // A command's reply lines; throws SimError when the process has ended or
  // answers with an error.
  std::vector<std::string> call(HostProcess& process, const std::string& line);

  // Time and notifications.
  void post(const std::string& name);
  // Moves the shared clock forward, stopping at every timer deadline of any
  // process and settling everyone there.
  void wait(double seconds);
  // Lets every process run its pending work until a whole round does none,
  // then shows what they logged.
  void settle();
  // Fetches what processes logged since the last fetch and shows it.
  void collectLogs();
  // When a process asked for a restart of the user interface, ends every
  // process and boots SpringBoard again, and says so.
  void restartIfAsked();

  // Output of steps: printed, and kept for expectations about the last step.
  void say(const std::string& line);
  void beginStep();
  void endStep(bool keepOutput);
  const std::vector<std::string>& lastStepOutput() const { return lastStepOutput_; }
  std::ostream& out() { return out_; }

  void requestEnd() { endRequested_ = true; }
  bool endRequested() const { return endRequested_; }

 private:
  std::optional<protocol::Reply> tryCall(HostProcess& process, const std::string& line);
  void noticeEnded(HostProcess& process);
  void advanceAllTo(double time);
  // Follows SpringBoard's front application; true when that changed something.
  bool followFrontApplication();
  // Stops the applications SpringBoard has ended (a kill through its
  // application records); true when it stopped one.
  bool endTerminatedApplications();

  SimOptions options_;
  std::ostream& out_;
  std::filesystem::path root_;
  bool temporaryRoot_ = false;
  std::filesystem::path hostProgram_;
  double now_ = 0;
  std::vector<std::unique_ptr<HostProcess>> processes_;
  std::string front_;
  std::string orientation_ = "portrait";
  std::vector<std::string> stepOutput_;
  std::vector<std::string> lastStepOutput_;
  bool endRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace sim
