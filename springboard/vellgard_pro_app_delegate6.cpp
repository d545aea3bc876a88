/*
 * Keeps the SpringBoard module's settings cache and run-time state in one process-wide State
 * object reached through state(). setupInitial empties the lists, creates the helper listener and
 * registers it with Activator when that library file exists, clears the delay-lock grace, and then
 * calls updateAllSettings. updateAllSettings resets every flag and refills the flags and lists
 * from a single decrypted read of the settings file. The narrower reloads replace only the lock
 * list or the hidden applications and leave the flags untouched. The flag and list getters read
 * the cache, while the grace pair reads and writes the file itself; only setLockList assigns the
 * lock list, so lockIndex stays in step with it.
 */
#include "springboard/vellgard_pro_app_delegate6.h"

#include <algorithm>
#include <unordered_map>

#include "platform/activator/la_activator.h"
#include "platform/foundation/file_manager.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/selectors.h"
#include "springboard/vellgard_helpers.h"
#include "store/keys.h"

namespace {

// Only the existence of this file is checked, and the Activator listeners are registered only when
// it is present.
constexpr char kActivatorLibrary[] = "/Library/MobileSubstrate/DynamicLibraries/Activator.dylib";

// updateAllSettings assigns Flags{} before reading, so these defaults are what a key absent from
// the file leaves: showNumbers stays true and lockWiggle stays false.
struct Flags {
  bool quickAlertShown = false;
  bool lockAllFolders = false;
  bool lockAppDelete = false;
  bool lockWiggle = false;
  bool delayLock = false;
  // Starts on, but updateAllSettings turns it off when there is no readable settings file or when
  // the universal password is empty.
  bool fastLock = true;
  bool showNumbers = true;
  bool launchButton = false;
  bool enableOnPhone = false;
  bool hideNotifications = true;
  bool showDefaultAppSliderImage = false;
  // These three are changed only through their setters, yet every full reload puts them back to
  // these values along with the file flags.
  bool hiddenAppsAlertViewIsOpen = false;
  bool alertIsOpen = false;
  bool openSecond = true;
};

struct State {
  Flags flags;                        // the reset values until the first reload
  bool showPasswordWhenEdit = false;  // run time only; reloads leave it alone
  // The cover made by createBlackViewNow; null when no cover is up, which removeBlackViewNow
  // checks before removing anything.
  objc::Ref<objc::Object> blackView;
  objc::Ref<objc::Object> listener;
  std::string universalPassword;
  // The lock list; only setLockList assigns it, so the indexes in lockIndex and the pointers from
  // lockEntryFor refer into this array.
  ns::Array allIDS;
  std::unordered_map<std::string, std::size_t> lockIndex;  // identifier -> first entry
  ns::Array customPasswords;
  ns::Array hiddenApplications;
  ns::Array iconButtons;
  ns::Array enteredPasswords;
};

// The first call creates the object and later calls return the same one; it is never deleted, so
// references into it stay valid.
State& state() {
  static State* s = new State;  // module state lives as long as SpringBoard
  return *s;
}

// The boolean keys a full reload reads, in the order it reads them.
struct BoolKey {
  const char* key;
  bool Flags::*flag;
};
// updateAllSettings writes a flag only when contains() finds its key, so a missing key keeps the
// Flags{} default rather than reading as false.
constexpr BoolKey kBoolKeys[] = {
    {store::key::kFastLock, &Flags::fastLock},
    {store::key::kShowNumbers, &Flags::showNumbers},
    {store::key::kLockWiggle, &Flags::lockWiggle},
    {store::key::kLockAppDelete, &Flags::lockAppDelete},
    {store::key::kLockAllFolder, &Flags::lockAllFolders},
    {store::key::kLaunchButton, &Flags::launchButton},
    {store::key::kEnableOnPhone, &Flags::enableOnPhone},
    {store::key::kDelayLock, &Flags::delayLock},
    {store::key::kHideNotifs, &Flags::hideNotifications},
    {store::key::kShowDefaultAppSliderImage, &Flags::showDefaultAppSliderImage},
};

// A missing key or a value of any other type gives an empty list, so a malformed entry clears the
// cached list instead of keeping the previous one.
ns::Array arrayOrEmpty(const ns::Value& value) {
  const ns::Array* array = value.array();
  return array ? *array : ns::Array{};
}

// Every change of the lock list goes through here, so the index always matches it.
void setLockList(ns::Array locks) {
  State& s = state();
  s.allIDS = std::move(locks);
  // Cleared first so identifiers dropped from the new list no longer resolve; for example, entries
  // at 0 and 3 with one identifier map it to 0.
  s.lockIndex.clear();
  for (std::size_t i = 0; i < s.allIDS.size(); ++i)
    s.lockIndex.emplace(s.allIDS[i][store::key::kBundleID].description(), i);  // first wins
}

// Empties everything the file fills, for when no readable file exists; updateAllSettings resets
// the flags separately.
void clearSettingsObjects() {
  State& s = state();
  s.hiddenApplications.clear();
  s.customPasswords.clear();
  setLockList({});
  s.universalPassword.clear();
}

objc::Ref<objc::Object> sharedApplication() {
  return objc::send(objc::getClass("UIApplication"), sel_sharedApplication);
}

}  // namespace

