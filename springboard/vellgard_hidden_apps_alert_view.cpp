/*
 * Builds and runs the hidden-apps launcher in timed steps. init reads the hidden applications,
 * builds the container views, sets the open flag in Settings and schedules doneLoadingApps. That
 * step drops the Newsstand folder, sorts by name and lays out the tiles, then schedules the panel.
 * If the list is empty, it shows "No Hidden Applications" and closes instead. A tile tap goes to
 * buttonWasHit, which records the app for launch, closes the launcher and posts a Darwin
 * notification. The closed flag turns any later scheduled step into a no-op.
 */
#include "springboard/vellgard_hidden_apps_alert_view.h"

#include <algorithm>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/perform_selector.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_color.h"
#include "springboard/apps_custom_view_d.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

using Settings = VellgardProAppDelegate6;

// A square 240-point content area, with 60x80 tiles placed three per row.
const CGRect kContentFrame{0, 0, 240, 240};
const CGRect kTileFrame{0, 0, 60, 80};
constexpr int kColumns = 3;
// With a pitch of 80 and a margin of 10, columns start at x 10, 90 and 170; the last 60-wide tile
// ends at 230, inside the 240 width.
constexpr double kColumnPitch = 80;
constexpr double kMargin = 10;
constexpr double kRowGap = 8;
// Added only when the last row is partial, because rowTop has not yet advanced past that row.
constexpr double kPartialRowExtra = 83;
constexpr double kPanelAlpha = 0.95;
constexpr double kGridDelay = 0.1;
constexpr double kPanelDelay = 0.5;
constexpr char kNewsstand[] = "com.apple.newsstand";

VellgardHiddenAppsAlertView* asLauncher(objc::id self) {
  return static_cast<VellgardHiddenAppsAlertView*>(self);
}

objc::Ref<UIView> clearView(objc::Ref<UIView> view) {
  objc::send(view, sel_initWithFrame, kContentFrame);
  objc::send(view, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  return view;
}

// True for a folder entry whose first BundleIDs member is Newsstand; entries with no members are
// not matched.
bool isNewsstandFolder(const ns::Value& entry) {
  const ns::Array* members = entry["BundleIDs"].array();
  return entry[store::key::kIsFolder].boolValue() && members && !members->empty() &&
         members->front().description() == kNewsstand;
}

objc::id Launcher_init(objc::id self, objc::SEL) {
  VellgardHiddenAppsAlertView* launcher = asLauncher(self);
  objc::WeakPtr<objc::Object> weak(self);
  // The weak capture means the observer does not keep the launcher alive.
  ns::NotificationCenter::defaultCenter().addObserver(
      self, store::inprocess::kVellgardSuicide, {},
      [weak](const ns::Notification&) { objc::send(weak.lock(), sel_commitSuicide); });
  launcher->applicationsArray = Settings::getHiddenApplications();
  launcher->mainAppView = clearView(objc::make<UIView>());
  launcher->appScrollView = objc::cast<UIScrollView>(clearView(objc::make<UIScrollView>()).get());
  objc::send(launcher->mainAppView, sel_addSubview, launcher->appScrollView.get());
  // While this flag is set, receiveEvent ignores both Activator actions.
  Settings::setHiddenAppsAlertViewIsOpen(true);
  ns::performSelectorAfterDelay(self, sel_doneLoadingApps, kGridDelay);
  return self;
}

void Launcher_smallDelayLoad(objc::id self, objc::SEL) {
  VellgardHiddenAppsAlertView* launcher = asLauncher(self);
  // The launcher may have been closed during the kPanelDelay wait.
  if (launcher->closed) return;
  auto dialog = objc::make<CustomIOS7AlertView>();
  objc::send(dialog, sel_init);
  // Kept so commitSuicide can close the panel.
  launcher->customAlertView = dialog;
  objc::send(dialog, sel_setAlpha, kPanelAlpha);
  objc::send(dialog, sel_setContainerView, launcher->mainAppView.get());
  objc::send(dialog, sel_setUseMotionEffects, true);
  objc::send(dialog, sel_setButtonTitles, std::vector<std::string>{"Cancel"});
  objc::send(dialog, sel_setDelegate, self);
  objc::send(dialog, sel_show);
}

void Launcher_buttonTouchUpInside(objc::id self, objc::SEL, objc::id, long) {
  objc::send(self, sel_commitSuicide);
}

void Launcher_doneLoadingApps(objc::id self, objc::SEL) {
  VellgardHiddenAppsAlertView* launcher = asLauncher(self);
  if (launcher->closed) return;
  ns::Array& entries = launcher->applicationsArray;
  auto newsstand = std::find_if(entries.begin(), entries.end(), isNewsstandFolder);
  // Erases by value, so every entry equal to the first matching Newsstand folder is removed.
  if (newsstand != entries.end()) std::erase(entries, ns::Value(*newsstand));
  // Sorts by AppName without regard to case; the stable sort keeps the original order for equal
  // names.
  std::stable_sort(entries.begin(), entries.end(), [](const ns::Value& a, const ns::Value& b) {
    return ns::localizedCaseInsensitiveCompare(a["AppName"].description(),
                                               b["AppName"].description()) < 0;
  });
  // With nothing to show, no panel is built, so closing only sets closed, removes the observer and
  // clears the open flag.
  if (entries.empty()) {
    auto alert = objc::make<UIAlertView>();
    objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
               std::string("Vellgard Pro"), std::string("No Hidden Applications"), nullptr,
               std::string("Okay"), std::vector<std::string>{});
    objc::send(alert, sel_show);
    launcher->closed = true;
    ns::NotificationCenter::defaultCenter().removeObserver(self);
    Settings::setHiddenAppsAlertViewIsOpen(false);
    return;
  }
  objc::send(self, sel_showMiniAppsInScrollView);
  ns::performSelectorAfterDelay(self, sel_smallDelayLoad, kPanelDelay);
}

