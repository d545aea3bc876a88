/*
 * One shared SBUIController routes launches, the Home button and its double tap. It records the
 * front application, closes folders and ends editing through SBIconController, and presents,
 * closes and informs SBAppSwitcherController. Messages reach it through the class registered by
 * cls(), whose functions here receive the receiver as self and cast it back with asUI. makeWindow,
 * called separately, builds the key window once and refits it to the screen after each device
 * rotation.
 */
#include "platform/springboard/sb_ui_controller.h"

#include "platform/foundation/notification_center.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_device.h"
#include "platform/uikit/ui_screen.h"

#include "platform/springboard/home_screen_view.h"
#include "platform/springboard/sb_app_switcher_controller.h"
#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/sb_icon_controller.h"

namespace {

SBUIController* asUI(objc::id self) { return static_cast<SBUIController*>(self); }

objc::Ref<objc::Object> UI_sharedInstance(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBUIController::shared());
}

void UI_launchIcon_fromLocation(objc::id self, objc::SEL, objc::id icon, int location) {
  if (!icon) return;
  // Application icons go through activateApplicationAnimated: with their application; every other
  // icon gets launchFromLocation: with the caller's location.
  if (icon->isKindOfClass(SBApplicationIcon::cls())) {
    auto app = objc::send(icon, sel_application);
    objc::send(self, sel_activateApplicationAnimated, app.get());
  } else {
    objc::send(icon, sel_launchFromLocation, location);
  }
}

void UI_activateApplicationAnimated(objc::id self, objc::SEL, objc::id application) {
  auto* app = objc::cast<SBApplication>(application);
  // A null application, or the one already in front, returns here, so the front application is not
  // sent willActivate again.
  if (!app || asUI(self)->frontApplication.get() == app) return;
  objc::send(app, sel_willActivate);
  asUI(self)->frontApplication = app;
  // Activating closes any open folder and passes the bundle identifier to the switcher's
  // noteActivated.
  SBIconController::shared()->setOpenFolder(nullptr);
  SBAppSwitcherController::shared()->noteActivated(app->bundleIdentifier);
}

// The animated flag is ignored; the switcher closes at once.
void UI_dismissSwitcherAnimated(objc::id, objc::SEL, bool) {
  SBAppSwitcherController::shared()->close();
}

bool UI_isAppSwitcherShowing(objc::id, objc::SEL) {
  return SBAppSwitcherController::shared()->showing;
}

objc::Ref<objc::Object> UI_switcherController(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBAppSwitcherController::shared());
}

void UI_handleMenuDoubleTap(objc::id self, objc::SEL) {
  // Toggles: a showing switcher closes; otherwise it opens on the front application, which is null
  // while the home screen shows.
  if (objc::send(self, sel_isAppSwitcherShowing))
    objc::send(self, sel_dismissSwitcherAnimated, true);
  else
    SBAppSwitcherController::shared()->present(asUI(self)->frontApplication.get());
}

void UI_clickedMenuButton(objc::id self, objc::SEL) {
  SBUIController* ui = asUI(self);
  // Counted on every press, even one that changes nothing.
  ++ui->homePresses;
  auto icons = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
  // Only the first matching step runs. For example, with the switcher closed, no front
  // application, editing on and a folder open, one press ends editing and the next closes the
  // folder.
  if (objc::send(self, sel_isAppSwitcherShowing))
    objc::send(self, sel_dismissSwitcherAnimated, true);
  else if (ui->frontApplication)
    ui->frontApplication = nullptr;
  else if (objc::send(icons, sel_isEditing))
    objc::send(icons, sel_setIsEditing, false);
  else if (objc::send(icons, sel_hasOpenFolder))
    objc::send(icons, sel_closeFolderAnimated, true);
}

}  // namespace

SBUIController* SBUIController::shared() {
  static objc::Ref<SBUIController> controller = objc::make<SBUIController>();
  return controller.get();
}

// A tablet's SpringBoard turns with the device; a phone's stays upright.
void SBUIController::makeWindow() {
  // A second call returns here, so there is one window and one orientation observer.
  if (window) return;
  window = objc::make<UIWindow>();
  objc::send(window, sel_initWithFrame, ui::screenBounds());
  objc::send(window, sel_setBackgroundColor, UIColor::withRGBA(0.12, 0.23, 0.37, 1).get());
  objc::send(window, sel_makeKeyAndVisible);
  // The closure asks for the device idiom when it is called; only a pad's interface turns.
  ui::orientation::setInterfaceTurns([] {
    return objc::send(objc::send(UIDevice::cls(), sel_currentDevice), sel_userInterfaceIdiom) ==
           UIUserInterfaceIdiomPad;
  });
  ns::NotificationCenter::defaultCenter().addObserver(
      window.get(), UIDeviceOrientationDidChangeNotification, {}, [this](const ns::Notification&) {
        const CGRect screen = ui::screenBounds();
        // An unchanged frame returns early, sparing a home-screen layout when a rotation leaves
        // the bounds as they were.
        if (objc::send(window, sel_frame) == screen) return;
        objc::send(window, sel_setFrame, screen);
        sb::layOutHomeScreen();
      });
}

objc::Class* SBUIController::cls() {
  static objc::Class* c =
      objc::defineClass<SBUIController>("SBUIController", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedInstance, &UI_sharedInstance);
        k->addMethod(sel_launchIcon_fromLocation, &UI_launchIcon_fromLocation);
        k->addMethod(sel_activateApplicationAnimated, &UI_activateApplicationAnimated);
        k->addMethod(sel_clickedMenuButton, &UI_clickedMenuButton);
        k->addMethod(sel_handleMenuDoubleTap, &UI_handleMenuDoubleTap);
        k->addMethod(sel_dismissSwitcherAnimated, &UI_dismissSwitcherAnimated);
        k->addMethod(sel_isAppSwitcherShowing, &UI_isAppSwitcherShowing);
        k->addMethod(sel_switcherController, &UI_switcherController);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBUIControllerRegistered = SBUIController::cls();
