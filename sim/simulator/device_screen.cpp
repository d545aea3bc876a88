/*
 * Builds DeviceScreen, the simulator's model of what a person sees, by asking SpringBoard for the
 * device state and asking the front application and SpringBoard for their screen trees over the
 * control protocol. look stacks the application's windows under SpringBoard's raised windows and
 * drops those below the first window ui::firstSeenWindow reports, leaving layers ordered back to
 * front. find turns a target text into a view and its centre point. lookFor retries find after
 * dragging a scroll view toward a target out of sight. touch sends touch-down, an optional hold,
 * moves and touch-up to the front-most layer whose hit test takes the point. Trees are owned
 * through unique_ptr, so layer pointers into them survive moving a DeviceScreen.
 */
#include "sim/simulator/device_screen.h"

#include <cstdio>
#include <cstdlib>

#include "platform/uikit/screen_printout.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

// A drag from 0,0 to 100,0 is sent as moves to 25, 50, 75 and 100.
constexpr int kDragSteps = 4;
// Drags tried to bring one target into sight.
constexpr int kMaxScrolls = 3;

std::string pointText(CGPoint p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", p.x, p.y);
  return text;
}

// A hit reply such as "0.3.1" becomes {0, 3, 1}; parsing ends at the first character that is
// neither part of a number nor a dot.
std::vector<std::size_t> parsePath(const std::string& text) {
  std::vector<std::size_t> path;
  const char* at = text.c_str();
  while (*at) {
    char* end = nullptr;
    path.push_back(std::strtoul(at, &end, 10));
    at = *end == '.' ? end + 1 : end;
    if (end == at && *at) break;
  }
  return path;
}

const ui::ViewNode* nodeAt(const ui::ViewNode& window, const std::vector<std::size_t>& path) {
  const ui::ViewNode* node = &window;
  // path[0] is the window itself, so the walk starts at index 1; an index past a node's children
  // yields nullptr rather than failing.
  for (std::size_t i = 1; i < path.size() && node; ++i)
    node = path[i] < node->children.size() ? &node->children[path[i]] : nullptr;
  return node;
}

bool hasEditingView(const ui::ViewNode& node) {
  // A hidden view also hides any editing view beneath it.
  if (!ui::isShown(node)) return false;
  if (node.editing) return true;
  for (const ui::ViewNode& child : node.children)
    if (hasEditingView(child)) return true;
  return false;
}

// The front-most view of a window, to say what covers something.
std::string frontViewOf(const ui::ViewNode& window) {
  // Later children are drawn over earlier ones, so the walk runs from the last child. A child with
  // no visible area is skipped, and the window describes itself when no child qualifies.
  for (auto it = window.children.rbegin(); it != window.children.rend(); ++it)
    if (ui::isShown(*it) && it->visible.size.width > 0 && it->visible.size.height > 0)
      return ui::describeView(*it);
  return ui::describeView(window);
}

}  // namespace

DeviceState readDeviceState(Simulator& device) {
  DeviceState state;
  HostProcess* springboard = device.find(kSpringBoard);
  // Without SpringBoard the default state is returned unchanged.
  if (!springboard) return state;
  for (const std::string& line : device.call(*springboard, "device-state")) {
    // rfind at position 0 is a prefix test; other lines of the reply are ignored.
    if (line.rfind("front ", 0) == 0) state.front = line.substr(6);
    if (line == "display off") state.displayOn = false;
  }
  return state;
}

ui::ScreenTree processScreen(Simulator& device, HostProcess& process) {
  std::optional<ui::ScreenTree> tree = ui::decodeScreen(device.call(process, "screen"));
  if (!tree) throw SimError(process.bundleId() + " answered with a screen that cannot be read");
  return std::move(*tree);
}

std::vector<std::string> printProcess(const ui::ScreenTree& tree) {
  std::vector<std::string> lines{tree.bundleIdentifier +
                                 (tree.inBackground ? ", in the background:" : ":")};
  for (const ui::ViewNode& window : tree.windows) ui::printView(window, 2, lines);
  return lines;
}