// Must run before the listener-based calls: testAndShowQuickAlert and loadLaunchThenDeleteFromHere
// message the listener created here.
void VellgardProAppDelegate6::setupInitial() {
  State& s = state();
  s.enteredPasswords = ns::Array{};
  clearSettingsObjects();
  s.iconButtons = ns::Array{};
  // The helper is initialised before it is registered and is stored in state, so it outlives this
  // call.
  auto listener = objc::make<VellgardHelpers>();
  objc::send(listener, sel_init);
  s.listener = listener;
  if (ns::fs::fileExists(kActivatorLibrary)) {
    auto activator = objc::send(objc::getClass("LAActivator"), sel_sharedInstance);
    // The same helper object is registered under both listener names.
    for (const char* name : {vgp::kOnOffListener, vgp::kHiddenAppsListener})
      objc::send(activator, sel_registerListener_forName, listener.get(), std::string(name));
  }
  s.showPasswordWhenEdit = false;
  setDontShowPass(false);  // a grace left over from before a restart ends
  updateAllSettings();
}

void VellgardProAppDelegate6::updateAllSettings() {
  State& s = state();
  // Every flag is reset before reading, including the run-time ones, so nothing from the previous
  // reload survives.
  s.flags = Flags{};
  // A file that does not decrypt reads as no data: the module then stays in
  // the not-set-up state, as without a file.
  std::optional<ns::Dictionary> settings;
  if (doesVGPPlistFileExist()) settings = readWholeSettings();
  // No file and an undecryptable file end the same way: lists emptied, fast lock off and the other
  // flags at their defaults.
  if (!settings) {
    clearSettingsObjects();
    s.flags.fastLock = false;
    return;
  }
  const ns::Value all(*settings);
  setLockList(arrayOrEmpty(all[store::key::kIdentifiers]));
  const ns::Value& password = all[store::key::kUniversalPassword];
  // A missing password becomes empty text; any other value is stored as its text description.
  s.universalPassword = password.isNone() ? std::string() : password.description();
  s.customPasswords = arrayOrEmpty(all[store::key::kCustomPasswords]);
  s.hiddenApplications = arrayOrEmpty(all[store::key::kHiddenApplications]);
  for (const BoolKey& b : kBoolKeys)
    if (all.contains(b.key)) s.flags.*b.flag = all[b.key].boolValue();
  // Any value of the icon-caches key marks the quick alert as shown; testAndShowQuickAlert writes
  // that key.
  if (all.contains(store::key::kIconCaches)) s.flags.quickAlertShown = true;
  // The grace flag comes from the same reading, so a reload decrypts once.
  if (all[store::key::kDontShowPasswordDelayBool].boolValue() && !s.flags.delayLock)
    setDontShowPass(false);
  // Measured in UTF-16 units, so only an empty password gives zero; without a password fast lock
  // stays off even when the file enables it.
  if (ns::utf16Length(s.universalPassword) == 0) s.flags.fastLock = false;
}

