// An example module: what a real module does, on the smallest scale. Its
// load-time constructor hooks -[SimProbe greeting] of the host, and the
// replacement calls the original.
#include <string>

#include "platform/foundation/log.h"
#include "platform/foundation/process_info.h"
#include "platform/substrate/substrate.h"
#include "sim/host/sim_probe.h"

namespace {

std::string (*origGreeting)(objc::id, objc::SEL);

std::string Example_greeting(objc::id self, objc::SEL cmd) {
  return "hooked: " + origGreeting(self, cmd);
}

__attribute__((constructor)) void exampleModuleEntry() {
  ns::log("ExampleModule loaded into " + ns::ProcessInfo::mainBundleIdentifier());
  MSHookMessageEx(objc::getClass("SimProbe"), sel_greeting, &Example_greeting, &origGreeting);
  if (origGreeting) ns::log("ExampleModule hooked -[SimProbe greeting]");
}

}  // namespace
