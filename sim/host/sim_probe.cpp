#include "sim/host/sim_probe.h"

#include "platform/foundation/process_info.h"
#include "sim/host/role.h"

namespace {

std::string SimProbe_greeting(objc::id, objc::SEL) {
  return "hello from " + ns::ProcessInfo::mainBundleIdentifier();
}

// Registered before main, so modules find the class by name when they load.
[[maybe_unused]] objc::Class* const kRegistered = SimProbe::cls();

sim::host::Reply probe(const sim::host::Request&) {
  // Through the method table, so a module's hook sees the call.
  return {{objc::send(objc::make<SimProbe>(), sel_greeting)}};
}

const sim::host::HostCommandRegistrar kProbe{
    {"probe", "probe", "sends greeting to a SimProbe and answers its result", &probe}};

}  // namespace

objc::Class* SimProbe::cls() {
  static objc::Class* c = objc::defineClass<SimProbe>(
      "SimProbe", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_greeting, &SimProbe_greeting); });
  return c;
}
