// A tiny platform class that every host defines and uses, so that a test module
// has a method to hook. The "probe" control command sends it a message.
//
//   auto probe = objc::make<SimProbe>();
//   objc::send(probe, sel_greeting);   // "hello from com.apple.springboard"
#pragma once

#include <string>

#include "platform/objc/runtime.h"

inline constexpr objc::Selector<std::string()> sel_greeting{"greeting"};

class SimProbe : public NSObject {
 public:
  static objc::Class* cls();
};
