#include "platform/preferences/settings_application.h"

#include "platform/preferences/selectors.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_window.h"

namespace {

// The status bar and the navigation bar together.
constexpr double kBarsHeight = 64;

struct SettingsState {
  objc::Ref<UIWindow> window;
  objc::Ref<PSRootController> root;
  objc::Ref<PrefsListController> list;
  std::string savedPositionURL;
};

SettingsState& state() {
  static auto* s = new SettingsState;
  return *s;
}

objc::Ref<objc::Object> App_rootController(objc::id, objc::SEL) { return state().root; }

void App_clearSavedPositionURL(objc::id, objc::SEL) { state().savedPositionURL.clear(); }

void App_popToRootSelectGeneral(objc::id, objc::SEL, bool animated) {
  SettingsState& s = state();
  if (!s.root) return;
  objc::send(s.root, sel_popToRootViewControllerAnimated, animated);
  if (s.list) s.list->select(PrefsListController::kGeneralID);
}

}  // namespace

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
  if (s.root) return;
  UIApplication::shared()->setIsa(PreferencesAppController::cls());
  CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  s.window = objc::make<UIWindow>();
  objc::send(s.window, sel_initWithFrame, screen);
  objc::send(s.window, sel_makeKeyAndVisible);
  s.list = objc::make<PrefsListController>();
  objc::send(s.list, sel_initForContentSize, settingsContentSize());
  s.root = objc::make<PSRootController>();
  objc::send(s.root, sel_initWithRootViewController, static_cast<objc::id>(s.list.get()));
  objc::send(s.list, sel_setRootController, static_cast<objc::id>(s.root.get()));
  objc::send(s.window, sel_addSubview, objc::send(s.root, sel_view).get());
  objc::send(s.root, sel_viewWillAppear, false);
}

bool isSettingsApplicationBooted() { return state().root != nullptr; }

PSRootController* settingsRootController() { return state().root.get(); }
PrefsListController* settingsRootList() { return state().list.get(); }

CGSize settingsContentSize() {
  CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  return {screen.size.width, screen.size.height - kBarsHeight};
}

const std::string& savedPositionURL() { return state().savedPositionURL; }
void setSavedPositionURL(std::string url) { state().savedPositionURL = std::move(url); }

}  // namespace ps
