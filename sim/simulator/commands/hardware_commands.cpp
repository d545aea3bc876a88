// The device's buttons and sensors, and other ways the system brings an
// application up. They go to SpringBoard, except turning the device, which
// every process feels.
//
//   home                        # the Home button
//   switcher                    # Home twice: the app switcher
//   display off                 # the sleep button, or the display timing out
//   lock-device / unlock-device
//   rotate landscape-left       # status bar and UIDeviceOrientationDidChangeNotification
//   activate com.apple.Maps     # as a link or a notification would
//   device iPad                 # the device becomes another one and boots again
//   notify com.apple.mobilemail Kim Lunch today?   # TITLE is one word, MESSAGE the rest
//   activator com.vexa.vgp.onoff.activator         # the gesture assigned to a listener
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

// The line goes to SpringBoard as it was written.
void toSpringBoard(Simulator& device, const CommandLine& line, const std::string& done) {
  device.call(device.require(kSpringBoard), line.text);
  device.say(done);
}

void home(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "pressed Home");
}
void switcher(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "pressed Home twice");
}
void display(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "display " + choiceArg(line, 0, {"on", "off"}));
}
void lockDevice(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "device locked");
}
void unlockDevice(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "device unlocked");
}
void activate(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "activated " + line.arg(0));
}

void notify(Simulator& device, const CommandLine& line) {
  toSpringBoard(device, line, "notification from " + line.arg(0));
}
void activatorGesture(Simulator& device, const CommandLine& line) {
  const std::vector<std::string> said = device.call(device.require(kSpringBoard), line.text);
  device.say("Activator gesture for " + line.arg(0) + ": " + (said.empty() ? "" : said[0]));
}

void rotate(Simulator& device, const CommandLine& line) {
  const std::string& to =
      choiceArg(line, 0, {"portrait", "landscape-left", "landscape-right", "upside-down"});
  device.rotate(to);
  device.say("turned to " + to);
}

void becomeDevice(Simulator& device, const CommandLine& line) {
  device.becomeDevice(line.textAfterArgs(0));
  device.say("the device is now an " + device.device().name + "; SpringBoard started again");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"home", "home", "presses the Home button", 0, 0, false, &home}),
    CommandRegistrar({"switcher", "switcher",
                      "double-presses Home: opens or closes the app switcher", 0, 0, false,
                      &switcher}),
    CommandRegistrar({"display", "display on|off",
                      "turns the display on or off (the system's display signal)", 1, 1, false,
                      &display}),
    CommandRegistrar({"lock-device", "lock-device", "locks the device", 0, 0, false, &lockDevice}),
    CommandRegistrar(
        {"unlock-device", "unlock-device", "unlocks the device", 0, 0, false, &unlockDevice}),
    CommandRegistrar({"rotate", "rotate portrait|landscape-left|landscape-right|upside-down",
                      "turns the device: every process's status bar follows and is told", 1, 1,
                      false, &rotate}),
    CommandRegistrar({"device", "device NAME",
                      "ends every process, makes the device another one (its screen, identity "
                      "and settings panel; its files stay) and boots it again",
                      1, kAnyCount, false, &becomeDevice}),
    CommandRegistrar({"activate", "activate BUNDLEID",
                      "brings an application up by another route (a link, a notification)", 1, 1,
                      false, &activate}),
    CommandRegistrar({"notify", "notify BUNDLEID TITLE MESSAGE",
                      "an application posts a notification (TITLE one word, MESSAGE the rest)", 3,
                      kAnyCount, false, &notify}),
    CommandRegistrar({"activator", "activator LISTENER",
                      "performs the Activator gesture assigned to the listener (refused "
                      "without Activator or without such a listener)",
                      1, 1, false, &activatorGesture}),
};

}  // namespace
}  // namespace sim
