// The module's Darwin notification callbacks. They ignore their arguments.
//
//   ns::darwin::addObserver(nullptr, &updateMySettings, store::darwin::kUpdateAllSettings);
#pragma once

#include <string>

// "vexa.vellgardpro.relayout.screen": re-read the hidden list, lay the home screen out again.
void relayoutScreenForHiddenApp(void* observer, const std::string& name);
// "vexa.vellgardpro.launch.hidden.app": launch the application the panel asked for.
void launchThenDeleteApp(void* observer, const std::string& name);
// "vexa.vellgardpro.update.all.settings": full reload, keeping the open-second flag.
void updateMySettings(void* observer, const std::string& name);
// "com.apple.iokit.hid.displayStatus": close every prompt; end the grace under delay lock.
void updateTheDeviceScreenStatusVGP(void* observer, const std::string& name);
