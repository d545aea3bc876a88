// The module's entry point: runs once when the module is loaded into a process.

#include "springboard/initializer.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/process_info.h"
#include "platform/springboard/selectors.h"
#include "platform/substrate/substrate.h"
#include "springboard/hooks.h"
#include "springboard/notification_callbacks.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/signals.h"

namespace {

// Each Darwin notification is paired with a callback from notification_callbacks; the observer is
// nullptr because those callbacks ignore their arguments.
void registerObservers() {
  ns::darwin::addObserver(nullptr, &relayoutScreenForHiddenApp, store::darwin::kRelayoutScreen);
  ns::darwin::addObserver(nullptr, &launchThenDeleteApp, store::darwin::kLaunchHiddenApp);
  ns::darwin::addObserver(nullptr, &updateMySettings, store::darwin::kUpdateAllSettings);
  ns::darwin::addObserver(nullptr, &updateTheDeviceScreenStatusVGP, store::darwin::kDisplayStatus);
}

// Each MSHookMessageEx call replaces the named class's method with a Vellgard or vgp function and
// stores the previous implementation in the matching orig pointer, which the replacement calls
// through.
void installHooks() {
  using objc::getClass;
  MSHookMessageEx(getClass("SBAppSwitcherSnapshotView"), sel__loadImageAsyncFromSnapshotInfo,
                  &vgpLoadSnapshotImage, &origLoadSnapshotImage);
  MSHookMessageEx(getClass("SBAppSwitcherSnapshotView"), sel__cgImageForSnapshotInfo_downscaled,
                  &vgpImageForSnapshot, &origImageForSnapshot);
  MSHookMessageEx(getClass("SBAppSwitcherController"), sel__snapshotViewForDisplayItem,
                  &vgpSnapshotViewForID, &origSnapshotViewForID);
  MSHookMessageEx(getClass("SBAppSwitcherIconController"), sel_iconTapped, &vgpSwitcherIconTapped,
                  &origIconTapped);
  MSHookMessageEx(getClass("SBAppSwitcherController"), sel_switcherScroller_itemTapped,
                  &Vellgard_launchFromSwitcher, &origLaunchAppFromSwitcher);
  MSHookMessageEx(getClass("SBUIController"), sel_launchIcon_fromLocation, &Vellgard_iconLaunch,
                  &origLaunchIconHome);
  MSHookMessageEx(getClass("SBApplication"), sel_willActivate, &Vellgard_appLaunch,
                  &origWillActivateApp);
  MSHookMessageEx(getClass("SBIconModel"), sel_isIconVisible, &Vellgard_isIconVisible,
                  &origIsIconVisible);
  MSHookMessageEx(getClass("BBServer"), sel_publishBulletin_destinations_alwaysToLockScreen,
                  &Vellgard_newPublishBB, &origPublishBBB);
  // Hooked on the metaclass, so this replaces a class method of SBNewsstand rather than an
  // instance method.
  MSHookMessageEx(objc::getMetaClass("SBNewsstand"), sel_newsstandEnabled, &Vellgard_setTheNewsIcon,
                  &origSetNewsstandIcon);
  MSHookMessageEx(getClass("SBIconController"), sel_setGrabbedIcon, &Vellgard_setJittering,
                  &origSetTheGrabbedIcon);
  MSHookMessageEx(getClass("SBIconController"), sel_iconCloseBoxTapped, &Vellgard_allowUninstall,
                  &origIconCloseBoxWasTapped);
  MSHookMessageEx(getClass("SBIconController"), sel_setIsEditing, &Vellgard_hideOrShowButton,
                  &origSetIsNowEditing);
  MSHookMessageEx(getClass("SBIconController"), sel_iconViewDisplaysBadges, &Vellgard_getAppIcon,
                  &origIconDisplaysBadges);
  MSHookMessageEx(getClass("SBIconController"), sel_hasOpenFolder, &Vellgard_hasOpenFolder,
                  &origDoHaveOpenFolder);
}

}  // namespace

// A load-time constructor: in any process other than SpringBoard it returns before touching
// settings, observers or hooks.
extern "C" __attribute__((constructor)) void VellgardProiPad8_initializer() {
  if (ns::ProcessInfo::mainBundleIdentifier() != "com.apple.springboard") return;
  ns::log("Vellgard Pro iPad iOS 8 v.1.0 loaded into SpringBoard");
  // Settings are set up before observers and hooks are installed, so a notification or hooked call
  // arriving right after installation finds them ready.
  VellgardProAppDelegate6::setupInitial();
  registerObservers();
  installHooks();
}
