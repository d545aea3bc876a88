/*
 * Darwin notification callbacks registered by the initializer; each ignores its observer and name
 * and acts through the shared settings class.
 */
#include "springboard/notification_callbacks.h"

#include "platform/foundation/notification_center.h"
#include "platform/springboard/selectors.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/signals.h"

void relayoutScreenForHiddenApp(void*, const std::string&) {
  VellgardProAppDelegate6::reloadHiddenApps();
  auto controller = objc::send(objc::getClass("SBIconController"), sel_sharedInstance);
  auto model = objc::send(controller, sel_iconModel);
  // Newsstand is re-added only when the model answers that selector; relayout runs either way.
  if (model && model->respondsToSelector(sel__addNewsstandIcon.name))
    objc::send(model, sel__addNewsstandIcon);
  objc::send(controller, sel_relayout);
}

void launchThenDeleteApp(void*, const std::string&) {
  VellgardProAppDelegate6::loadLaunchThenDeleteFromHere();
}

void updateMySettings(void*, const std::string&) {
  // The open-second flag is saved and restored around the reload, so a full settings reload cannot
  // change a pending launch decision.
  const bool openSecond = VellgardProAppDelegate6::getOpenSecond();
  VellgardProAppDelegate6::updateAllSettings();
  VellgardProAppDelegate6::setOpenSecond(openSecond);
}

void updateTheDeviceScreenStatusVGP(void*, const std::string&) {
  ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
  // Every open prompt closes; under delay lock the grace also ends, so the next launch asks again.
  if (VellgardProAppDelegate6::getDelayLock()) VellgardProAppDelegate6::setDontShowPass(false);
}