// Refreshes only the lock list and its index. A missing file, a failed read or a non-array value
// leaves the current list as it is, whereas updateAllSettings would empty it.
void VellgardProAppDelegate6::reloadAllIdentifiers() {
  if (!doesVGPPlistFileExist()) return;
  std::optional<ns::Dictionary> settings = readWholeSettings();
  if (!settings) return;
  auto it = settings->find(store::key::kIdentifiers);
  if (it != settings->end() && it->second.isArray()) setLockList(*it->second.array());
}

void VellgardProAppDelegate6::reloadHiddenApps() {
  if (!doesVGPPlistFileExist()) return;
  // Reads through the home-relative settings path, unlike the other reads here, which use
  // readWholeSettings' default.
  std::optional<ns::Dictionary> settings = readWholeSettings(store::SettingsPath::HomeRelative);
  if (!settings) return;
  auto it = settings->find(store::key::kHiddenApplications);
  if (it != settings->end() && it->second.isArray())
    state().hiddenApplications = *it->second.array();
}

bool VellgardProAppDelegate6::getVGPEnabledDontShowPassNoAlert() {
  if (!isVellgardProEnabled()) return false;
  return !state().flags.alertIsOpen && !getDontShowPass();
}

// Goes through getObjectWithKey on every call; the cached flags play no part.
bool VellgardProAppDelegate6::getDontShowPass() {
  return getObjectWithKey(store::key::kDontShowPasswordDelayBool, true).boolValue();
}

void VellgardProAppDelegate6::setDontShowPass(bool grace) {
  writeDictToSave(ns::Dictionary{{store::key::kDontShowPasswordDelayBool, grace}});
}

bool VellgardProAppDelegate6::getLockAllFolders() { return state().flags.lockAllFolders; }
bool VellgardProAppDelegate6::getLockAppDelete() { return state().flags.lockAppDelete; }
bool VellgardProAppDelegate6::getLockWiggle() { return state().flags.lockWiggle; }
bool VellgardProAppDelegate6::getDelayLock() { return state().flags.delayLock; }
bool VellgardProAppDelegate6::getFastLock() { return state().flags.fastLock; }
bool VellgardProAppDelegate6::getShowNumbers() { return state().flags.showNumbers; }
bool VellgardProAppDelegate6::getLaunchButton() { return state().flags.launchButton; }
bool VellgardProAppDelegate6::getEnableOnPhone() { return state().flags.enableOnPhone; }
bool VellgardProAppDelegate6::getHideNotifications() { return state().flags.hideNotifications; }
bool VellgardProAppDelegate6::getShowDefaultAppSliderImage() {
  return state().flags.showDefaultAppSliderImage;
}

bool VellgardProAppDelegate6::getShowPasswordWhenEdit() { return state().showPasswordWhenEdit; }
void VellgardProAppDelegate6::setShowPasswordWhenEdit(bool flag) {
  state().showPasswordWhenEdit = flag;
}
bool VellgardProAppDelegate6::getHiddenAppsAlertViewIsOpen() {
  return state().flags.hiddenAppsAlertViewIsOpen;
}
void VellgardProAppDelegate6::setHiddenAppsAlertViewIsOpen(bool flag) {
  state().flags.hiddenAppsAlertViewIsOpen = flag;
}
bool VellgardProAppDelegate6::getAlertIsOpen() { return state().flags.alertIsOpen; }
void VellgardProAppDelegate6::setAlertIsOpen(bool flag) { state().flags.alertIsOpen = flag; }
bool VellgardProAppDelegate6::getOpenSecond() { return state().flags.openSecond; }
void VellgardProAppDelegate6::setOpenSecond(bool flag) { state().flags.openSecond = flag; }

