/*
 * Implements SBApplication's runtime messages over its plain fields, plus the process start behind
 * willActivate. A pid of 0 means not running. willActivate counts every activation but starts a
 * process only when pid is 0, using the launcher set by setProcessLauncher or, without one, a
 * counter.
 */
#include "platform/springboard/sb_application.h"

namespace {

SBApplication* asApp(objc::id self) { return static_cast<SBApplication*>(self); }

SBApplication::ProcessLauncher& launcher() {
  // One launcher for the whole process; it starts empty.
  static SBApplication::ProcessLauncher* l = new SBApplication::ProcessLauncher;
  return *l;
}

int startProcess(const std::string& bundleIdentifier) {
  // Without a launcher, pids go 100, 101, 102 and so on across all applications and are never
  // reused.
  if (launcher()) return launcher()(bundleIdentifier);
  static int nextPid = 100;
  return nextPid++;
}

std::string App_bundleIdentifier(objc::id self, objc::SEL) { return asApp(self)->bundleIdentifier; }
std::string App_displayName(objc::id self, objc::SEL) { return asApp(self)->displayName; }
int App_pid(objc::id self, objc::SEL) { return asApp(self)->pid; }
bool App_isRunning(objc::id self, objc::SEL) { return asApp(self)->pid != 0; }

void App_willActivate(objc::id self, objc::SEL) {
  SBApplication* app = asApp(self);
  ++app->activations;
  // An application that is already running keeps its pid. Activating it twice counts 2 activations
  // but starts only one process.
  if (app->pid == 0) app->pid = startProcess(app->bundleIdentifier);
}

}  // namespace

objc::Ref<SBApplication> SBApplication::create(std::string bundleIdentifier,
                                               std::string displayName) {
  auto app = objc::make<SBApplication>();
  app->bundleIdentifier = std::move(bundleIdentifier);
  app->displayName = std::move(displayName);
  return app;
}

// Affects only processes started afterwards; an empty function goes back to counting.
void SBApplication::setProcessLauncher(ProcessLauncher l) { launcher() = std::move(l); }

objc::Class* SBApplication::cls() {
  static objc::Class* c =
      objc::defineClass<SBApplication>("SBApplication", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_bundleIdentifier, &App_bundleIdentifier);
        k->addMethod(sel_displayName, &App_displayName);
        k->addMethod(sel_pid, &App_pid);
        k->addMethod(sel_isRunning, &App_isRunning);
        k->addMethod(sel_willActivate, &App_willActivate);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBApplicationRegistered = SBApplication::cls();
