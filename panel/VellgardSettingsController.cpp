/*
 * Defines the "Other Settings" page as a runtime subclass of PSListController whose switches are
 * read and written through one table that maps a specifier's identifier to a stored key.
 * initForContentSize: loads the page from the LPSettingsView plist with the page itself as target.
 * The framework then calls getSettingsStatus: to show each switch and willSetSettings:specifier:
 * when one is flipped. Both go through switchFor, so an identifier missing from the table reads as
 * "0" and is never saved. The static at the end builds the class at load time.
 */
#include "panel/VellgardSettingsController.h"

#include <iterator>
#include <string_view>

#include "panel/CustomPassAlertViewSettings.h"
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/panel_constants.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/selectors.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

namespace key = store::key;

// One row of the table: a specifier identifier and the settings key it stores. The key's name need
// not match the identifier, as with "LockIcon" and kLockWiggle.
struct Switch {
  std::string_view identifier;
  const char* key;
};
// Matched in this order; the first identifier that matches wins.
constexpr Switch kSwitches[] = {
    {"DelayLock", key::kDelayLock},       {"EnterButton", key::kNoEnterButton},
    {"LaunchButton", key::kLaunchButton}, {"LockAllFolder", key::kLockAllFolder},
    {"LockIcon", key::kLockWiggle},       {"LockDeletion", key::kLockAppDelete},
    {"HideNotifsID", key::kHideNotifs},   {"ShowDefaultID", key::kShowDefaultAppSliderImage},
};

// A linear search comparing whole strings. For example "LockIcon" returns the entry for
// kLockWiggle, and an unknown or empty identifier returns null.
const Switch* switchFor(objc::id specifier) {
  const std::string identifier = objc::send(specifier, sel_identifier);
  for (const Switch& known : kSwitches)
    if (known.identifier == identifier) return &known;
  return nullptr;
}

objc::id Settings_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // Calls the superclass's initForContentSize: through a direct lookup on PSListController, so
  // this override is not entered again. Its result is dropped and self is returned.
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  objc::send(self, sel_setSpecifiers,
             objc::send(self, sel_loadSpecifiersFromPlistName_target,
                        std::string(panel::kSettingsPage), self));
  return self;
}

std::string Settings_navigationTitle(objc::id, objc::SEL) { return "Other Settings"; }

ns::Value Settings_getSettingsStatus(objc::id, objc::SEL, objc::id specifier) {
  const Switch* known = switchFor(specifier);
  if (!known) return "0";
  return VellgardProSettingsAppDelegate::getObjectWithKey(known->key, true);
}

void Settings_willSetSettings(objc::id self, objc::SEL, ns::Value value, objc::id specifier) {
  const bool on = value.boolValue();
  const Switch* known = switchFor(specifier);
  if (!known) return;
  // Turning DelayLock off also posts the cross-process turn-off-delay signal before the save, and
  // turning it on posts nothing. The string_view compares the keys' contents, not their addresses.
  if (known->key == std::string_view(key::kDelayLock) && !on)
    ns::darwin::post(store::darwin::kTurnOffDelay);
  // Saves a one-entry dictionary of the key and the switch state, with this page passed as self.
  VellgardProSettingsAppDelegate::saveOrTellUser(self, {{known->key, on}});
}

}  // namespace

// Built on the first call and kept in a function-local static. The five methods are attached
// before the class is returned.
objc::Class* VellgardSettingsController::cls() {
  static objc::Class* c = objc::defineClass<VellgardSettingsController>(
      "VellgardSettingsController", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Settings_initForContentSize);
        k->addMethod(sel_navigationTitle, &Settings_navigationTitle);
        k->addMethod(sel_getSettingsStatus, &Settings_getSettingsStatus);
        k->addMethod(sel_willSetSettings_specifier, &Settings_willSetSettings);
        k->addMethod(sel_errorAlert_withTitle, &CustomPassAlertViewSettings::errorAlertWithTitle);
      });
  return c;
}

// Forces the class to be defined when the bundle loads, before Settings looks it up by name.
[[maybe_unused]] static objc::Class* const kVellgardSettingsControllerRegistered =
    VellgardSettingsController::cls();
