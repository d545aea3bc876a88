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

}  // namespace

void setProcessTerminator(ProcessTerminator t) { terminator() = std::move(t); }

bool terminateApplicationWithPid(int pid) {
  if (pid <= 0) return false;
  for (const auto& app : SBApplicationController::shared()->applications) {
    if (app->pid != pid) continue;
    objc::Ref<SBApplication> ended = app;
    ended->pid = 0;
    SBUIController* ui = SBUIController::shared();
    if (ui->frontApplication == ended) ui->frontApplication = nullptr;
    if (terminator()) terminator()(ended->bundleIdentifier, pid);
    return true;
  }
  return false;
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
