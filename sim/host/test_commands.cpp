// Commands that make a process observe notifications and run timers on
// request, so that scenarios can check delivery across processes and the
// order of time without any module installed.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"
#include "sim/host/role.h"

namespace sim::host {
namespace {

// The main run loop's current time in %g, at most six significant digits: 12.5 gives "12.5" and
// 1234567 gives "1.23457e+06".
std::string clockText() {
  char text[32];
  std::snprintf(text, sizeof text, "%g", ns::RunLoop::main().now());
  return text;
}

// The whole text must parse, so "1.5s" and "" fail. The check seconds >= 0 also rejects negative
// delays and NaN.
bool parseDelay(const std::string& text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && seconds >= 0;
}

// Names to post when a name arrives, for "relay".
std::multimap<std::string, std::string>& relays() {
  // A multimap lets one name relay to several others. Each "relay" command adds an entry, even one
  // that repeats an earlier one.
  static auto* map = new std::multimap<std::string, std::string>;
  return *map;
}

void onObserved(void*, const std::string& name) {
  ns::log("received " + name + " at " + clockText());
}

// Posts every name registered for this one. Equal keys in a multimap keep their insertion order,
// so the relays fire in the order they were requested.
void onRelayed(void*, const std::string& name) {
  auto [first, last] = relays().equal_range(name);
  for (auto it = first; it != last; ++it) {
    ns::log("relaying " + name + " as " + it->second + " at " + clockText());
    ns::darwin::post(it->second);
  }
}

Reply observe(const Request& r) {
  if (r.args.size() != 1) return Reply::failure("usage: observe NAME");
  ns::darwin::addObserver(nullptr, &onObserved, r.args[0]);
  return {};
}

Reply relay(const Request& r) {
  if (r.args.size() != 2) return Reply::failure("usage: relay NAME OTHER");
  relays().emplace(r.args[0], r.args[1]);
  ns::darwin::addObserver(nullptr, &onRelayed, r.args[0]);
  return {};
}

Reply after(const Request& r) {
  double delay;
  if (r.args.size() < 2 || !parseDelay(r.args[0], delay))
    return Reply::failure("usage: after SECONDS TEXT");
  // TEXT is taken from the raw line, not from args, so its inner spacing survives: "after 2 a  b"
  // logs "a  b". It is copied into the closure because the timer runs after the request is gone.
  std::string text(protocol::textAfterWords(r.text, 1));
  ns::RunLoop::main().schedule(delay, [text] { ns::log(text + " at " + clockText()); });
  return {};
}

Reply postAfter(const Request& r) {
  double delay;
  if (r.args.size() != 2 || !parseDelay(r.args[0], delay))
    return Reply::failure("usage: post-after SECONDS NAME");
  std::string name = r.args[1];
  // The name is captured by value, since the request no longer exists when the run loop fires the
  // timer.
  ns::RunLoop::main().schedule(delay, [name] {
    ns::log("posting " + name + " at " + clockText());
    ns::darwin::post(name);
  });
  return {};
}

// These register as core commands during static initialization, so every host answers them
// whatever its role.
const HostCommandRegistrar kCommands[] = {
    HostCommandRegistrar({"observe", "observe NAME",
                          "logs \"received NAME at TIME\" whenever NAME is posted", &observe}),
    HostCommandRegistrar(
        {"relay", "relay NAME OTHER", "posts OTHER whenever NAME is posted", &relay}),
    HostCommandRegistrar(
        {"after", "after SECONDS TEXT", "logs \"TEXT at TIME\" after SECONDS", &after}),
    HostCommandRegistrar(
        {"post-after", "post-after SECONDS NAME", "posts NAME after SECONDS", &postAfter}),
};

}  // namespace
}  // namespace sim::host
