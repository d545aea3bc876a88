/*
 * Holds the Settings application's window, root navigation controller, root list, a tablet's list
 * column, the saved position address and the last laid-out orientation in one process-wide
 * SettingsState. bootSettingsApplication builds that state once and turns the shared application
 * object into a PreferencesAppController, whose methods read and change it. On a tablet the list
 * sits in its own navigation column and the root controller holds the pages beside it; on a phone
 * the root controller starts with the list. Device orientation notifications go to turned, which
 * forwards the rotation to the list and top page and lays out a tablet's columns again.
 */
#include "platform/preferences/settings_application.h"

#include <utility>

#include "platform/foundation/notification_center.h"
#include "platform/preferences/selectors.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_device.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace {

// The status bar and the navigation bar together.
constexpr double kBarsHeight = 64;
// A tablet's detail pane; the list takes the rest of the width.
constexpr double kDetailWidthPortrait = 470;
constexpr double kDetailWidthLandscape = 725;

struct SettingsState {
  objc::Ref<UIWindow> window;
  objc::Ref<PSRootController> root;
  objc::Ref<PrefsListController> list;
  objc::Ref<UINavigationController> listColumn;  // a tablet's: the list beside the pages
  std::string savedPositionURL;
  long orientation = UIInterfaceOrientationPortrait;  // the pages were last laid out for
};

// Allocated on the first call and never deleted.
SettingsState& state() {
  static auto* s = new SettingsState;
  return *s;
}

objc::Ref<objc::Object> App_rootController(objc::id, objc::SEL) { return state().root; }

void App_clearSavedPositionURL(objc::id, objc::SEL) { state().savedPositionURL.clear(); }

// Does nothing before boot; otherwise pops the root controller to its root, then selects General
// in the list.
void App_popToRootSelectGeneral(objc::id, objc::SEL, bool animated) {
  SettingsState& s = state();
  if (!s.root) return;
  objc::send(s.root, sel_popToRootViewControllerAnimated, animated);
  if (s.list) s.list->select(PrefsListController::kGeneralID);
}

bool isTablet() {
  return objc::send(objc::send(UIDevice::cls(), sel_currentDevice), sel_userInterfaceIdiom) ==
         UIUserInterfaceIdiomPad;
}

// Picks the pane width from the status bar orientation: 470 in portrait, 725 otherwise.
double detailWidth() {
  return ui::orientation::isPortrait(objc::send(UIApplication::shared(), sel_statusBarOrientation))
             ? kDetailWidthPortrait
             : kDetailWidthLandscape;
}

// A navigation controller's view and bar in `frame` of the window.
void place(UINavigationController* navigation, CGRect frame) {
  // The bar sits under the status bar at the column's full width, in the navigation view's
  // coordinates.
  objc::send(objc::send(navigation, sel_view), sel_setFrame, frame);
  objc::send(navigation->navigationBar, sel_setFrame,
             CGRect{0, kUIStatusBarHeight, frame.size.width, UINavigationBar::kHeight});
}

// A page's view (and a list's table) fills `size`.
void resizePage(objc::Object* page, CGSize size) {
  // Settings pages also record the size in contentSize; other controllers only get their view
  // resized.
  if (auto* settingsPage = objc::cast<PSViewController>(page)) settingsPage->contentSize = size;
  auto view = objc::send(page, sel_view);
  CGRect frame = objc::send(view, sel_frame);
  frame.size = size;
  objc::send(view, sel_setFrame, frame);
  // A list's table is set to the full size at the origin of the page's view.
  if (auto* list = objc::cast<PSListController>(page); list && list->table)
    objc::send(list->table, sel_setFrame, CGRect{0, 0, size.width, size.height});
}

// A tablet's two columns, for the interface's orientation: the list at the
// left and the pages at the right.
void layOutColumns() {
  SettingsState& s = state();
  const CGRect screen = ui::screenBounds();
  const double detail = detailWidth();
  // The list takes what the detail pane leaves; a 1024-point-wide landscape screen gives 1024 −
  // 725 = 299.
  const double list = screen.size.width - detail;
  objc::send(s.window, sel_setFrame, screen);
  place(s.listColumn.get(), CGRect{0, 0, list, screen.size.height});
  place(s.root.get(), CGRect{list, 0, detail, screen.size.height});
  // The list's page loses the 64 points of bars; each page in the root stack takes
  // settingsContentSize, the detail pane's size.
  resizePage(s.list.get(), CGSize{list, screen.size.height - kBarsHeight});
  for (const auto& page : s.root->stack) resizePage(page.get(), ps::settingsContentSize());
}

