// SpringBoard's role in a host process: it builds the home screen from the
// device description and answers the actions a person takes on it.
//
// The description is the device's "/var/mobile/Library/SpringBoard/SimulatedDevice.plist"
// when a persistent device root has one, else the stock iPad shipped with the simulator.
#include <string>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/springboard/home_screen.h"
#include "platform/springboard/screen_state.h"
#include "platform/springboard/user_actions.h"
#include "sim/host/role.h"

namespace {

using sim::host::HostCommand;
using sim::host::Reply;
using sim::host::Request;
namespace user = sb::user;

constexpr const char* kDeviceDescriptionPath =
    "/var/mobile/Library/SpringBoard/SimulatedDevice.plist";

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
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Carried out actions say what they did; refused ones say why, as output:
// a refusal is something a person sees, not an error of the simulator.
Reply outcome(const user::Outcome& o, const std::string& done) {
  return {{o.done() ? done : "refused: " + o.refusal}};
}

Reply needOne(const Request& r, const char* usage) {
  return r.args.empty() ? Reply::failure(std::string("usage: ") + usage) : Reply{};
}

Reply tap(const Request& r) {
  if (Reply bad = needOne(r, "tap ICON"); !bad.ok()) return bad;
  std::string name = joined(r.args);
  return outcome(user::tapIcon(name), "tapped " + name);
}

std::string keystrokes(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " keystroke" : " keystrokes");
}

// One keystroke per character (a character may take several bytes).
Reply type(const Request& r) {
  if (Reply bad = needOne(r, "type TEXT"); !bad.ok()) return bad;
  const std::string text = joined(r.args);
  std::size_t typed = 0;
  for (const std::string& key : ui::user::keystrokes(text)) {
    user::Outcome o = ui::user::typeIntoAlert(key);
    if (!o.done()) return {{"typed " + keystrokes(typed) + ", then refused: " + o.refusal}};
    ++typed;
  }
  return {{"typed " + keystrokes(typed)}};
}

Reply deleteKey(const Request&) {
  return outcome(ui::user::deleteInAlert(), "deleted one character");
}

Reply press(const Request& r) {
  if (Reply bad = needOne(r, "press BUTTON"); !bad.ok()) return bad;
  std::string title = joined(r.args);
  return outcome(ui::user::tapAlertButton(title), "pressed " + title);
}

Reply home(const Request&) { return outcome(user::pressHome(), "pressed Home"); }

Reply display(const Request& r) {
  if (r.args.size() != 1 || (r.args[0] != "on" && r.args[0] != "off"))
    return Reply::failure("usage: display on|off");
  user::setDisplayOn(r.args[0] == "on");
  return {{"display " + r.args[0]}};
}

Reply switcher(const Request&) { return outcome(user::openSwitcher(), "double-pressed Home"); }

Reply tapCard(const Request& r) {
  if (Reply bad = needOne(r, "tap-card BUNDLEID"); !bad.ok()) return bad;
  return outcome(user::tapSwitcherCard(r.args[0]), "tapped the card of " + r.args[0]);
}

Reply tapSwitcherIcon(const Request& r) {
  if (Reply bad = needOne(r, "tap-switcher-icon BUNDLEID"); !bad.ok()) return bad;
  return outcome(user::tapSwitcherIcon(r.args[0]), "tapped the switcher icon of " + r.args[0]);
}

Reply activate(const Request& r) {
  if (Reply bad = needOne(r, "activate BUNDLEID"); !bad.ok()) return bad;
  return outcome(user::activateApplication(r.args[0]), "activated " + r.args[0]);
}

Reply lockDevice(const Request&) {
  user::lockDevice();
  return {{"device locked"}};
}

Reply unlockDevice(const Request&) {
  user::unlockDevice();
  return {{"device unlocked"}};
}

void describe(std::vector<std::string>& lines) {
  lines.push_back("application com.apple.springboard (SpringBoard)");
  std::string text = sb::describeScreen(sb::readScreen());
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
}

const sim::host::RoleRegistrar kSpringBoard{{
    .name = "SpringBoard",
    .bundleIds = {"com.apple.springboard"},
    .boot = &boot,
    .commands =
        {
            {"tap", "tap ICON", "taps a home-screen, dock or open-folder icon", &tap},
            {"type", "type TEXT", "types into the alert's field, one keystroke a character", &type},
            {"delete", "delete", "deletes one character of the alert's field", &deleteKey},
            {"press", "press BUTTON", "presses the alert button with this title", &press},
            {"home", "home", "presses the Home button", &home},
            {"display", "display on|off", "turns the display on or off", &display},
            {"switcher", "switcher", "double-presses Home: the app switcher", &switcher},
            {"tap-card", "tap-card BUNDLEID", "taps an app switcher card", &tapCard},
            {"tap-switcher-icon", "tap-switcher-icon BUNDLEID",
             "taps the icon under an app switcher card", &tapSwitcherIcon},
            {"activate", "activate BUNDLEID",
             "brings an application up by another route (a link, a notification)", &activate},
            {"lock-device", "lock-device", "locks the device", &lockDevice},
            {"unlock-device", "unlock-device", "unlocks the device", &unlockDevice},
        },
    .describeScreen = &describe,
}};

}  // namespace