DeviceScreen DeviceScreen::look(Simulator& device) {
  DeviceScreen screen;
  screen.state_ = readDeviceState(device);
  HostProcess* springboard = device.find(kSpringBoard);
  if (!springboard) return screen;
  // An empty front means SpringBoard itself is in front, so no application tree is read.
  HostProcess* app = screen.state_.front.empty() ? nullptr : device.find(screen.state_.front);
  std::vector<Layer> all;
  auto add = [&](HostProcess& process, bool aboveApplications) {
    // trees_ owns every tree so the Layer pointers into it stay valid. For SpringBoard above an
    // application, only windows with a positive level are kept (no level counts as 0).
    screen.trees_.push_back(std::make_unique<ui::ScreenTree>(processScreen(device, process)));
    const ui::ScreenTree& tree = *screen.trees_.back();
    for (std::size_t i = 0; i < tree.windows.size(); ++i)
      if (!aboveApplications || tree.windows[i].windowLevel.value_or(0) > 0)
        all.push_back({&process, i, &tree.windows[i]});
  };
  if (app) add(*app, false);
  // SpringBoard is added last, so trees_.back() below is always its tree.
  add(*springboard, app != nullptr);
  // The device's size and orientation are SpringBoard's.
  screen.size_ = screen.trees_.back()->screenSize;
  screen.orientation_ = screen.trees_.back()->orientation;
  // With the display off, layers_ stays empty, so the printout is only its header and find refuses
  // every target.
  if (!screen.state_.displayOn) return screen;
  std::vector<const ui::ViewNode*> windows;
  for (const Layer& layer : all) windows.push_back(layer.node);
  const std::size_t seen = ui::firstSeenWindow(windows, screen.size_);
  // Windows before the first one firstSeenWindow reports are left out of layers_.
  screen.layers_.assign(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
  return screen;
}

DeviceScreen DeviceScreen::lookFor(Simulator& device, const std::string& target, bool touchable,
                                   Found& found) {
  // Each pass reads the screen afresh because a drag changes it. A UsageError, from a target text
  // that cannot be parsed, is rethrown without a drag. Any other SimError leads to at most
  // kMaxScrolls drags, after which the last error propagates; device.settle runs before the next
  // look.
  for (int scrolls = 0;; ++scrolls) {
    DeviceScreen screen = look(device);
    try {
      found = screen.find(target, touchable);
      return screen;
    } catch (const UsageError&) {
      throw;
    } catch (const SimError&) {
      auto drag = scrolls < kMaxScrolls ? screen.scrollTowards(target, touchable) : std::nullopt;
      if (!drag) throw;
      screen.touch(device, drag->first, 0, &drag->second);
      device.settle();
    }
  }
}

std::optional<std::pair<DeviceScreen::Found, CGPoint>> DeviceScreen::scrollTowards(
    const std::string& text, bool touchable) const {
  std::optional<ui::Target> target = ui::parseTarget(text, nullptr);
  // A point, or a display that is off, gives nothing to scroll toward.
  if (!target || target->kind == ui::Target::Kind::Point || !state_.displayOn) return std::nullopt;
  std::vector<const ui::ViewNode*> windows;
  for (const Layer& layer : layers_) windows.push_back(layer.node);
  auto away =
      ui::findScrolledAway(windows, ui::firstReachableWindow(windows, size_), *target, touchable);
  if (!away) return std::nullopt;
  Found start;
  start.layer = away->scrollView.window;
  start.point = ui::centerOf(*away->scrollView.node);
  const CGRect& goal = away->view.node->frame;
  // The content follows the finger: the target's middle goes where the finger started.
  const CGPoint end{start.point.x - (goal.origin.x + goal.size.width / 2 - start.point.x),
                    start.point.y - (goal.origin.y + goal.size.height / 2 - start.point.y)};
  return std::pair{start, end};
}

std::vector<std::string> DeviceScreen::printout() const {
  // The header names the front process (SpringBoard when none is reported), the orientation, and
  // whether the display is off.
  std::vector<std::string> lines{
      "front: " + (state_.front.empty() ? std::string(kSpringBoard) : state_.front) + ", " +
      orientation_ + (state_.displayOn ? "" : ", display off")};
  const HostProcess* shown = nullptr;
  for (const Layer& layer : layers_) {
    std::vector<std::string> window;
    ui::printView(*layer.node, 2, window);
    if (window.empty()) continue;
    // The bundle id is printed once for each run of consecutive layers from the same process;
    // windows that print nothing are skipped and start no run.
    if (layer.process != shown) {
      shown = layer.process;
      lines.push_back(shown->bundleId() + ":");
    }
    lines.insert(lines.end(), window.begin(), window.end());
  }
  return lines;
}

DeviceScreen::Found DeviceScreen::find(const std::string& text, bool touchable) const {
  std::string error;
  std::optional<ui::Target> target = ui::parseTarget(text, &error);
  if (!target) throw UsageError(error);
  if (!state_.displayOn) throw SimError("the display is off");
  Found found;
  if (target->kind == ui::Target::Kind::Point) {
    found.point = target->point;
    // A layer index one past the last, with node left null, lets touch give the point to whatever
    // layer takes it first.
    found.layer = layers_.size();  // whatever is there
    return found;
  }
  std::vector<const ui::ViewNode*> windows;
  for (const Layer& layer : layers_) windows.push_back(layer.node);
  const std::size_t reachable = ui::firstReachableWindow(windows, size_);
  std::vector<ui::FoundView> views = ui::findViews(windows, reachable, *target, touchable);
  const std::string name = target->description();
  // nth is one-based: "Work @2" needs two matches in the reachable windows. If there are too few
  // there but enough in all windows, the first reachable layer is named as what covers the target.
  if (views.size() < target->nth) {
    std::vector<ui::FoundView> all = ui::findViews(windows, 0, *target, touchable);
    if (all.size() >= target->nth) {
      const Layer& cover = layers_[reachable];
      throw SimError(name + " is covered by " + frontViewOf(*cover.node) + " of " +
                     cover.process->bundleId());
    }
    if (views.empty()) throw SimError("no view " + name + " is on the screen");
    throw SimError("only " + std::to_string(views.size()) + " views " + target->name +
                   " are on the screen");
  }
  const ui::FoundView& view = views[target->nth - 1];
  found.layer = view.window;
  found.path = view.path;
  // The window's index within its process goes in front so the path has the same form as a hit
  // reply.
  found.path.insert(found.path.begin(), layers_[view.window].window);
  found.node = view.node;
  found.point = ui::centerOf(*view.node);
  return found;
}

void DeviceScreen::touch(Simulator& device, const Found& found, double hold,
                         const CGPoint* to) const {
  const std::string at = pointText(found.point);
  const std::string xy = std::to_string(found.point.x) + " " + std::to_string(found.point.y);
  // Layers are tried front to back, so the first window whose hit test takes the point receives
  // the touch.
  for (std::size_t i = layers_.size(); i-- > 0;) {
    const Layer& layer = layers_[i];
    const std::string window = std::to_string(layer.window);
    // An empty reply makes .at(0) throw std::out_of_range.
    const std::string hit = device.call(*layer.process, "hit " + window + " " + xy).at(0);
    if (hit == "none") continue;
    std::vector<std::size_t> path = parsePath(hit);
    // A found view must be hit in its own layer and on a path that touchReaches accepts; anything
    // else hit first covers it. Point targets have no node and skip this check.
    if (found.node && (i != found.layer || !ui::touchReaches(path, found.path))) {
      const ui::ViewNode* cover = nodeAt(*layer.node, path);
      throw SimError(ui::describeView(*found.node) + " is covered at " + at + " by " +
                     (cover ? ui::describeView(*cover) : hit) + " of " + layer.process->bundleId());
    }
    device.call(*layer.process, "touch-down " + window + " " + xy);
    // A hold lets the shared clock run between touch-down and touch-up.
    if (hold > 0) device.wait(hold);
    CGPoint last = found.point;
    if (to) {
      for (int step = 1; step <= kDragSteps; ++step) {
        const double f = static_cast<double>(step) / kDragSteps;
        last = CGPoint{found.point.x + (to->x - found.point.x) * f,
                       found.point.y + (to->y - found.point.y) * f};
        device.call(*layer.process,
                    "touch-move " + std::to_string(last.x) + " " + std::to_string(last.y));
      }
    }
    // touch-up is sent at the last position: the starting point for a tap and the destination for
    // a drag.
    device.call(*layer.process,
                "touch-up " + std::to_string(last.x) + " " + std::to_string(last.y));
    return;
  }
  throw SimError("nothing on the screen takes a touch at " + at);
}

HostProcess* DeviceScreen::keyboardOwner() const {
  // Front-most layer first; only views that are shown count as having the keyboard.
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
    if (hasEditingView(*it->node)) return it->process;
  return nullptr;
}

}  // namespace sim
