/*
 * readScreen copies what is on screen from the shared controllers into a ScreenState, changing
 * none of them. It covers the display and lock, the front application, the open folder, the
 * alerts, a black cover, and the switcher with each card's picture. describeScreen turns that
 * value into lines of text, naming each application by its display name and bundle identifier.
 */
#include "platform/springboard/screen_state.h"

#include "platform/foundation/value.h"
#include "platform/springboard/sb_app_switcher_controller.h"
#include "platform/springboard/sb_app_switcher_snapshot_view.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_away_controller.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_ui_controller.h"
#include "platform/springboard/user_actions.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_color.h"

namespace sb {
namespace {

AlertState readAlert(const UIAlertView* alert, bool onScreen) {
  AlertState state{onScreen, alert->title, alert->message, alert->buttonTitles, {}};
  // One length per text field, counted in UTF-16 units by ns::utf16Length.
  for (const auto& field : alert->textFields)
    state.fieldLengths.push_back(ns::utf16Length(field->text));
  return state;
}

// True when any direct subview of the key window has a black background, is not hidden and has
// alpha above zero; with no key window the answer is false. Deeper subviews are not checked.
bool hasBlackCover() {
  UIWindow* key = UIApplication::shared()->keyWindow.get();
  if (!key) return false;
  for (const auto& view : key->subviews) {
    auto* color = objc::cast<UIColor>(view->backgroundColor.get());
    if (color && color->isBlack() && !view->hidden && view->alpha > 0) return true;
  }
  return false;
}

SwitcherCardState::Picture pictureOf(const objc::Ref<objc::Object>& snapshotView,
                                     const std::string& bundleIdentifier) {
  auto* view = objc::cast<SBAppSwitcherSnapshotView>(snapshotView.get());
  // A view that is not a snapshot view, or one without an image, is Nothing; an image named like
  // the app's launch image is LaunchImage; any other image is Snapshot.
  if (!view || !view->image) return SwitcherCardState::Picture::Nothing;
  if (view->image->name == launchImageName(bundleIdentifier))
    return SwitcherCardState::Picture::LaunchImage;
  return SwitcherCardState::Picture::Snapshot;
}

std::string appName(const std::string& bundleIdentifier) {
  SBApplication* app = SBApplicationController::shared()->find(bundleIdentifier);
  // An identifier the application controller cannot find prints as "? (" followed by the
  // identifier and ")".
  return (app ? app->displayName : std::string("?")) + " (" + bundleIdentifier + ")";
}

}  // namespace

const char* pictureName(SwitcherCardState::Picture picture) {
  switch (picture) {
    case SwitcherCardState::Picture::Snapshot:
      return "snapshot";
    case SwitcherCardState::Picture::LaunchImage:
      return "launch image";
    case SwitcherCardState::Picture::Nothing:
      return "nothing";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

ScreenState readScreen() {
  ScreenState screen;
  screen.displayOn = user::displayIsOn();
  screen.locked = SBAwayController::shared()->locked;
  if (SBApplication* front = SBUIController::shared()->frontApplication.get())
    screen.frontApplication = front->bundleIdentifier;
  if (SBFolder* folder = SBIconController::shared()->openFolder.get())
    screen.openFolder = folder->displayName;
  auto& presenter = ui::AlertPresenter::shared();
  // The alert on screen goes first with onScreen true, then each waiting alert in the presenter's
  // order with onScreen false.
  if (UIAlertView* visible = presenter.visibleAlert())
    screen.alerts.push_back(readAlert(visible, true));
  for (const auto& waiting : presenter.waitingAlerts())
    screen.alerts.push_back(readAlert(waiting.get(), false));
  screen.blackCover = hasBlackCover();
  SBAppSwitcherController* switcher = SBAppSwitcherController::shared();
  screen.switcherShowing = switcher->showing;
  for (const auto& card : switcher->cards) {
    // Each card is named by the first display item of its layout, so every layout must hold at
    // least one.
    std::string id = card.layout->displayItems[0]->displayIdentifier;
    screen.switcherCards.push_back({id, pictureOf(card.snapshotView, id)});
  }
  return screen;
}

std::string describeScreen(const ScreenState& screen) {
  std::string out;
  // For example, a lit, unlocked display prints "display: on, unlocked".
  out += std::string("display: ") + (screen.displayOn ? "on" : "off") +
         (screen.locked ? ", locked" : ", unlocked") + "\n";
  // An empty front application prints as "home screen".
  out += "front: " + (screen.frontApplication.empty() ? std::string("home screen")
                                                      : appName(screen.frontApplication));
  if (!screen.openFolder.empty()) out += ", folder \"" + screen.openFolder + "\" open";
  out += "\n";
  for (const AlertState& alert : screen.alerts) {
    out += std::string(alert.onScreen ? "alert" : "alert waiting") + ": \"" + alert.title +
           "\" \"" + alert.message + "\"";
    for (const auto& button : alert.buttons) out += " [" + button + "]";
    for (std::size_t length : alert.fieldLengths)
      out += " field: " + std::to_string(length) + " characters";
    out += "\n";
  }
  if (screen.blackCover) out += "black cover: shown\n";
  if (screen.switcherShowing) {
    out += "switcher:";
    // A showing switcher with no cards prints "switcher: no cards" and nothing more.
    if (screen.switcherCards.empty()) out += " no cards";
    out += "\n";
    for (const auto& card : screen.switcherCards)
      out += "  card " + appName(card.bundleIdentifier) + ": " + pictureName(card.picture) + "\n";
  }
  return out;
}

}  // namespace sb
