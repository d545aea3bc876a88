/*
 * Tests the module's entry point and its Settings cache. The initializer acts only inside
 * SpringBoard. There it logs a load line, creates the settings, installs seven method hooks
 * (saving each original), and registers a listener object. The cache tests cover how the flags,
 * lists and lock index are refreshed. updateAllSettings resets every flag and replaces lists
 * whole. reloadAllIdentifiers and reloadHiddenApps keep a list when its key is absent. Darwin
 * signals for display status, settings and relayout reload the cache or end the grace.
 */
#include "springboard/vellgard_pro_app_delegate6.h"

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/springboard/sb_application.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_color.h"
#include "springboard/hooks.h"
#include "springboard/vellgard_helpers.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;

using EntryPoint = ModuleWorld;
using SettingsCache = ModuleWorld;

// Searches the captured log for this exact line.
bool loggedLoadLine() {
  for (const auto& line : ns::loggedLines())
    if (line == "Vellgard Pro iPad iOS 8 v.1.0 loaded into SpringBoard") return true;
  return false;
}

TEST_F(EntryPoint, OutsideSpringBoardTheModuleDoesNothing) {
  // Pretends to be a different process, so the initializer should leave every hook and file
  // untouched.
  ns::ProcessInfo::set({"com.apple.Preferences", "/var/mobile"});
  VellgardProiPad8_initializer();
  EXPECT_FALSE(loggedLoadLine());
  EXPECT_EQ(origLaunchIconHome, nullptr);
  EXPECT_NE(objc::getClass("SBUIController")->lookup(sel_launchIcon_fromLocation),
            &Vellgard_iconLaunch);
  EXPECT_FALSE(Settings::doesVGPPlistFileExist());  // set-up never ran
}

TEST_F(EntryPoint, InSpringBoardItLogsSetsUpAndInstallsHooksOneToSeven) {
  start({});
  EXPECT_TRUE(loggedLoadLine());
  EXPECT_EQ(
      objc::getClass("SBAppSwitcherSnapshotView")->lookup(sel__loadImageAsyncFromSnapshotInfo),
      &vgpLoadSnapshotImage);
  EXPECT_EQ(
      objc::getClass("SBAppSwitcherSnapshotView")->lookup(sel__cgImageForSnapshotInfo_downscaled),
      &vgpImageForSnapshot);
  EXPECT_EQ(objc::getClass("SBAppSwitcherController")->lookup(sel__snapshotViewForDisplayItem),
            &vgpSnapshotViewForID);
  EXPECT_EQ(objc::getClass("SBAppSwitcherIconController")->lookup(sel_iconTapped),
            &vgpSwitcherIconTapped);
  EXPECT_EQ(objc::getClass("SBAppSwitcherController")->lookup(sel_switcherScroller_itemTapped),
            &Vellgard_launchFromSwitcher);
  EXPECT_EQ(objc::getClass("SBUIController")->lookup(sel_launchIcon_fromLocation),
            &Vellgard_iconLaunch);
  EXPECT_EQ(objc::getClass("SBApplication")->lookup(sel_willActivate), &Vellgard_appLaunch);
  // Every replaced method must have its original saved, or the hooks could not call through.
  for (bool saved : {origLoadSnapshotImage != nullptr, origImageForSnapshot != nullptr,
                     origSnapshotViewForID != nullptr, origIconTapped != nullptr,
                     origLaunchAppFromSwitcher != nullptr, origLaunchIconHome != nullptr,
                     origWillActivateApp != nullptr})
    EXPECT_TRUE(saved);
  EXPECT_TRUE(objc::cast<VellgardHelpers>(Settings::listenerObject()));
}

// With no settings file, nothing is locked, the password is empty, and fast lock is off.
// ShowNumbers and HideNotifs default to on.
TEST_F(SettingsCache, WithoutASettingsFileNothingIsLockedAndFastLockIsOff) {
  start({});
  EXPECT_TRUE(Settings::getAllIDS().empty());
  EXPECT_EQ(Settings::getUniversalPassword(), "");
  EXPECT_FALSE(Settings::getFastLock());
  EXPECT_TRUE(Settings::getShowNumbers());
  EXPECT_TRUE(Settings::getHideNotifications());
  // Start-up ends any old grace, which writes the one key it holds.
  EXPECT_EQ(Settings::readWholeSettings(),
            (ns::Dictionary{{key::kDontShowPasswordDelayBool, false}}));
}

