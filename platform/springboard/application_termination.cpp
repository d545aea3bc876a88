#include "platform/springboard/application_termination.h"

#include "platform/posix/signals.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_ui_controller.h"

namespace sb {
namespace {

ProcessTerminator& terminator() {
  static ProcessTerminator* t = new ProcessTerminator;
  return *t;
}

// The application runs no more: its record has no pid, and it is not in front.
void forget(SBApplication* app) {
  app->pid = 0;
  SBUIController* ui = SBUIController::shared();
  if (ui->frontApplication.get() == app) ui->frontApplication = nullptr;
}

}  // namespace

void setProcessTerminator(ProcessTerminator t) { terminator() = std::move(t); }

bool terminateApplicationWithPid(int pid) {
  if (pid <= 0) return false;
  for (const auto& app : SBApplicationController::shared()->applications) {
    if (app->pid != pid) continue;
    objc::Ref<SBApplication> ended = app;
    forget(ended.get());
    if (terminator()) terminator()(ended->bundleIdentifier, pid);
    return true;
  }
  return false;
}

void applicationStarted(const std::string& bundleIdentifier, int pid) {
  if (SBApplication* app = SBApplicationController::shared()->find(bundleIdentifier))
    app->pid = pid;
}

void applicationExited(const std::string& bundleIdentifier) {
  if (SBApplication* app = SBApplicationController::shared()->find(bundleIdentifier)) forget(app);
}

namespace {
// Every signal a device process sends ends the application it names: the
// applications' processes take no signal handlers.
[[maybe_unused]] const bool kSignalsRouted = [] {
  posix::setSignalRoute([](int pid, int) { return terminateApplicationWithPid(pid); });
  return true;
}();
}  // namespace

}  // namespace sb
