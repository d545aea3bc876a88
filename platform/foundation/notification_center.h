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
#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"

namespace ns {

struct Notification {
  std::string name;
  Value object;
  Dictionary userInfo;
};

// In-process notifications, delivered synchronously in registration order.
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
  std::vector<Registration*> registrations_;  // owned
  NotificationCenter() = default;
};

// System-wide notifications with no payload, crossing OS processes and
// delivered on the observing process's main run loop. Best effort: several
// posts in quick succession may arrive as one.
namespace darwin {

using Callback = void (*)(void* observer, const std::string& name);

// Under the simulated device whose root is `ns::fs::deviceRoot()`.
void addObserver(void* observer, Callback callback, const std::string& name);
void removeObserver(void* observer, const std::string& name);
void removeEveryObserver(void* observer);
void post(const std::string& name);

}  // namespace darwin
}  // namespace ns
