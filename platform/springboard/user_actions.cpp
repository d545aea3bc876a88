/*
 * Simulates a person's actions on SpringBoard. Each action first checks the conditions that would
 * stop a real touch, then sends the SpringBoard controllers the message for that action. Each
 * returns an Outcome: refused with a reason sentence, or ok once the message has been sent.
 * touchesBlocked is the shared gate for taps, checking display, lock and the visible alert in that
 * order, so the first reason found is the one reported. The display flag is a function-local
 * static shared by setDisplayOn, displayIsOn and the gates.
 */
#include "platform/springboard/user_actions.h"

#include "platform/foundation/notification_center.h"
#include "platform/springboard/bb_server.h"
#include "platform/springboard/sb_app_switcher_controller.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_away_controller.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_ui_controller.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"

namespace sb::user {
namespace {

// Posted by name only. The new state is not carried with it, so a listener can read it back
// through displayIsOn.
constexpr const char* kDisplayStatusNotification = "com.apple.iokit.hid.displayStatus";

// Starts true, so the display counts as on until setDisplayOn(false) is called.
bool& displayOn() {
  static bool on = true;
  return on;
}

// Why a tap would not reach SpringBoard's views now, or empty.
std::string touchesBlocked() {
  // The order sets which reason a caller sees: with the display off and the device locked, the
  // answer is "the display is off".
  if (!displayOn()) return "the display is off";
  if (SBAwayController::shared()->locked) return "the device is locked";
  // Only the visible alert blocks taps; alerts still waiting in the presenter's line are not on
  // screen and do not.
  if (auto* alert = ui::AlertPresenter::shared().visibleAlert())
    return "the alert \"" + alert->title + "\" is in the way";
  return {};
}

objc::Ref<objc::Object> uiController() {
  return objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
}

// The icons a person can tap now and where they sit.
std::vector<std::pair<SBIcon*, int>> tappableIcons() {
  std::vector<std::pair<SBIcon*, int>> result;
  SBIconController* icons = SBIconController::shared();
  // An open folder covers the home screen and the dock, so only its icons are offered and the
  // others are left out.
  if (SBFolder* open = icons->openFolder.get()) {
    for (const auto& icon : open->icons) result.emplace_back(icon.get(), kSBIconLocationFolder);
    return result;
  }
  // Home-screen icons come before dock icons, so if both hold an icon with the same display name,
  // tapIcon taps the home-screen one.
  for (const auto& icon : icons->model->rootFolder->icons)
    result.emplace_back(icon.get(), kSBIconLocationHomeScreen);
  for (const auto& icon : icons->model->dock) result.emplace_back(icon.get(), kSBIconLocationDock);
  return result;
}

const SBAppSwitcherController::Card* switcherCard(const std::string& bundleIdentifier,
                                                  std::string& why) {
  // The same why carries every refusal, so the caller gets the one reason that stopped the lookup;
  // it stays empty only when a card is returned.
  why = touchesBlocked();
  if (!why.empty()) return nullptr;
  SBAppSwitcherController* switcher = SBAppSwitcherController::shared();
  if (!switcher->showing) {
    why = "the app switcher is not showing";
    return nullptr;
  }
  // The pointer belongs to the switcher, so callers copy what they need from the card before
  // sending it any message.
  const auto* card = switcher->cardFor(bundleIdentifier);
  if (!card) why = "the app switcher has no card for " + bundleIdentifier;
  return card;
}

}  // namespace

Outcome tapIcon(const std::string& displayName) {
  // Blocked touches are checked first, then anything covering the home screen; only after both are
  // icons searched.
  if (std::string why = touchesBlocked(); !why.empty()) return Outcome::refused(why);
  if (SBUIController::shared()->frontApplication)
    return Outcome::refused("an application is in front of the home screen");
  if (SBAppSwitcherController::shared()->showing)
    return Outcome::refused("the app switcher is in front of the home screen");
  for (auto [icon, location] : tappableIcons()) {
    // The name is read by sending displayName, so whatever implementation is installed for it
    // decides the match; the first exact match is tapped.
    if (objc::send(icon, sel_displayName) != displayName) continue;
    // The location recorded by tappableIcons picks which view of the icon receives the tap.
    SBIconView* view = SBIconController::shared()->iconViewFor(icon, location);
    objc::send(SBIconController::shared(), sel_iconTapped, view);
    return Outcome::ok();
  }
  return Outcome::refused("no icon \"" + displayName + "\" is on screen");
}

Outcome pressHome() {
  // Unlike the taps, only the display is checked, so Home still goes through while the device is
  // locked or an alert is on screen.
  if (!displayOn()) return Outcome::refused("the display is off");
  objc::send(uiController(), sel_clickedMenuButton);
  return Outcome::ok();
}

Outcome openSwitcher() {
  if (std::string why = touchesBlocked(); !why.empty()) return Outcome::refused(why);
  // Sent whether or not the switcher is already showing; the controller decides what a double
  // press does in each state.
  objc::send(uiController(), sel_handleMenuDoubleTap);
  return Outcome::ok();
}

Outcome tapSwitcherCard(const std::string& bundleIdentifier) {
  std::string why;
  const auto* card = switcherCard(bundleIdentifier, why);
  if (!card) return Outcome::refused(why);
  objc::Ref<SBDisplayLayout> layout = card->layout;  // the tap may rebuild the cards
  SBAppSwitcherController* switcher = SBAppSwitcherController::shared();
  // The controller gets its own scroller as the sender and the layout held by the local Ref, which
  // keeps it alive for the whole call.
  objc::send(switcher, sel_switcherScroller_itemTapped, switcher->scroller.get(), layout.get());
  return Outcome::ok();
}

Outcome tapSwitcherIcon(const std::string& bundleIdentifier) {
  std::string why;
  const auto* card = switcherCard(bundleIdentifier, why);
  if (!card) return Outcome::refused(why);
  // A card can exist without an icon view; that case gets its own reason, distinct from a missing
  // card.
  if (!card->iconView) return Outcome::refused(bundleIdentifier + " has no icon in the switcher");
  // Held by a local Ref so the view outlives the call even if the card it came from changes.
  objc::Ref<SBIconView> view = card->iconView;
  objc::send(SBAppSwitcherController::shared()->iconController, sel_iconTapped, view.get());
  return Outcome::ok();
}

Outcome activateApplication(const std::string& bundleIdentifier) {
  // No touch checks at all, so activation proceeds even while the display is off, the device is
  // locked or an alert is up.
  SBApplication* app = SBApplicationController::shared()->find(bundleIdentifier);
  if (!app) return Outcome::refused("no application " + bundleIdentifier + " is installed");
  objc::send(uiController(), sel_activateApplicationAnimated, app);
  return Outcome::ok();
}

Outcome postNotification(const std::string& bundleIdentifier, const std::string& title,
                         const std::string& message) {
  // Only installation is checked; the bulletin is published whatever the display or lock state.
  if (!SBApplicationController::shared()->find(bundleIdentifier))
    return Outcome::refused("no application " + bundleIdentifier + " is installed");
  auto note = BBBulletin::create(bundleIdentifier, title, message);
  // Published to every destination, with alwaysToLockScreen false.
  objc::send(BBServer::shared(), sel_publishBulletin_destinations_alwaysToLockScreen, note.get(),
             kBBDestinationsAll, false);
  return Outcome::ok();
}

// Only the away controller's lock changes; touchesBlocked reads it back through
// SBAwayController::shared()->locked.
void lockDevice() { SBAwayController::shared()->setLocked(true); }
void unlockDevice() { SBAwayController::shared()->setLocked(false); }

void setDisplayOn(bool on) {
  // The flag is set before the post, so anything reacting to the notification already sees the new
  // value through displayIsOn.
  displayOn() = on;
  ns::darwin::post(kDisplayStatusNotification);
}

bool displayIsOn() { return displayOn(); }

}  // namespace sb::user
