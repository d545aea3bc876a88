// The lock decision shared by the launch hooks.
//
//   if (vgpIsBundleIDLocked("com.apple.mobilemail")) { ... }
//   // A locked application tapped on the home screen:
//   callToLaunch(id, name, false, true, false, false, false, nullptr);   // YES: prompt open
#pragma once

#include <string>

#include "platform/objc/runtime.h"

// YES when some lock entry's "BundleID" is exactly `identifier`. Looks at
// neither the enable marker nor the grace.
bool vgpIsBundleIDLocked(const std::string& identifier);

// Opens the unlock prompt for a locked identifier and returns YES; NO when
// the identifier is not locked, data is missing or a prompt is already open.
bool callToLaunch(const std::string& identifier, const std::string& displayName,
                  bool dismissSwitcher, bool clearOpenSecond, bool goHomeOnCancel,
                  bool showWithDelay, bool opensThroughIcon, objc::id icon);
