// What a person sees on the device now, put together from the screen trees
// of the processes the way the window server stacks them: with an
// application in front, its windows and over them SpringBoard's windows above
// the normal level (alerts, the switcher, the lock screen, its keyboard);
// with none, SpringBoard's own. Windows behind an opaque full-screen window
// are not seen, and nothing is while the display is off.
//
//   sim::DeviceScreen screen = sim::DeviceScreen::look(device);
//   for (const std::string& line : screen.printout()) device.say(line);
//   sim::DeviceScreen::Found mail = screen.find("Work @2", false);   // throws SimError
//   screen.tap(device, mail);
//
// The printout's grammar is in platform/uikit/screen_printout.h; `screen`
// adds "front: BUNDLEID, ORIENTATION[, display off]" and a "BUNDLEID:" line
// before each process's windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/screen_query.h"
#include "platform/uikit/screen_tree.h"
#include "sim/simulator/simulator.h"

namespace sim {

// What SpringBoard says of the device: the front application ("" for the
// home screen) and the display.
struct DeviceState {
  std::string front;
  bool displayOn = true;
};

class DeviceScreen {
 public:
  // A window as seen: whose it is and its place among the process's windows.
  struct Layer {
    HostProcess* process = nullptr;
    std::size_t window = 0;
    const ui::ViewNode* node = nullptr;
  };
  // A view found by a target: its layer and its path below the window.
  struct Found {
    std::size_t layer = 0;
    std::vector<std::size_t> path;
    const ui::ViewNode* node = nullptr;
    CGPoint point;  // where a finger touches it
  };

  static DeviceScreen look(Simulator& device);
  // Looks, and finds the target as find() does; a target that its scroll
  // view has scrolled out of sight is first scrolled into it, as a person
  // would (a drag on the scroll view).
  static DeviceScreen lookFor(Simulator& device, const std::string& target, bool touchable,
                              Found& found);

  const DeviceState& state() const { return state_; }
  const std::vector<Layer>& layers() const { return layers_; }  // back to front
  std::vector<std::string> printout() const;

  // The view a target names (see ui::parseTarget): the Nth that a person can
  // see and reach in reading order; `touchable`: only views that take
  // touches themselves. Throws SimError when there is none, saying whether
  // something covers it.
  Found find(const std::string& target, bool touchable) const;

  // A finger on the screen: down on the view found (SimError when it lands
  // on something else that covers it), held for `hold` seconds, moved to
  // `to` when given, and lifted.
  void touch(Simulator& device, const Found& found, double hold = 0,
             const CGPoint* to = nullptr) const;

  // The process whose text field has the keyboard, front-most first; null
  // when none has.
  HostProcess* keyboardOwner() const;

 private:
  // A drag that brings a scrolled-away target to the middle of its scroll
  // view: where it starts (`found`) and where it ends.
  std::optional<std::pair<Found, CGPoint>> scrollTowards(const std::string& target,
                                                         bool touchable) const;

  DeviceState state_;
  std::vector<std::unique_ptr<ui::ScreenTree>> trees_;  // the processes seen
  std::vector<Layer> layers_;
  CGSize size_;
  std::string orientation_;
};

DeviceState readDeviceState(Simulator& device);
// The process's own screen tree (all its windows, shown or not).
ui::ScreenTree processScreen(Simulator& device, HostProcess& process);
// "BUNDLEID[, in the background]:" and the process's shown windows.
std::vector<std::string> printProcess(const ui::ScreenTree& tree);

}  // namespace sim
