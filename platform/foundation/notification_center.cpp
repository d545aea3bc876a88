#include "platform/foundation/notification_center.h"

#include <utility>

namespace ns {

struct NotificationCenter::Registration {
  const objc::Object* observer;  // identity only; may be null
  // Says whether the observer still lives: a registration ends with its observer.
  objc::WeakPtr<objc::Object> alive;
  std::string name;
  Value object;
  Handler handler;
  bool removed = false;  // set when removed while a post still holds it

  bool observerGone() const { return observer && !alive; }
  bool belongsTo(const objc::Object* o) const { return o && !observerGone() && observer == o; }
};

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter* center = new NotificationCenter;  // lives for the whole process
  return *center;
}

void NotificationCenter::removeIf(const std::function<bool(const Registration&)>& matches) {
  std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& r) {
    // Registrations of destroyed observers are cleaned up here, lazily.
    if (!r->observerGone() && !matches(*r)) return false;
    r->removed = true;
    return true;
  });
}

void NotificationCenter::addObserver(const objc::Object* observer, std::string name, Value object,
                                     Handler handler) {
  removeIf([](const Registration&) { return false; });  // only those whose observer is gone
  auto registration = std::make_shared<Registration>();
  registration->observer = observer;
  registration->alive = const_cast<objc::Object*>(observer);
  registration->name = std::move(name);
  registration->object = std::move(object);
  registration->handler = std::move(handler);
  registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const objc::Object* observer) {
  removeIf([observer](const Registration& r) { return r.belongsTo(observer); });
}

void NotificationCenter::removeObserver(const objc::Object* observer, std::string_view name) {
  removeIf([&](const Registration& r) { return r.belongsTo(observer) && r.name == name; });
}

void NotificationCenter::post(std::string name, Value object, Dictionary userInfo) {
  removeIf([](const Registration&) { return false; });  // only those whose observer is gone
  const Notification notification{std::move(name), std::move(object), std::move(userInfo)};
  // Handlers may add or remove observers: walk a snapshot, and skip entries
  // removed since it was taken. Observers added now see the next post.
  const auto snapshot = registrations_;
  for (const auto& r : snapshot) {
    if (r->removed || r->observerGone() || r->name != notification.name) continue;
    if (!r->object.isNone() && !(r->object == notification.object)) continue;
    r->handler(notification);
  }
}

}  // namespace ns
