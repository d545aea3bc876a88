// Activator, the gesture framework: applications and tweaks register
// listeners (actions) under names, a person assigns gestures to them in
// Activator's settings, and a performed gesture reaches the assigned
// listener as an event that the listener marks handled.
//
// Activator is an optional package. Its classes exist in a process only when
// its library has been loaded, as Activator's own module does at start-up
// when the package is installed:
//
//   activator::loadLibrary();                            // Activator.dylib's entry point
//   auto la = objc::send(objc::getClass("LAActivator"), sel_sharedInstance);
//   objc::send(la, sel_registerListener_forName, listener, std::string("com.example.flash"));
//   activator::performGesture("com.example.flash");      // activator:receiveEvent: to it
//
// Without the library objc::getClass("LAActivator") is null, and messages to
// the missing shared instance do nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/user_actions.h"

// LAActivator (its shared instance: sel_sharedInstance, a class method)
inline constexpr objc::Selector<void(objc::id, std::string)> sel_registerListener_forName{
    "registerListener:forName:"};
inline constexpr objc::Selector<void(std::string)> sel_unregisterListenerWithName{
    "unregisterListenerWithName:"};
inline constexpr objc::Selector<std::string(objc::id)> sel_assignedListenerNameForEvent{
    "assignedListenerNameForEvent:"};
inline constexpr objc::Selector<void(objc::id, std::string)> sel_assignEvent_toListenerWithName{
    "assignEvent:toListenerWithName:"};

// LAEvent (its name: sel_eventName)
inline constexpr objc::Selector<std::string()> sel_eventName{"name"};
inline constexpr objc::Selector<bool()> sel_isHandled{"isHandled"};
inline constexpr objc::Selector<void(bool)> sel_setHandled{"setHandled:"};

// LAListener, the protocol of listeners. Activator asks for the texts and the
// icon only when the listener answers them.
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_activator_receiveEvent{
    "activator:receiveEvent:"};
inline constexpr objc::Selector<std::string(objc::id, std::string)>
    sel_activator_requiresLocalizedTitleForListenerName{
        "activator:requiresLocalizedTitleForListenerName:"};
inline constexpr objc::Selector<std::string(objc::id, std::string)>
    sel_activator_requiresLocalizedDescriptionForListenerName{
        "activator:requiresLocalizedDescriptionForListenerName:"};
// PNG data, or none; the scale is the listener's to change.
inline constexpr objc::Selector<ns::Value(objc::id, std::string, double*)>
    sel_activator_requiresSmallIconDataForListenerName_scale{
        "activator:requiresSmallIconDataForListenerName:scale:"};

class LAEvent : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<LAEvent> create(std::string name);

  std::string name;
  bool handled = false;
};

class LAActivator : public NSObject {
 public:
  static objc::Class* cls();

  struct Registration {
    std::string name;
    objc::Ref<objc::Object> listener;  // Activator keeps its listeners
  };
  std::vector<Registration> listeners;                          // in registration order
  std::map<std::string, std::string, std::less<>> assignments;  // event name -> listener name

  objc::Object* listenerNamed(const std::string& name) const;
};

namespace activator {

inline constexpr char kLibraryPath[] = "/Library/MobileSubstrate/DynamicLibraries/Activator.dylib";
// The event of the gesture a person assigns in the simulator.
inline constexpr char kSimulatedGesture[] = "libactivator.gesture.simulated";

// Makes Activator's classes exist in this process (once).
void loadLibrary();
bool isLoaded();

// What Activator's settings show for a registered listener.
struct ListenerInfo {
  std::string name;
  std::string title;
  std::string description;
  std::size_t iconBytes = 0;
};
std::vector<ListenerInfo> registeredListeners();

// A person performs the gesture assigned to the listener `name`: the event
// is assigned to it and delivered. Refused when Activator is not loaded or
// no such listener is registered; otherwise says whether it was handled.
ui::user::Outcome performGesture(const std::string& name, bool* handled = nullptr);

}  // namespace activator
