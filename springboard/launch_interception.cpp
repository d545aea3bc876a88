#include "springboard/launch_interception.h"

#include "platform/foundation/notification_center.h"
#include "platform/springboard/selectors.h"
#include "springboard/hooks.h"
#include "springboard/vellgard_delete_alert.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/signals.h"

using Settings = VellgardProAppDelegate6;

void (*origIconTapped)(objc::id, objc::SEL, objc::id) = nullptr;
void (*origLaunchAppFromSwitcher)(objc::id, objc::SEL, objc::id, objc::id) = nullptr;
void (*origLaunchIconHome)(objc::id, objc::SEL, objc::id, int) = nullptr;
void (*origWillActivateApp)(objc::id, objc::SEL) = nullptr;

namespace {

objc::Ref<objc::Object> shared(const char* className) {
  return objc::send(objc::getClass(className), sel_sharedInstance);
}

// The identifier of the first display item of a layout, or "".
std::string firstDisplayIdentifier(const objc::Ref<objc::Object>& layout) {
  ns::Array items = objc::send(layout, sel_displayItems);
  if (items.empty()) return {};
  return objc::send(items[0].object(), sel_displayIdentifier);
}

// The identifier of the first display item in a display layout's property list, or "".
std::string identifierInPlist(const ns::Value& plist) {
  const ns::Array* items = plist[kSBDisplayLayoutDisplayItemsPlistKey].array();
  if (!items || items->empty()) return {};
  const ns::Value& id = (*items)[0][kSBDisplayItemDisplayIdentifierPlistKey];
  return id.isNone() ? std::string() : id.description();
}

// What both switcher taps do once they know the identifier, the display name
// and the layout the switcher opened over. Returns whether a prompt opened.
bool askFromSwitcher(const std::string& identifier, const std::string& displayName,
                     const objc::Ref<objc::Object>& startingLayout) {
  if (Settings::getAlertIsOpen()) {
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
    Settings::setAlertIsOpen(false);
  }
  if (Settings::getDontShowPass()) return false;
  // Going back to the application the switcher opened over is never asked.
  if (firstDisplayIdentifier(startingLayout) == identifier) return false;
  return callToLaunch(identifier, displayName, true, true, false, true, false, nullptr);
}

}  // namespace

bool vgpIsBundleIDLocked(const std::string& identifier) {
  return Settings::lockEntryFor(identifier) != nullptr;
}

bool callToLaunch(const std::string& identifier, const std::string& displayName,
                  bool dismissSwitcher, bool clearOpenSecond, bool goHomeOnCancel,
                  bool showWithDelay, bool opensThroughIcon, objc::id icon) {
  if (identifier.empty() || displayName.empty()) return false;
  // The index answers for the list without a copy of it (an empty list has no entries).
  const ns::Value* lock = Settings::lockEntryFor(identifier);
  if (!lock) return false;
  const std::string password = (*lock)[store::key::kPassword].description();
  if (Settings::getAlertIsOpen()) return false;
  if (clearOpenSecond) Settings::setOpenSecond(false);
  Settings::setAlertIsOpen(true);
  const bool launchButton = Settings::getLaunchButton();
  const bool showNumbers = Settings::getShowNumbers();
  if (dismissSwitcher) objc::send(shared("SBUIController"), sel_dismissSwitcherAnimated, true);

  // The prompt keeps itself alive while it is on screen or waiting to be.
  auto prompt = objc::make<VellgardDeleteAlert>();
  constexpr auto& init =
      sel_initWithPassword_andShowNumbers_withAppName_useLaunchButton_willHomeOnExiting_grabID_showWithDelay;
  if (opensThroughIcon && icon) {
    objc::send(prompt, init, ns::Value(password), showNumbers, displayName, launchButton, false,
               ns::Value(), showWithDelay);
    objc::send(prompt, sel_setFolderDel, icon);
  } else {
    objc::send(prompt, init, ns::Value(password), showNumbers, displayName, launchButton,
               goHomeOnCancel, ns::Value(identifier), showWithDelay);
  }
  return true;
}