// The root and top pages hear of the turn first; a tablet's columns follow it.
// A phone's Settings stays upright: only a turned interface tells its pages.
void turned(const ns::Notification&) {
  SettingsState& s = state();
  const long orientation = objc::send(UIApplication::shared(), sel_statusBarOrientation);
  // std::exchange stores the new orientation and returns the old one, so a repeated notification
  // for the same interface orientation ends here.
  if (orientation == std::exchange(s.orientation, orientation)) return;
  objc::Ref<objc::Object> top = objc::send(s.root, sel_topViewController);
  objc::send(s.list, sel_willRotateToInterfaceOrientation_duration, orientation,
             ui::orientation::kRotationDuration);
  // The top page is told separately only when it is not the list, so the list hears the turn once.
  if (top && top.get() != s.list.get())
    objc::send(top, sel_willRotateToInterfaceOrientation_duration, orientation,
               ui::orientation::kRotationDuration);
  // Only a tablet has listColumn, so a phone only forwards the rotation.
  if (s.listColumn) layOutColumns();
}

}  // namespace

// Registered as a subclass of UIApplication's class; the static below forces it at load time, so
// setIsa in boot has a class to switch to.
objc::Class* PreferencesAppController::cls() {
  static objc::Class* c = objc::registerClass(
      "PreferencesAppController", UIApplication::cls(), nullptr, [](objc::Class* k) {
        k->addMethod(sel_rootController, &App_rootController);
        k->addMethod(sel__clearSavedPositionURL, &App_clearSavedPositionURL);
        k->addMethod(sel_popToRootOfSettingsSelectGeneral, &App_popToRootSelectGeneral);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPreferencesAppControllerRegistered =
    PreferencesAppController::cls();

namespace ps {

void bootSettingsApplication() {
  SettingsState& s = state();
  // A second boot does nothing; root doubles as the booted flag (see isSettingsApplicationBooted).
  if (s.root) return;
  // Changes the class of the existing application object, so rootController and the other
  // selectors reach the functions above.
  UIApplication::shared()->setIsa(PreferencesAppController::cls());
  const CGRect screen = ui::screenBounds();
  s.window = objc::make<UIWindow>();
  objc::send(s.window, sel_initWithFrame, screen);
  objc::send(s.window, sel_makeKeyAndVisible);
  s.list = objc::make<PrefsListController>();
  s.root = objc::make<PSRootController>();
  if (isTablet()) {
    // The list in a column of its own; pages open beside it, over General.
    objc::send(s.list, sel_initForContentSize,
               CGSize{screen.size.width - detailWidth(), screen.size.height - kBarsHeight});
    s.listColumn = objc::make<UINavigationController>();
    objc::send(s.listColumn, sel_initWithRootViewController, static_cast<objc::id>(s.list.get()));
    auto general = objc::make<PSListController>();
    objc::send(general, sel_initForContentSize, settingsContentSize());
    // The placeholder page at the root is titled with the General identifier.
    objc::send(general, sel_setTitle, std::string(PrefsListController::kGeneralID));
    objc::send(s.root, sel_initWithRootViewController, static_cast<objc::id>(general.get()));
    objc::send(s.window, sel_addSubview, objc::send(s.listColumn, sel_view).get());
    objc::send(s.window, sel_addSubview, objc::send(s.root, sel_view).get());
    // Sets the window, both columns and every page to the current orientation's widths.
    layOutColumns();
  } else {
    objc::send(s.list, sel_initForContentSize, settingsContentSize());
    objc::send(s.root, sel_initWithRootViewController, static_cast<objc::id>(s.list.get()));
    objc::send(s.window, sel_addSubview, objc::send(s.root, sel_view).get());
  }
  // Set after either layout, so the root list's rootController getter and push fallback reach the
  // root controller.
  objc::send(s.list, sel_setRootController, static_cast<objc::id>(s.root.get()));
  if (s.listColumn) objc::send(s.listColumn, sel_viewWillAppear, false);
  objc::send(s.root, sel_viewWillAppear, false);
  // Recorded so the first notification is compared against the real starting orientation.
  s.orientation = objc::send(UIApplication::shared(), sel_statusBarOrientation);
  // Passes isTablet, whose result decides whether the interface turns.
  ui::orientation::setInterfaceTurns(&isTablet);
  // The window is the observer; every device orientation notification calls turned.
  ns::NotificationCenter::defaultCenter().addObserver(
      s.window.get(), UIDeviceOrientationDidChangeNotification, {}, &turned);
}

bool isSettingsApplicationBooted() { return state().root != nullptr; }

PSRootController* settingsRootController() { return state().root.get(); }
PrefsListController* settingsRootList() { return state().list.get(); }

// A tablet's pages take the detail width and a phone's the screen width; both lose 64 points of
// bars, so a 375×667 phone gives 375×603.
CGSize settingsContentSize() {
  const CGRect screen = ui::screenBounds();
  return {isTablet() ? detailWidth() : screen.size.width, screen.size.height - kBarsHeight};
}

const std::string& savedPositionURL() { return state().savedPositionURL; }
void setSavedPositionURL(std::string url) { state().savedPositionURL = std::move(url); }

}  // namespace ps