std::string VellgardProAppDelegate6::getUniversalPassword() { return state().universalPassword; }
ns::Array VellgardProAppDelegate6::getAllIDS() { return state().allIDS; }
const ns::Value* VellgardProAppDelegate6::lockEntryFor(const std::string& identifier) {
  const State& s = state();
  const auto found = s.lockIndex.find(identifier);
  return found == s.lockIndex.end() ? nullptr : &s.allIDS[found->second];
}
ns::Array VellgardProAppDelegate6::getCustomPassword() { return state().customPasswords; }
ns::Array VellgardProAppDelegate6::getHiddenApplications() { return state().hiddenApplications; }

// Puts a black view with a fixed frame at index 0 of the key window, below that window's existing
// subviews, and keeps it in state so removeBlackViewNow can take it out.
void VellgardProAppDelegate6::createBlackViewNow() {
  // An earlier cover leaves its window too, so no black view is ever orphaned.
  removeBlackViewNow();
  auto cover = objc::getClass("UIView")->createInstance();
  objc::send(cover, sel_initWithFrame, CGRect{0, 0, 1140, 1280});
  auto black = objc::send(objc::getClass("UIColor"), sel_blackColor);
  objc::send(cover, sel_setBackgroundColor, black.get());
  auto window = objc::send(sharedApplication(), sel_keyWindow);
  objc::send(window, sel_insertSubview_atIndex, cover.get(), 0L);
  state().blackView = cover;
}

void VellgardProAppDelegate6::removeBlackViewNow() {
  State& s = state();
  // With no cover this is a no-op, so createBlackViewNow can call it every time.
  if (!s.blackView) return;
  objc::send(s.blackView, sel_removeFromSuperview);
  s.blackView = nullptr;
}

// Adds the view to the last window in the application's window list; a nil view or an empty list
// does nothing.
void VellgardProAppDelegate6::insertViewAboveOthers(objc::id view) {
  if (!view) return;
  ns::Array windows = objc::send(sharedApplication(), sel_windows);
  if (windows.empty()) return;
  objc::send(windows.back().object(), sel_addSubview, view);
}

void VellgardProAppDelegate6::setIconButtonViews(objc::id view) {
  if (!view) return;
  ns::Value entry{objc::Ref<objc::Object>(view)};
  ns::Array& buttons = state().iconButtons;
  // An entry equal to one already stored is not added again, so each view appears at most once.
  if (std::find(buttons.begin(), buttons.end(), entry) == buttons.end()) buttons.push_back(entry);
}

ns::Array VellgardProAppDelegate6::getIconButtonsArray() { return state().iconButtons; }
// Only the list is emptied; the buttons are not removed from their superviews here.
void VellgardProAppDelegate6::killAllIconViews() { state().iconButtons.clear(); }

void VellgardProAppDelegate6::sendNewPasswordForArray(const std::string& password) {
  ns::Value entry{password};
  ns::Array& words = state().enteredPasswords;
  // Duplicates are skipped, so each correct password is kept once per editing period.
  if (std::find(words.begin(), words.end(), entry) == words.end()) words.push_back(entry);
}

ns::Array VellgardProAppDelegate6::grabPasswordArray() { return state().enteredPasswords; }
void VellgardProAppDelegate6::killWordArray() { state().enteredPasswords.clear(); }

// Shows the quick alert at most once. The flag stops repeats in this run, and the key written to
// the file makes later full reloads set the flag.
void VellgardProAppDelegate6::testAndShowQuickAlert() {
  State& s = state();
  if (s.flags.quickAlertShown) return;
  objc::send(s.listener, sel_loadQuickAlert);
  writeDictToSave(ns::Dictionary{{store::key::kIconCaches, "420"}});
  s.flags.quickAlertShown = true;
}

void VellgardProAppDelegate6::loadLaunchThenDeleteFromHere() {
  // Does nothing until setupInitial has created the listener.
  if (state().listener) objc::send(state().listener, sel_loadLaunchThenDelete);
}

// Returns the raw pointer without taking a reference; it stays valid while state keeps the
// listener.
objc::Object* VellgardProAppDelegate6::listenerObject() { return state().listener.get(); }