// A full reload resets every flag before reading the keys that are present. The reset values are
// fast lock, show numbers and hide notifications on, and everything else off. Fast lock stays off
// when the universal password is empty. Text values are read as booleans, so "yes" is true and "0"
// is false.
TEST_F(SettingsCache, AReloadResetsEveryFlagThenReadsEachKeyThatIsPresent) {
  struct Flags {
    bool fastLock, showNumbers, hideNotifs, launchButton, delayLock, lockAllFolders, lockWiggle,
        lockAppDelete, enableOnPhone, defaultSliderImage;
    bool operator==(const Flags&) const = default;
  };
  auto read = [] {
    return Flags{Settings::getFastLock(),          Settings::getShowNumbers(),
                 Settings::getHideNotifications(), Settings::getLaunchButton(),
                 Settings::getDelayLock(),         Settings::getLockAllFolders(),
                 Settings::getLockWiggle(),        Settings::getLockAppDelete(),
                 Settings::getEnableOnPhone(),     Settings::getShowDefaultAppSliderImage()};
  };
  struct Case {
    const char* name;
    ns::Dictionary file;
    Flags expected;
  };
  const Case cases[] = {
      {"password only: the reset values",
       {{key::kUniversalPassword, "1234"}},
       {true, true, true, false, false, false, false, false, false, false}},
      {"fast lock needs a password",
       {{key::kUniversalPassword, ""}, {key::kFastLock, true}},
       {false, true, true, false, false, false, false, false, false, false}},
      {"every key the other way",
       {{key::kUniversalPassword, "1234"},
        {key::kFastLock, false},
        {key::kShowNumbers, false},
        {key::kHideNotifs, false},
        {key::kLaunchButton, true},
        {key::kDelayLock, true},
        {key::kLockAllFolder, true},
        {key::kLockWiggle, true},
        {key::kLockAppDelete, true},
        {key::kEnableOnPhone, true},
        {key::kShowDefaultAppSliderImage, true}},
       {false, false, false, true, true, true, true, true, true, true}},
      {"texts read as booleans",
       {{key::kUniversalPassword, 1234}, {key::kLaunchButton, "yes"}, {key::kShowNumbers, "0"}},
       {true, false, true, true, false, false, false, false, false, false}},
  };
  start({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting the file first keeps the previous case's keys from leaking into this one.
    ns::fs::removeItem(store::settingsFilePath(store::SettingsPath::Absolute));
    Settings::writeDictToSave(c.file);
    Settings::updateAllSettings();
    EXPECT_EQ(read(), c.expected);
  }
  // The last case stored the password as the number 1234, and it reads back as the text "1234".
  EXPECT_EQ(Settings::getUniversalPassword(), "1234");  // a number, formatted as text
}

// Partial reloads keep the cached list when the key is gone, but follow the file, including an
// empty array, when the key exists. A full reload empties any list whose key is absent.
TEST_F(SettingsCache, ListsComeFromTheFileAndPartialReloadsKeepThemWhenTheKeyIsGone) {
  const ns::Value hidden = ns::Dictionary{{key::kBundleID, kMaps}, {"AppName", "Maps"}};
  startWithMailLocked(
      {{key::kHiddenApplications, ns::Array{hidden}}, {key::kCustomPasswords, ns::Array{"1234"}}});
  EXPECT_EQ(Settings::getAllIDS(), ns::Array{lockEntry(kMail)});
  EXPECT_EQ(Settings::getHiddenApplications(), ns::Array{hidden});
  EXPECT_EQ(Settings::getCustomPassword(), ns::Array{"1234"});

  Settings::removeObjectForMyKey(key::kIdentifiers);
  Settings::removeObjectForMyKey(key::kHiddenApplications);
  Settings::reloadAllIdentifiers();
  Settings::reloadHiddenApps();
  EXPECT_EQ(Settings::getAllIDS(), ns::Array{lockEntry(kMail)});
  EXPECT_EQ(Settings::getHiddenApplications(), ns::Array{hidden});

  Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kMaps)}},
                                           {key::kHiddenApplications, ns::Array{}}});
  Settings::reloadAllIdentifiers();
  Settings::reloadHiddenApps();
  EXPECT_EQ(Settings::getAllIDS(), ns::Array{lockEntry(kMaps)});
  EXPECT_TRUE(Settings::getHiddenApplications().empty());
  // A full reload replaces lists whole, with empty ones for missing keys.
  Settings::removeObjectForMyKey(key::kIdentifiers);
  Settings::updateAllSettings();
  EXPECT_TRUE(Settings::getAllIDS().empty());
}

