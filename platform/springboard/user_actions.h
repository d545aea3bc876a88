// What a person does with SpringBoard: tap icons, press Home, use the app
// switcher, lock the device, turn the display off and on. An alert on screen
// is modal: taps are refused while one is up (the Home button and the sleep
// button still work). Taps are also refused while the display is off or the
// device is locked.
//
//   sb::user::Outcome tapped = sb::user::tapIcon("Mail");
//   sb::user::pressHome();
//   sb::user::openSwitcher();
//   sb::user::tapSwitcherCard("com.apple.mobilemail");
#pragma once

#include <string>

#include "platform/uikit/user_actions.h"

namespace sb::user {

using Outcome = ui::user::Outcome;

// The icon with this display name on the home screen or the dock, or, while a
// folder is open, in that folder.
Outcome tapIcon(const std::string& displayName);
Outcome pressHome();
// Double-press of Home: opens the app switcher (or closes it).
Outcome openSwitcher();
Outcome tapSwitcherCard(const std::string& bundleIdentifier);
Outcome tapSwitcherIcon(const std::string& bundleIdentifier);
// An application brought up by another route (a link, a notification).
Outcome activateApplication(const std::string& bundleIdentifier);
void lockDevice();
void unlockDevice();
// An application's notification reaches SpringBoard: BBServer publishes it.
Outcome postNotification(const std::string& bundleIdentifier, const std::string& title,
                         const std::string& message);
// Posts "com.apple.iokit.hid.displayStatus" as the system does.
void setDisplayOn(bool on);
bool displayIsOn();

}  // namespace sb::user
