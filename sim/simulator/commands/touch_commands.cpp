// A person's hands on the screen, in whichever application is in front (and
// SpringBoard's windows over it). TARGET names a view the way a person sees
// it (platform/uikit/screen_query.h): its text, accessibility label or
// identifier, tag:N, or a point X,Y; "TARGET @N" is the Nth match in reading
// order. A view scrolled out of sight is scrolled into it first (a drag on its
// scroll view). An action that finds no such view, or finds it covered, fails.
//
//   tap Mail                  # the icon's name: the touch reaches the icon around it
//   tap Work @2               # the second folder named "Work"
//   tap tag:424162
//   tap 384,512
//   type 1234                 # into the text field that has the keyboard
//   press Cancel              # the button titled "Cancel" (an alert's, a sheet's)
//   back                      # the navigation bar's back button, or one labelled "Back"
//   long-press Delete 2       # holds the keyboard's delete key for two seconds
//   drag Mail 300,600
#include <cstdio>
#include <cstdlib>

#include "platform/uikit/screen_printout.h"
#include "sim/simulator/command.h"
#include "sim/simulator/device_screen.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

std::string seen(const DeviceScreen::Found& found) {
  if (found.node) return ui::describeView(*found.node);
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", found.point.x, found.point.y);
  return text;
}

void tap(Simulator& device, const CommandLine& line) {
  DeviceScreen::Found found;
  DeviceScreen screen = DeviceScreen::lookFor(device, line.textAfterArgs(0), false, found);
  screen.touch(device, found);
  device.say("tapped " + seen(found));
}

void press(Simulator& device, const CommandLine& line) {
  DeviceScreen::Found found;
  DeviceScreen screen = DeviceScreen::lookFor(device, line.textAfterArgs(0), true, found);
  screen.touch(device, found);
  device.say("pressed " + seen(found));
}

void back(Simulator& device, const CommandLine&) {
  DeviceScreen::Found found;
  DeviceScreen screen = DeviceScreen::lookFor(device, "Back", true, found);
  screen.touch(device, found);
  device.say("went back with " + seen(found));
}

// The target, and a number of seconds when the line ends with one.
void longPress(Simulator& device, const CommandLine& line) {
  double seconds = 1;
  std::size_t targetWords = line.argCount();
  if (line.argCount() > 1) {
    const std::string& last = line.arg(line.argCount() - 1);
    char* end = nullptr;
    const double given = std::strtod(last.c_str(), &end);
    if (*end == '\0' && given >= 0 && last.find(',') == std::string::npos) {
      seconds = given;
      --targetWords;
    }
  }
  std::string target = line.words[1];
  for (std::size_t i = 2; i <= targetWords; ++i) target += " " + line.words[i];
  DeviceScreen::Found found;
  DeviceScreen screen = DeviceScreen::lookFor(device, target, false, found);
  screen.touch(device, found, seconds);
  char held[32];
  std::snprintf(held, sizeof held, "%g", seconds);
  device.say("held " + seen(found) + " for " + held + " s");
}

void drag(Simulator& device, const CommandLine& line) {
  const std::string& last = line.arg(line.argCount() - 1);
  std::string error;
  std::optional<ui::Target> to = ui::parseTarget(last, &error);
  if (!to || to->kind != ui::Target::Kind::Point)
    throw UsageError("'" + last + "' is not a point X,Y (usage: drag TARGET X,Y)");
  std::string target = line.words[1];
  for (std::size_t i = 2; i < line.argCount(); ++i) target += " " + line.words[i];
  DeviceScreen::Found found;
  DeviceScreen screen = DeviceScreen::lookFor(device, target, false, found);
  screen.touch(device, found, 0, &to->point);
  device.say("dragged " + seen(found) + " to " + last);
}

void type(Simulator& device, const CommandLine& line) {
  DeviceScreen screen = DeviceScreen::look(device);
  if (!screen.state().displayOn) throw SimError("the display is off");
  HostProcess* owner = screen.keyboardOwner();
  if (!owner) throw SimError("no text field on the screen has the keyboard");
  for (const std::string& said : device.call(*owner, "type " + line.textAfterArgs(0)))
    device.say(said);
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"tap", "tap TARGET",
                      "taps a view: its text, label or identifier, tag:N or X,Y; TARGET @N "
                      "for the Nth in reading order",
                      1, kAnyCount, false, &tap}),
    CommandRegistrar({"press", "press BUTTON",
                      "taps the button (a view that takes touches itself) titled BUTTON", 1,
                      kAnyCount, false, &press}),
    CommandRegistrar(
        {"back", "back", "taps the back button (identified or labelled Back)", 0, 0, false, &back}),
    CommandRegistrar({"long-press", "long-press TARGET [SECONDS]",
                      "holds a finger on a view (one second unless said)", 1, kAnyCount, false,
                      &longPress}),
    CommandRegistrar({"drag", "drag TARGET X,Y",
                      "puts a finger on a view and moves it to the point before lifting it", 2,
                      kAnyCount, false, &drag}),
    CommandRegistrar({"type", "type TEXT",
                      "types into the text field that has the keyboard, one keystroke a "
                      "character",
                      1, kAnyCount, false, &type}),
};

}  // namespace
}  // namespace sim
