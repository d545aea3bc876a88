/*
 * Implements Activator's two classes in the simulated runtime and the calls the simulator uses on
 * them. The shared LAActivator is made on first use and kept in a function-local static; it holds
 * listeners by name in registration order and a map from event name to listener name, while
 * LAEvent carries a name and a handled flag. The classes are defined only when loadLibrary runs,
 * so registeredListeners and performGesture first ask isLoaded and otherwise return an empty list
 * or a refusal. performGesture assigns the simulated gesture's event to the named listener,
 * delivers it with activator:receiveEvent:, then reads back the handled flag.
 */
#include "platform/activator/la_activator.h"

#include <algorithm>

namespace {

LAActivator* asActivator(objc::id self) { return static_cast<LAActivator*>(self); }

// Starts empty; the instance stored here lives for the rest of the process, which is what lets
// loadedActivator hand out a raw pointer.
objc::Ref<LAActivator>& sharedActivator() {
  static objc::Ref<LAActivator> instance;
  return instance;
}

objc::Ref<objc::Object> Activator_sharedInstance(objc::id, objc::SEL) {
  // Only the first call creates the instance; every later call returns the same one.
  if (!sharedActivator()) sharedActivator() = objc::make<LAActivator>();
  return sharedActivator();
}

void Activator_registerListener_forName(objc::id self, objc::SEL, objc::id listener,
                                        std::string name) {
  LAActivator* activator = asActivator(self);
  // A null listener, an empty name or a name already registered is ignored, so the first listener
  // registered under a name keeps it.
  if (!listener || name.empty() || activator->listenerNamed(name)) return;
  activator->listeners.push_back({std::move(name), objc::Ref<objc::Object>(listener)});
}

void Activator_unregisterListenerWithName(objc::id self, objc::SEL, std::string name) {
  // Drops every registration with that name, and does nothing when none matches; assignments that
  // name it stay in the map.
  std::erase_if(asActivator(self)->listeners,
                [&](const LAActivator::Registration& r) { return r.name == name; });
}

std::string Activator_assignedListenerNameForEvent(objc::id self, objc::SEL, objc::id event) {
  const std::string name = objc::send(event, sel_eventName);
  const auto& assignments = asActivator(self)->assignments;
  auto it = assignments.find(name);
  // An event with no assignment gives the empty string.
  return it == assignments.end() ? std::string() : it->second;
}

void Activator_assignEvent_toListenerWithName(objc::id self, objc::SEL, objc::id event,
                                              std::string listenerName) {
  // operator[] inserts or replaces, so an event names one listener at a time; the name is not
  // checked against the registrations.
  asActivator(self)->assignments[objc::send(event, sel_eventName)] = std::move(listenerName);
}

LAEvent* asEvent(objc::id self) { return static_cast<LAEvent*>(self); }
std::string Event_name(objc::id self, objc::SEL) { return asEvent(self)->name; }
bool Event_isHandled(objc::id self, objc::SEL) { return asEvent(self)->handled; }
void Event_setHandled(objc::id self, objc::SEL, bool handled) { asEvent(self)->handled = handled; }

LAActivator* loadedActivator() {
  // Without the class the shared instance is never created or messaged.
  if (!activator::isLoaded()) return nullptr;
  return static_cast<LAActivator*>(
      objc::send(LAActivator::cls(), sel_sharedInstance).get());  // kept by sharedActivator()
}

}  // namespace

objc::Object* LAActivator::listenerNamed(const std::string& name) const {
  for (const Registration& r : listeners)
    if (r.name == name) return r.listener.get();
  return nullptr;
}

objc::Ref<LAEvent> LAEvent::create(std::string name) {
  auto event = objc::make<LAEvent>();
  event->name = std::move(name);
  return event;
}

// Registered by loadLibrary only: the classes exist once the library is loaded.
objc::Class* LAActivator::cls() {
  // The static makes the definition run once per process; sharedInstance goes on the class, the
  // rest on instances.
  static objc::Class* c =
      objc::defineClass<LAActivator>("LAActivator", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedInstance, &Activator_sharedInstance);
        k->addMethod(sel_registerListener_forName, &Activator_registerListener_forName);
        k->addMethod(sel_unregisterListenerWithName, &Activator_unregisterListenerWithName);
        k->addMethod(sel_assignedListenerNameForEvent, &Activator_assignedListenerNameForEvent);
        k->addMethod(sel_assignEvent_toListenerWithName, &Activator_assignEvent_toListenerWithName);
      });
  return c;
}

objc::Class* LAEvent::cls() {
  static objc::Class* c =
      objc::defineClass<LAEvent>("LAEvent", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_eventName, &Event_name);
        k->addMethod(sel_isHandled, &Event_isHandled);
        k->addMethod(sel_setHandled, &Event_setHandled);
      });
  return c;
}

namespace activator {

void loadLibrary() {
  LAActivator::cls();
  LAEvent::cls();
}

// Asks the runtime by name, so this turns true only once loadLibrary has called cls().
bool isLoaded() { return objc::getClass("LAActivator") != nullptr; }

std::vector<ListenerInfo> registeredListeners() {
  std::vector<ListenerInfo> result;
  LAActivator* la = loadedActivator();
  if (!la) return result;
  for (const LAActivator::Registration& r : la->listeners) {
    // Title and description stay empty and iconBytes 0 unless the listener answers the matching
    // selector.
    ListenerInfo info{r.name, {}, {}, 0};
    objc::Object* listener = r.listener.get();
    if (listener->respondsToSelector(sel_activator_requiresLocalizedTitleForListenerName.name))
      info.title =
          objc::send(listener, sel_activator_requiresLocalizedTitleForListenerName, la, r.name);
    if (listener->respondsToSelector(
            sel_activator_requiresLocalizedDescriptionForListenerName.name))
      info.description = objc::send(
          listener, sel_activator_requiresLocalizedDescriptionForListenerName, la, r.name);
    if (listener->respondsToSelector(
            sel_activator_requiresSmallIconDataForListenerName_scale.name)) {
      // Passed by pointer for the listener to change; the value it leaves is not used here.
      double scale = 1;
      ns::Value icon = objc::send(
          listener, sel_activator_requiresSmallIconDataForListenerName_scale, la, r.name, &scale);
      // Only the size of the icon data is kept; an answer that holds no data leaves 0.
      if (const ns::Data* bytes = icon.data()) info.iconBytes = bytes->size();
    }
    result.push_back(std::move(info));
  }
  return result;
}

ui::user::Outcome performGesture(const std::string& name, bool* handled) {
  LAActivator* la = loadedActivator();
  if (!la) return ui::user::Outcome::refused("Activator is not installed");
  objc::Ref<objc::Object> listener(la->listenerNamed(name));
  if (!listener) return ui::user::Outcome::refused("no Activator listener " + name);
  // A fresh, unhandled event per gesture, so a flag set during an earlier gesture never carries
  // over.
  auto event = LAEvent::create(kSimulatedGesture);
  // The assignment is made before delivery, so a listener that asks assignedListenerNameForEvent
  // while handling gets its own name.
  objc::send(la, sel_assignEvent_toListenerWithName, event.get(), name);
  objc::send(listener, sel_activator_receiveEvent, la, event.get());
  // Read after the listener returns; a null pointer just skips the report.
  if (handled) *handled = event->handled;
  return ui::user::Outcome::ok();
}

}  // namespace activator