// Lookups use an index keyed by BundleID text. For the duplicate Mail entries, the first one wins
// ("1111"). The numeric BundleID 42 is found as "42". Both partial and full reloads rebuild the
// index, so stale entries disappear.
TEST_F(SettingsCache, LockEntriesAreFoundThroughAnIndexThatFollowsEveryReload) {
  const ns::Value numbered = ns::Dictionary{{key::kBundleID, 42}, {key::kPassword, "4242"}};
  startWithMailLocked({{key::kIdentifiers,
                        ns::Array{lockEntry(kMail, "1111"), lockEntry(kMail, "2222"), numbered}}});
  auto passwordFor = [](const std::string& id) {
    const ns::Value* lock = Settings::lockEntryFor(id);
    return lock ? (*lock)[key::kPassword].description() : std::string("none");
  };
  EXPECT_EQ(passwordFor(kMail), "1111");  // the first entry wins
  EXPECT_EQ(passwordFor("42"), "4242");   // "BundleID" formatted as text
  EXPECT_EQ(passwordFor(kMaps), "none");

  Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kMaps)}}});
  Settings::reloadAllIdentifiers();
  EXPECT_EQ(passwordFor(kMail), "none");
  EXPECT_EQ(passwordFor(kMaps), kPassword);

  Settings::removeObjectForMyKey(key::kIdentifiers);
  Settings::updateAllSettings();
  EXPECT_EQ(passwordFor(kMaps), "none");
  Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kMail)}}});
  Settings::updateAllSettings();
  EXPECT_EQ(passwordFor(kMail), kPassword);
}

// Start-up ends a grace stored in the file. After that, a reload keeps the grace while DelayLock
// is on and ends it once DelayLock is off.
TEST_F(SettingsCache, TheGraceEndsAtStartUpAndAtAReloadThatFindsDelayLockOff) {
  startWithMailLocked({{key::kDontShowPasswordDelayBool, true}, {key::kDelayLock, true}});
  EXPECT_FALSE(grace());
  Settings::setDontShowPass(true);
  Settings::updateAllSettings();
  EXPECT_TRUE(grace());
  Settings::writeDictToSave(ns::Dictionary{{key::kDelayLock, false}});
  Settings::updateAllSettings();
  EXPECT_FALSE(grace());
}

// The settings signal reloads flags, such as LaunchButton, and resets AlertIsOpen, but keeps a
// cleared OpenSecond. A direct updateAllSettings does set OpenSecond back to true.
TEST_F(SettingsCache, TheSettingsSignalReloadsEverythingButKeepsOpenSecond) {
  startWithMailLocked();
  Settings::setOpenSecond(false);
  Settings::setAlertIsOpen(true);
  Settings::writeDictToSave(ns::Dictionary{{key::kLaunchButton, true}});
  ns::darwin::post(store::darwin::kUpdateAllSettings);
  settle();
  EXPECT_TRUE(Settings::getLaunchButton());
  EXPECT_FALSE(Settings::getOpenSecond());
  EXPECT_FALSE(Settings::getAlertIsOpen());  // reset like every other flag
  Settings::updateAllSettings();
  EXPECT_TRUE(Settings::getOpenSecond());
}

TEST_F(SettingsCache, ADisplayChangeClosesPromptsAndEndsTheGraceOnlyUnderDelayLock) {
  // The first pass starts the module with DelayLock off. The second turns it on through a reload
  // of the same world.
  for (bool delayLock : {false, true}) {
    SCOPED_TRACE(delayLock);
    Settings::writeDictToSave(ns::Dictionary{{key::kDelayLock, delayLock}});
    if (delayLock)
      Settings::updateAllSettings();
    else
      startWithMailLocked();
    // Counts in-process suicide notices, which close any open prompt, to check that one display
    // change posts exactly one.
    int suicides = 0;
    auto watcher = objc::make<NSObject>();
    ns::NotificationCenter::defaultCenter().addObserver(
        watcher, store::inprocess::kVellgardSuicide, {},
        [&](const ns::Notification&) { ++suicides; });
    Settings::setDontShowPass(true);
    ns::darwin::post(store::darwin::kDisplayStatus);
    settle();
    EXPECT_EQ(suicides, 1);
    EXPECT_EQ(grace(), !delayLock);
  }
}

