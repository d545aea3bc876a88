// Notification centres: the in-process one and the system-wide Darwin one.
//
//   auto& center = ns::NotificationCenter::defaultCenter();
//   center.addObserver(self, "VellgardSuicide", {}, [](const ns::Notification&) { close(); });
//   center.post("VellgardSuicide");
//
//   ns::darwin::addObserver(nullptr, &updateMySettings, "vexa.vellgardpro.update.all.settings");
//   ns::darwin::post("vexa.vellgardpro.update.all.settings");   // every process that observes
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"

namespace ns {

struct Notification {
  std::string name;
  Value object;
  Dictionary userInfo;
};

// In-process notifications, delivered synchronously in registration order. A
// handler may add or remove observers while a post runs: those it removes are
// not called afterwards, those it adds hear from the next post on.
class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  static NotificationCenter& defaultCenter();

  // `observer` identifies the registration for removal. When it is a platform
  // object, its registrations end by themselves when it is destroyed. An empty
  // `object` receives posts with any object; otherwise only equal objects.
  void addObserver(const objc::Object* observer, std::string name, Value object, Handler handler);
  void removeObserver(const objc::Object* observer);
  void removeObserver(const objc::Object* observer, std::string_view name);
  void post(std::string name, Value object = {}, Dictionary userInfo = {});

 private:
  struct Registration;
  // Shared so that a post can hold a snapshot while handlers change the list.
  std::vector<std::shared_ptr<Registration>> registrations_;
  NotificationCenter() = default;
  void removeIf(const std::function<bool(const Registration&)>& matches);
};

// System-wide notifications with no payload, crossing OS processes and
// delivered on the observing process's main run loop (never inside `post`,
// not even to the poster's own observers). Best effort: several posts in
// quick succession may arrive as one.
//
// Processes meet under the simulated device whose root is
// `ns::fs::deviceRoot()`: each process with an observer is listed in the
// device folder "/var/run/notifyd". Without a device root, notifications
// stay in the process.
namespace darwin {

using Callback = void (*)(void* observer, const std::string& name);

// Adding the same observer, callback and name again changes nothing.
void addObserver(void* observer, Callback callback, const std::string& name);
// Ends every callback of `observer` for `name` (a null observer is one too).
void removeObserver(void* observer, const std::string& name);
void removeEveryObserver(void* observer);
void post(const std::string& name);

}  // namespace darwin
}  // namespace ns
