// The bundle's load-time function: runs once, when Settings loads the bundle.
#include "panel/VellgardProSettingsAppDelegate.h"
#include "panel/panel_build.h"
#include "panel/panel_constants.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_application_events.h"
#include "store/signals.h"

namespace {

namespace inprocess = store::inprocess;
namespace build = panel::build;

// Posts an in-process notification with no object on the default center; each relay below turns a
// cross-process signal from the store into one of these.
void post(const char* name) { ns::NotificationCenter::defaultCenter().post(name); }

// Whether Settings' top page is one of the application pickers, which alone
// follow the inventory component's progress. A tablet relays the signals
// whatever page is on top.
bool pickerOnTop() {
  if constexpr (build::kTabletRootPage) return true;
  auto app = objc::send(UIApplication::cls(), sel_sharedApplication);
  // An application object that does not answer rootController counts as having no picker on top,
  // so nothing is relayed.
  if (!app || !app->respondsToSelector(sel_rootController.name)) return false;
  auto top = objc::send(objc::send(app, sel_rootController), sel_topViewController);
  if (!top) return false;
  // Each class is looked up by name at every call, and a name with no loaded class is skipped. The
  // first match returns true.
  for (const char* picker : {"VellgardAllAppsController", "VellgardHideAppsController"}) {
    objc::Class* pickerClass = objc::getClass(picker);
    if (pickerClass && top->isKindOfClass(pickerClass)) return true;
  }
  return false;
}

void bioFingerPrintGood(void*, const std::string&) {
  post(inprocess::kVellgardProBioFingerPrintSuccess);
}
void bioCheckFailed(void*, const std::string&) { post(inprocess::kVellgardProBioCheckFailed); }
void bioCheckSuccess(void*, const std::string&) { post(inprocess::kVellgardProBioCheckSuccess); }
// Inventory finished: the check notification is posted first and the done-waiting one second, and
// only while a picker is on top.
void appsAllLoaded(void*, const std::string&) {
  if (!pickerOnTop()) return;
  post(inprocess::kCheckOnApplicationsVGP);
  post(inprocess::kVellgardDoneWaiting);
}
void checkOnApps(void*, const std::string&) {
  if (pickerOnTop()) post(inprocess::kCheckOnAppLoading);
}

}  // namespace

// Not static: the bundle's entry point keeps the name of its build.
#if VGP_TABLET_PANEL
#define VGP_PANEL_INIT VellgardProiPadSettings_init
#else
#define VGP_PANEL_INIT VellgardProSettings_init
#endif
// Leaving the foreground, by resigning active or by entering the background, pops every pushed
// controller through the root page's class method. The observer is the class itself, so no page
// needs to exist for it to fire.
__attribute__((constructor)) void VGP_PANEL_INIT() {
  ns::log(std::string(build::kLoadLogLine) + panel::kVersion + " Loaded");

  objc::Class* settingsClass = VellgardProSettingsAppDelegate::cls();
  for (const char* leaving :
       {UIApplicationWillResignActiveNotification, UIApplicationDidEnterBackgroundNotification})
    ns::NotificationCenter::defaultCenter().addObserver(
        settingsClass, leaving, {}, [settingsClass](const ns::Notification&) {
          objc::send(settingsClass, sel_popAllControllers);
        });

  // The three biometric relays are registered only in the phone build, and the two inventory
  // relays in both. Each gets a null context, which is why every handler ignores its first
  // argument.
  if constexpr (build::kTouchID) {
    ns::darwin::addObserver(nullptr, &bioFingerPrintGood, store::darwin::kBioFingerprintSuccess);
    ns::darwin::addObserver(nullptr, &bioCheckFailed, store::darwin::kBioCheckFailed);
    ns::darwin::addObserver(nullptr, &bioCheckSuccess, store::darwin::kBioCheckSuccess);
  }
  ns::darwin::addObserver(nullptr, &appsAllLoaded, store::darwin::kInventoryLoaded);
  ns::darwin::addObserver(nullptr, &checkOnApps, store::darwin::kInventoryProgress);
}
