#include "photos_camera/vellgard_pro_app_delegate_pcm.h"

#include <csignal>

#include "platform/foundation/notification_center.h"
#include "platform/foundation/process_info.h"
#include "platform/posix/signals.h"
#include "platform/springboard/selectors.h"
#include "platform/uikit/controller_selectors.h"
#include "store/keys.h"
#include "store/signals.h"

namespace {

struct State {
  bool delayLock = false;
  bool showNumbers = false;
  bool launchButton = false;
  std::string universalPassword;
  ns::Array allIDS;
  objc::Ref<objc::Object> blackView;
};

State& state() {
  static State* s = new State;  // module state lives as long as its process
  return *s;
}

ns::Array arrayOrEmpty(const ns::Value& value) {
  const ns::Array* array = value.array();
  return array ? *array : ns::Array{};
}

std::string textOrEmpty(const ns::Value& value) {
  return value.isNone() ? std::string() : value.description();
}

// The first lock entry's password for `target`, else `fallback`.
std::string passwordIn(const ns::Array& locks, const std::string& target,
                       const std::string& fallback) {
  for (const ns::Value& lock : locks)
    if (lock[store::key::kBundleID].description() == target)
      return lock[store::key::kPassword].description();
  return fallback;
}

}  // namespace

void VellgardProAppDelegatePCM::updateAllSettings() {
  State& s = state();
  s.delayLock = s.showNumbers = s.launchButton = false;
  std::optional<ns::Dictionary> settings;
  if (doesVGPPlistFileExist()) settings = readWholeSettings();
  if (!settings) {
    s.allIDS.clear();
    s.universalPassword.clear();
    return;
  }
  const ns::Value all(*settings);
  s.allIDS = arrayOrEmpty(all[store::key::kIdentifiers]);
  s.universalPassword = textOrEmpty(all[store::key::kUniversalPassword]);
  if (all.contains(store::key::kShowNumbers))
    s.showNumbers = all[store::key::kShowNumbers].boolValue();
  if (all.contains(store::key::kLaunchButton))
    s.launchButton = all[store::key::kLaunchButton].boolValue();
  if (all.contains(store::key::kDelayLock)) s.delayLock = all[store::key::kDelayLock].boolValue();
  if (getDontShowPass() && !s.delayLock) setDontShowPass(false);
}

void VellgardProAppDelegatePCM::reloadAllIdentifiers() {
  if (!doesVGPPlistFileExist()) return;
  std::optional<ns::Dictionary> settings = readWholeSettings();
  if (!settings) return;
  auto it = settings->find(store::key::kIdentifiers);
  if (it != settings->end() && it->second.isArray()) state().allIDS = *it->second.array();
}

bool VellgardProAppDelegatePCM::getDontShowPass() {
  return getObjectWithKey(store::key::kDontShowPasswordDelayBool, true).boolValue();
}

void VellgardProAppDelegatePCM::setDontShowPass(bool grace) {
  const bool changed = getDontShowPass() != grace;
  writeDictToSave(ns::Dictionary{{store::key::kDontShowPasswordDelayBool, grace}});
  if (changed) ns::darwin::post(store::darwin::kKillCamera);
}

void VellgardProAppDelegatePCM::killThisApplication(const ns::Value& bundleIdentifier) {
  const std::string* identifier = bundleIdentifier.string();
  if (!identifier || identifier->empty()) return;
  objc::Class* applications = objc::getClass("SBApplicationController");
  if (!applications) return;
  auto app = objc::send(objc::send(applications, sel_sharedInstance),
                        sel_applicationWithBundleIdentifier, *identifier);
  if (!app) return;
  const int pid = objc::send(app, sel_pid);
  // pid 1 is the system's first process, and SpringBoard never ends itself.
  if (pid <= 1 || pid == ns::ProcessInfo::processIdentifier()) return;
  posix::kill(pid, SIGKILL);
}

bool VellgardProAppDelegatePCM::getDelayLock() { return state().delayLock; }
bool VellgardProAppDelegatePCM::getShowNumbers() { return state().showNumbers; }
bool VellgardProAppDelegatePCM::getLaunchButton() { return state().launchButton; }
std::string VellgardProAppDelegatePCM::getUniversalPassword() { return state().universalPassword; }
ns::Array VellgardProAppDelegatePCM::getAllIDS() { return state().allIDS; }

std::string VellgardProAppDelegatePCM::currentPasswordFor(const std::string& target) {
  std::optional<ns::Dictionary> settings;
  if (doesVGPPlistFileExist()) settings = readWholeSettings();
  if (!settings) return passwordIn(getAllIDS(), target, getUniversalPassword());
  const ns::Value all(*settings);
  return passwordIn(arrayOrEmpty(all[store::key::kIdentifiers]), target,
                    textOrEmpty(all[store::key::kUniversalPassword]));
}

void VellgardProAppDelegatePCM::createBlackViewNow() {
  removeBlackViewNow();
  auto window =
      objc::send(objc::send(objc::getClass("UIApplication"), sel_sharedApplication), sel_keyWindow);
  if (!window) return;
  CGRect screen = objc::send(objc::send(objc::getClass("UIScreen"), sel_mainScreen), sel_bounds);
  auto cover = objc::getClass("UIView")->createInstance();
  objc::send(cover, sel_initWithFrame, screen);
  objc::send(cover, sel_setBackgroundColor,
             objc::send(objc::getClass("UIColor"), sel_blackColor).get());
  objc::send(window, sel_insertSubview_atIndex, cover.get(), 0L);
  state().blackView = cover;
}

void VellgardProAppDelegatePCM::removeBlackViewNow() {
  State& s = state();
  if (!s.blackView) return;
  objc::send(s.blackView, sel_removeFromSuperview);
  s.blackView = nullptr;
}