void Launcher_showMiniAppsInScrollView(objc::id self, objc::SEL) {
  VellgardHiddenAppsAlertView* launcher = asLauncher(self);
  // Tiles are tagged from 1 upward, in sorted order.
  long tag = 1;
  for (const ns::Value& entry : launcher->applicationsArray) {
    auto tile = objc::make<AppsCustomViewD>();
    objc::send(tile, sel_initWithFrame_andAppsDictionary_andParentClass, kTileFrame,
               entry.dictionary() ? *entry.dictionary() : ns::Dictionary(), self);
    objc::send(tile, sel_setTag, tag++);
    objc::send(launcher->appScrollView, sel_addSubview, tile.get());
  }

  // Example with four tiles: after the third, rowTop becomes 10 + 80 + 8 = 98 and column returns
  // to 0. The fourth tile sits at (10, 98), leaving column at 1, so the content height is 98 + 83
  // = 181. With three tiles the height is 98.
  int column = 0;
  double rowTop = kMargin;
  for (const ns::Value& child : objc::send(launcher->appScrollView, sel_subviews)) {
    CGRect frame = objc::send(child.object(), sel_frame);
    frame.origin = {kColumnPitch * column + kMargin, rowTop};
    objc::send(child.object(), sel_setFrame, frame);
    if (++column == kColumns) {
      column = 0;
      rowTop += frame.size.height + kRowGap;
    }
  }
  const CGRect scroll = objc::send(launcher->appScrollView, sel_frame);
  objc::send(launcher->appScrollView, sel_setContentSize,
             CGSize{scroll.size.width, column != 0 ? rowTop + kPartialRowExtra : rowTop});
  objc::send(launcher->appScrollView, sel_setShowsHorizontalScrollIndicator, false);
  objc::send(launcher->appScrollView, sel_setShowsVerticalScrollIndicator, false);
}

void Launcher_buttonWasHit(objc::id self, objc::SEL, ns::Dictionary entry) {
  // An entry without a bundle ID is ignored.
  const ns::Value bundleID = ns::Value(entry)[store::key::kBundleID];
  if (bundleID.isNone()) return;
  objc::Ref<objc::Object> keep(self);  // closing lets go of the launcher
  // The ID is saved before the notification is posted, so the handler can read it.
  Settings::writeDictToSave(ns::Dictionary{{store::key::kLaunchThenDeleteAppID, bundleID}});
  objc::send(self, sel_commitSuicide);
  ns::darwin::post(store::darwin::kLaunchHiddenApp);
}

// Closes once: the panel goes, pending steps do nothing, and the tiles let go
// of the launcher, so nothing keeps it once its last timer has run.
void Launcher_commitSuicide(objc::id self, objc::SEL) {
  VellgardHiddenAppsAlertView* launcher = asLauncher(self);
  if (launcher->closed) return;
  launcher->closed = true;
  // Holds self through the teardown below, since those steps let go of references to the launcher.
  objc::Ref<objc::Object> keep(self);
  ns::NotificationCenter::defaultCenter().removeObserver(self);
  objc::send(launcher->mainAppView, sel_removeFromSuperview);
  Settings::setHiddenAppsAlertViewIsOpen(false);
  objc::send(launcher->customAlertView, sel_close);
  for (const ns::Value& child : objc::send(launcher->appScrollView, sel_subviews))
    if (auto* tile = objc::cast<AppsCustomViewD>(child.object())) tile->_self = nullptr;
}

}  // namespace

// Removes the observer in case the launcher is freed without being closed.
VellgardHiddenAppsAlertView::~VellgardHiddenAppsAlertView() {
  ns::NotificationCenter::defaultCenter().removeObserver(this);
}

objc::Class* VellgardHiddenAppsAlertView::cls() {
  static objc::Class* c = objc::defineClass<VellgardHiddenAppsAlertView>(
      "VellgardHiddenAppsAlertView", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Launcher_init);
        k->addMethod(sel_smallDelayLoad, &Launcher_smallDelayLoad);
        k->addMethod(sel_customIOS7dialogButtonTouchUpInside_clickedButtonAtIndex,
                     &Launcher_buttonTouchUpInside);
        k->addMethod(sel_doneLoadingApps, &Launcher_doneLoadingApps);
        k->addMethod(sel_showMiniAppsInScrollView, &Launcher_showMiniAppsInScrollView);
        k->addMethod(sel_buttonWasHit, &Launcher_buttonWasHit);
        k->addMethod(sel_commitSuicide, &Launcher_commitSuicide);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardHiddenAppsAlertViewRegistered =
    VellgardHiddenAppsAlertView::cls();