// testAndShowQuickAlert stores "420" under kIconCaches only when the cache holds no record. After
// a full reload, the record's presence in the file decides whether the notice is due again.
TEST_F(SettingsCache, TheQuickAlertIsRecordedOncePerSettingsFile) {
  startWithMailLocked();
  Settings::testAndShowQuickAlert();
  EXPECT_EQ(stored(key::kIconCaches), "420");
  Settings::removeObjectForMyKey(key::kIconCaches);
  Settings::testAndShowQuickAlert();
  EXPECT_TRUE(stored(key::kIconCaches).isNone());  // shown already

  Settings::updateAllSettings();  // a file without the record: the notice is due again
  Settings::testAndShowQuickAlert();
  EXPECT_EQ(stored(key::kIconCaches), "420");
  Settings::updateAllSettings();  // a file with the record
  Settings::removeObjectForMyKey(key::kIconCaches);
  Settings::testAndShowQuickAlert();
  EXPECT_TRUE(stored(key::kIconCaches).isNone());
}

// Both run-time lists ignore duplicates. The view list also ignores null, so three calls leave one
// view.
TEST_F(SettingsCache, RunTimeListsKeepOneCopyOfEach) {
  start({});
  Settings::sendNewPasswordForArray("1234");
  Settings::sendNewPasswordForArray("1234");
  Settings::sendNewPasswordForArray("99");
  EXPECT_EQ(Settings::grabPasswordArray(), (ns::Array{"1234", "99"}));
  Settings::killWordArray();
  EXPECT_TRUE(Settings::grabPasswordArray().empty());

  auto button = objc::make<UIView>();
  Settings::setIconButtonViews(button);
  Settings::setIconButtonViews(button);
  Settings::setIconButtonViews(nullptr);
  EXPECT_EQ(Settings::getIconButtonsArray().size(), 1u);
  Settings::killAllIconViews();
  EXPECT_TRUE(Settings::getIconButtonsArray().empty());
}

// Creating the cover twice still adds one subview, at index 0, behind the existing ones, framed at
// 1140 by 1280 and black. Removing it twice removes only the cover, leaving the added content
// last.
TEST_F(SettingsCache, TheBlackCoverSitsBehindEverythingInTheKeyWindowAndIsNeverLeftBehind) {
  start({});
  UIWindow* key = UIApplication::shared()->keyWindow.get();
  auto content = objc::make<UIView>();
  objc::send(key, sel_addSubview, content.get());
  const std::size_t shown = key->subviews.size();  // the home screen's views and `content`
  Settings::createBlackViewNow();
  Settings::createBlackViewNow();
  ASSERT_EQ(key->subviews.size(), shown + 1);
  UIView* cover = key->subviews[0].get();
  EXPECT_EQ(cover->frame, (CGRect{0, 0, 1140, 1280}));
  EXPECT_TRUE(objc::cast<UIColor>(cover->backgroundColor.get())->isBlack());
  EXPECT_TRUE(sb::readScreen().blackCover);
  Settings::removeBlackViewNow();
  Settings::removeBlackViewNow();
  ASSERT_EQ(key->subviews.size(), shown);
  EXPECT_EQ(key->subviews.back().get(), content.get());
}

// A settings file that fails to decrypt leaves the same empty state as having no file at all.
TEST_F(SettingsCache, AFileThatDoesNotDecryptLeavesTheModuleNotSetUp) {
  startWithMailLocked();
  std::string garbage = "not a settings file at all";
  ns::fs::writeAtomically(store::path::kSettingsFile, ns::Data(garbage.begin(), garbage.end()));
  Settings::updateAllSettings();
  EXPECT_TRUE(Settings::getAllIDS().empty());
  EXPECT_EQ(Settings::getUniversalPassword(), "");
  EXPECT_FALSE(Settings::getFastLock());
}

// The relayout signal reloads the hidden list from the file and increases the controller's
// relayout count by exactly one.
TEST_F(SettingsCache, TheRelayoutSignalReloadsTheHiddenListAndLaysOutAgain) {
  startWithMailLocked();
  const ns::Value hidden = ns::Dictionary{{key::kBundleID, kMaps}};
  Settings::writeDictToSave(ns::Dictionary{{key::kHiddenApplications, ns::Array{hidden}}});
  int before = SBIconController::shared()->relayouts;
  ns::darwin::post(store::darwin::kRelayoutScreen);
  settle();
  EXPECT_EQ(SBIconController::shared()->relayouts, before + 1);
  EXPECT_EQ(Settings::getHiddenApplications(), ns::Array{hidden});
}

}  // namespace