void Vellgard_iconLaunch(objc::id self, objc::SEL cmd, objc::id icon, int location) {
  if (!icon || !Settings::getVGPEnabledDontShowPassNoAlert())
    return origLaunchIconHome(self, cmd, icon, location);
  if (!icon->isKindOfClass(objc::getClass("SBIcon")))
    return origLaunchIconHome(self, cmd, icon, location);
  bool asked = false;
  if (objc::send(icon, sel_isFolderIcon)) {
    auto folder = objc::send(icon, sel_folder);
    if (!folder) return origLaunchIconHome(self, cmd, icon, location);
    std::string name = objc::send(folder, sel_displayName);
    asked = callToLaunch(name, name, false, false, false, false, true, icon);
  } else {
    std::string identifier = objc::send(icon, sel_leafIdentifier);
    std::string name = objc::send(icon, sel_displayName);
    if (icon->isKindOfClass(objc::getClass("SBBookmarkIcon")))
      asked = callToLaunch(identifier, name, false, true, false, false, true, icon);
    else
      asked = callToLaunch(identifier, name, false, true, false, false, false, nullptr);
  }
  if (!asked) origLaunchIconHome(self, cmd, icon, location);
}

void Vellgard_appLaunch(objc::id self, objc::SEL cmd) {
  origWillActivateApp(self, cmd);
  auto away = objc::send(objc::getClass("SBAwayController"), sel_sharedAwayController);
  const bool locked = objc::send(away, sel_isLocked);
  const bool switcherShowing = objc::send(shared("SBUIController"), sel_isAppSwitcherShowing);
  // A prompt still waiting for its password lets no other activation through
  // (neither because it is open nor through the pass its own launch will
  // get): it closes, as the switcher's hooks close one, and this activation
  // is checked like any other.
  if (!locked && !switcherShowing && Settings::getAlertIsOpen()) {
    ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
    Settings::setAlertIsOpen(false);
    Settings::setOpenSecond(true);
  }
  if (!locked && !switcherShowing && Settings::getOpenSecond() &&
      Settings::getVGPEnabledDontShowPassNoAlert()) {
    callToLaunch(objc::send(self, sel_bundleIdentifier), objc::send(self, sel_displayName), false,
                 false, true, true, false, nullptr);
    return;
  }
  // An activation that follows an authorised launch passes once and re-arms the check.
  Settings::setOpenSecond(true);
}

void vgpSwitcherIconTapped(objc::id self, objc::SEL cmd, objc::id iconView) {
  auto icon = objc::send(iconView, sel_icon);
  if (!icon) return origIconTapped(self, cmd, iconView);
  const std::string identifier = objc::send(icon, sel_leafIdentifier);
  const std::string name = objc::send(icon, sel_displayName);
  if (identifier.empty() || name.empty() || !Settings::isVellgardProEnabled())
    return origIconTapped(self, cmd, iconView);
  auto switcher = objc::send(shared("SBUIController"), sel_switcherController);
  auto startingLayout = objc::send(switcher, sel_startingDisplayLayout);
  if (!askFromSwitcher(identifier, name, startingLayout)) origIconTapped(self, cmd, iconView);
}

void Vellgard_launchFromSwitcher(objc::id self, objc::SEL cmd, objc::id scroller, objc::id item) {
  const std::string tapped = identifierInPlist(objc::send(item, sel_plistRepresentation));
  auto model = objc::send(shared("SBIconController"), sel_iconModel);
  auto icon = tapped.empty() ? objc::Ref<objc::Object>()
                             : objc::send(model, sel_applicationIconForBundleIdentifier, tapped);
  const std::string identifier = objc::send(icon, sel_leafIdentifier);
  const std::string name = objc::send(icon, sel_displayName);
  if (identifier.empty() || name.empty() || !Settings::isVellgardProEnabled())
    return origLaunchAppFromSwitcher(self, cmd, scroller, item);
  auto startingLayout = objc::send(self, sel_startingDisplayLayout);
  if (!askFromSwitcher(identifier, name, startingLayout))
    origLaunchAppFromSwitcher(self, cmd, scroller, item);
}
