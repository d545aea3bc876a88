// VellgardHelpers: the module's listener object, made once by setupInitial.
// It becomes the Activator listener and owns the one-time lock-button notice
// and the launch of a hidden application for the settings panel; those
// operations arrive with the Activator listeners (marked below).
//
//   auto helpers = objc::make<VellgardHelpers>();
//   objc::send(helpers, sel_init);   // notes whether locking is enabled
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"

inline constexpr objc::Selector<void()> sel_reloadIsActive{"reloadIsActive"};
inline constexpr objc::Selector<void()> sel_loadQuickAlert{"loadQuickAlert"};
inline constexpr objc::Selector<void()> sel_loadLaunchThenDelete{"loadLaunchThenDelete"};

class VellgardHelpers : public NSObject {
 public:
  static objc::Class* cls();

  bool IsVGPEnabled = false;
};
