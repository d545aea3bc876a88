// SpringBoard's role in a host process: it builds the home screen from the
// device description and answers what the hardware does (the Home button,
// the sleep button, the display) and what the simulator asks of the system:
// which application is in front, bringing one up, one that has ended.
//
// The description is the device's "/var/mobile/Library/SpringBoard/SimulatedDevice.plist"
// when it has one, else the stock iPad shipped with the simulator.
//
//   device-state   -> "front com.apple.mobilemail" ("front" alone: the home screen),
//                     "display on|off"
//   application-started com.apple.camera 4242   -> SpringBoard's record takes the real pid
//   terminated-applications                     -> "com.apple.camera 4242" for each
//                     application SpringBoard ended (a kill through its record)
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "platform/activator/la_activator.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/springboard/application_termination.h"
#include "platform/springboard/home_screen.h"
#include "platform/springboard/sb_ui_controller.h"
#include "platform/springboard/user_actions.h"
#include "sim/host/role.h"
#include "sim/protocol/control_protocol.h"

namespace {

using sim::host::Reply;
using sim::host::Request;
namespace user = sb::user;

constexpr const char* kDeviceDescriptionPath =
    "/var/mobile/Library/SpringBoard/SimulatedDevice.plist";

// Applications SpringBoard has ended since the simulator last asked, "BUNDLEID PID" each.
std::vector<std::string>& terminated() {
  static std::vector<std::string>* list = new std::vector<std::string>;
  return *list;
}

void boot() {
  sb::DescriptionResult device;
  if (auto own = ns::fs::readFile(kDeviceDescriptionPath))
    device = sb::readDeviceDescription(*own);
  else
    device = sb::readDeviceDescriptionFile(VGP_DEFAULT_DEVICE_DESCRIPTION);
  if (!device.ok()) {
    ns::log("SpringBoard: no home screen: " + device.error);
    return;
  }
  sb::buildHomeScreen(device.description);
  sb::setProcessTerminator([](const std::string& bundleId, int pid) {
    terminated().push_back(bundleId + " " + std::to_string(pid));
  });
}

// A refusal is what a person meets (the display is off), not a fault.
Reply outcome(const user::Outcome& o) { return o.done() ? Reply{} : Reply::failure(o.refusal); }

Reply deviceState(const Request&) {
  SBApplication* front = SBUIController::shared()->frontApplication.get();
  return {{std::string("front") + (front ? " " + front->bundleIdentifier : ""),
           std::string("display ") + (user::displayIsOn() ? "on" : "off")}};
}

Reply home(const Request&) { return outcome(user::pressHome()); }
Reply switcher(const Request&) { return outcome(user::openSwitcher()); }

Reply display(const Request& r) {
  if (r.args.size() != 1 || (r.args[0] != "on" && r.args[0] != "off"))
    return Reply::failure("usage: display on|off");
  user::setDisplayOn(r.args[0] == "on");
  return {};
}

Reply lockDevice(const Request&) {
  user::lockDevice();
  return {};
}

Reply unlockDevice(const Request&) {
  user::unlockDevice();
  return {};
}

Reply activate(const Request& r) {
  if (r.args.size() != 1) return Reply::failure("usage: activate BUNDLEID");
  return outcome(user::activateApplication(r.args[0]));
}

Reply notify(const Request& r) {
  if (r.args.size() < 3) return Reply::failure("usage: notify BUNDLEID TITLE MESSAGE");
  return outcome(user::postNotification(r.args[0], r.args[1],
                                        std::string(sim::protocol::textAfterWords(r.text, 2))));
}

Reply activatorGesture(const Request& r) {
  if (r.args.size() != 1) return Reply::failure("usage: activator LISTENER");
  bool handled = false;
  const user::Outcome done = activator::performGesture(r.args[0], &handled);
  if (!done.done()) return outcome(done);
  return {{handled ? "handled" : "not handled"}};
}

// The application's process has ended: SpringBoard shows the home screen.
Reply applicationExited(const Request& r) {
  if (r.args.size() != 1) return Reply::failure("usage: application-exited BUNDLEID");
  sb::applicationExited(r.args[0]);
  return {};
}

// The application's process has started with this pid.
Reply applicationStarted(const Request& r) {
  const std::string text = r.args.size() == 2 ? r.args[1] : std::string();
  int pid = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (error != std::errc() || end != text.data() + text.size() || pid <= 0)
    return Reply::failure("usage: application-started BUNDLEID PID");
  sb::applicationStarted(r.args[0], pid);
  return {};
}

Reply terminatedApplications(const Request&) { return {std::exchange(terminated(), {})}; }

const sim::host::RoleRegistrar kSpringBoard{{
    .name = "SpringBoard",
    .bundleIds = {"com.apple.springboard"},
    .boot = &boot,
    .commands =
        {
            {"device-state", "device-state", "the front application and the display", &deviceState},
            {"home", "home", "presses the Home button", &home},
            {"switcher", "switcher", "double-presses Home: the app switcher", &switcher},
            {"display", "display on|off", "turns the display on or off", &display},
            {"lock-device", "lock-device", "locks the device", &lockDevice},
            {"unlock-device", "unlock-device", "unlocks the device", &unlockDevice},
            {"activate", "activate BUNDLEID",
             "brings an application up by another route (a link, a notification)", &activate},
            {"notify", "notify BUNDLEID TITLE MESSAGE",
             "an application's notification reaches SpringBoard", &notify},
            {"activator", "activator LISTENER",
             "a person performs the Activator gesture assigned to the listener", &activatorGesture},
            {"application-exited", "application-exited BUNDLEID",
             "an application's process has ended", &applicationExited},
            {"application-started", "application-started BUNDLEID PID",
             "an application's process has started", &applicationStarted},
            {"terminated-applications", "terminated-applications",
             "the applications SpringBoard ended since the last call", &terminatedApplications},
        },
}};

}  // namespace
