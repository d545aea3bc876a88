// Commands every host process answers about its screen and a person's hands
// on it: the screen tree, which view a touch reaches, the touch itself, the
// keyboard, the application moving to the back and to the front, and the
// device turning. Windows are numbered as in the screen tree (by level, back
// to front); points are screen points.
//
//   screen                  -> the encoded screen tree (ui::encodeScreen)
//   hit 1 384 512           -> "0.2.1", the path of the view a touch there reaches, or "none"
//   touch-down 1 384 512    -> the same, and the finger is down
//   touch-move 384 600
//   touch-up 384 600
//   type 1234               -> "typed 4 keystrokes" into the first responder
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/uikit/orientation.h"
#include "platform/uikit/screen_tree.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_touch.h"
#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_window.h"
#include "platform/uikit/user_actions.h"
#include "sim/host/role.h"

namespace sim::host {
namespace {

bool number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && std::isfinite(out);
}

// The point given by the last two words.
bool pointArgs(const Request& r, std::size_t first, CGPoint& point) {
  return r.args.size() == first + 2 && number(r.args[first], point.x) &&
         number(r.args[first + 1], point.y);
}

// The window numbered by the first word.
UIWindow* windowArg(const Request& r) {
  double index = 0;
  if (r.args.empty() || !number(r.args[0], index) || index < 0) return nullptr;
  std::vector<UIWindow*> windows = ui::orderedWindows();
  return index < static_cast<double>(windows.size()) ? windows[static_cast<std::size_t>(index)]
                                                     : nullptr;
}

std::string pathText(const UIView* view) {
  if (!view) return "none";
  std::string text;
  for (std::size_t i : ui::pathOf(view)) text += (text.empty() ? "" : ".") + std::to_string(i);
  return text;
}

Reply screen(const Request&) { return {ui::encodeScreen(ui::snapshotScreen())}; }

Reply hit(const Request& r) {
  CGPoint point;
  UIWindow* window = windowArg(r);
  if (!window || !pointArgs(r, 1, point)) return Reply::failure("usage: hit WINDOW X Y");
  return {{pathText(ui::touch::hitView(window, point))}};
}

Reply touchDown(const Request& r) {
  CGPoint point;
  UIWindow* window = windowArg(r);
  if (!window || !pointArgs(r, 1, point)) return Reply::failure("usage: touch-down WINDOW X Y");
  return {{pathText(ui::touch::down(window, point))}};
}

Reply touchMove(const Request& r) {
  CGPoint point;
  if (!pointArgs(r, 0, point)) return Reply::failure("usage: touch-move X Y");
  ui::touch::move(point);
  return {};
}

Reply touchUp(const Request& r) {
  CGPoint point;
  if (!pointArgs(r, 0, point)) return Reply::failure("usage: touch-up X Y");
  ui::touch::up(point);
  return {};
}

// One keystroke a character (a character may take several bytes).
Reply type(const Request& r) {
  if (r.text.empty()) return Reply::failure("usage: type TEXT");
  std::size_t typed = 0;
  for (const std::string& key : ui::user::keystrokes(r.text)) {
    UIView* responder = ui::firstResponder();
    if (!responder) break;
    objc::send(responder, sel_insertText, key);
    ++typed;
  }
  if (typed == 0) return Reply::failure("nothing has the keyboard");
  return {{"typed " + std::to_string(typed) + (typed == 1 ? " keystroke" : " keystrokes")}};
}

Reply background(const Request&) {
  ui::application::moveToBackground();
  return {};
}

Reply foreground(const Request&) {
  ui::application::moveToForeground();
  return {};
}

Reply rotate(const Request& r) {
  std::optional<long> orientation =
      r.args.size() == 1 ? ui::orientation::fromName(r.args[0]) : std::nullopt;
  if (!orientation)
    return Reply::failure("usage: rotate portrait|landscape-left|landscape-right|upside-down");
  ui::orientation::rotate(*orientation);
  return {};
}

const HostCommandRegistrar kCommands[] = {
    HostCommandRegistrar({"screen", "screen", "the screen tree, one view a line", &screen}),
    HostCommandRegistrar(
        {"hit", "hit WINDOW X Y", "the path of the view a touch would reach, or none", &hit}),
    HostCommandRegistrar({"touch-down", "touch-down WINDOW X Y",
                          "a finger comes down; the path of the view it reached", &touchDown}),
    HostCommandRegistrar({"touch-move", "touch-move X Y", "the finger moves", &touchMove}),
    HostCommandRegistrar({"touch-up", "touch-up X Y", "the finger lifts", &touchUp}),
    HostCommandRegistrar(
        {"type", "type TEXT", "types into the first responder, a keystroke a character", &type}),
    HostCommandRegistrar(
        {"background", "background", "the application goes to the background", &background}),
    HostCommandRegistrar(
        {"foreground", "foreground", "the application comes back to the front", &foreground}),
    HostCommandRegistrar({"rotate", "rotate ORIENTATION", "turns the device", &rotate}),
};

}  // namespace
}  // namespace sim::host
