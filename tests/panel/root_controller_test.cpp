// The panel's root page, driven in-process through the Settings stand-in:
// the real bundle is loaded from a simulated device.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "panel/panel_constants.h"
#include "panel/selectors.h"
#include "panel_device.h"
#include "platform/backboard/user_interface.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/preferences/ps_list_controller.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_view_display.h"

namespace {

using namespace panel_test;
namespace key = store::key;

// The front Settings page as a list controller.
PSListController* panelPage() { return objc::cast<PSListController>(ps::user::frontPage()); }

// Identifiers of the page's specifiers in display order, with group headers left out.
std::vector<std::string> rowIDs(PSListController* page) {
  std::vector<std::string> ids;
  for (const auto& specifier : page->specifiers)
    if (specifier->cellType != PSCellType::Group) ids.push_back(specifier->identifier);
  return ids;
}

bool hasRow(const char* id) { return panelPage()->specifierWithID(id) != nullptr; }

// Reports (none) when the page has no right bar button, so both outcomes compare as strings.
std::string rightButtonTitle(UIViewController* page) {
  auto& item = page->navigationItem->rightBarButtonItem;
  return item ? item->title : "(none)";
}

// The exact dictionary a first open writes. The first-opened and system-version values match the
// identity that SetUp installs, and the version matches the loaded log line. There is no password,
// safety word or custom-password list.
const ns::Dictionary kDefaults = {
    {key::kLaunchButton, false},
    {key::kNoEnterButton, true},
    {key::kLockWiggle, false},
    {key::kLockAppDelete, false},
    {key::kDelayLock, false},
    {key::kLockSelf, true},
    {key::kShowNumbers, true},
    {key::kFastLock, true},
    {key::kHideNotifs, false},
    {key::kLockAllFolder, false},
    {key::kEnableOnPhone, true},
    {key::kBioScanner, false},
    {key::kShowDefaultAppSliderImage, true},
    {key::kHiddenApplications, ns::Array{}},
    {key::kIdentifiers, ns::Array{}},
    {key::kVersion, "1.0"},
    {key::kIOS6, "8.4"},
    {key::kFirstOpened, "Kim's iPhone"},
};

// A settings file as the panel leaves it after setup.
ns::Dictionary setUp(ns::Dictionary extra = {}) {
  // Starts from the defaults, adds a main password, a safety word and a custom list holding that
  // password, then lets any key in extra override them.
  ns::Dictionary values = kDefaults;
  values[key::kUniversalPassword] = "1234";
  values[key::kSafetyWord] = "blue";
  values[key::kCustomPasswords] = ns::Array{"1234"};
  for (auto& [k, v] : extra) values[k] = v;
  return values;
}

class RootPageTest : public PanelDeviceTest {
 protected:
  void SetUp() override {
    PanelDeviceTest::SetUp();
    // The device name and system version set here are the values a first open records.
    device::setIdentity({.name = "Kim's iPhone", .systemVersion = "8.4"});
  }
};

// A first open writes exactly the defaults and creates the enable marker, and both files come out
// owner read and write only. Without a password, the start page shows the Title, Setup and Email
// rows, with no bar button and no gate.
TEST_F(RootPageTest, FirstOpenWritesExactlyTheDefaultsAndShowsTheStartPage) {
  ASSERT_FALSE(settingsFileExists());
  const mode_t umaskBefore = ::umask(0);  // the files are owner-only all the same
  openPanel();
  ::umask(umaskBefore);
  EXPECT_EQ(ns::loggedLines().front(), "Vellgard Pro iOS 8 Settings 1.0 Loaded");
  EXPECT_EQ(settings(), kDefaults);
  EXPECT_TRUE(ns::fs::fileExists(store::path::kEnableMarker));
  for (const char* file : {store::path::kEnableMarker, store::path::kSettingsFile}) {
    EXPECT_EQ(std::filesystem::status(*ns::fs::hostPath(file)).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
  EXPECT_EQ(rowIDs(panelPage()), (std::vector<std::string>{"Title", "Setup", "Email"}));
  EXPECT_EQ(rightButtonTitle(frontPage()), "(none)");
  advance(1);  // no gate without a password
  EXPECT_EQ(alertText(), "(none)");
  // The front page is still the panel's own class, so nothing was pushed over it.
  EXPECT_EQ(ps::user::frontPage()->className(), "VellgardProSettingsAppDelegate");
}

// Refusals show the platform's own alert and leave the page empty, with no
// file written and nothing scheduled.
void expectRefusal(const std::string& alert) {
  EXPECT_EQ(alertText(), alert);
  UIAlertView* shown = ui::AlertPresenter::shared().visibleAlert();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->className(), "UIAlertView");
  // With no delegate, dismissing the alert triggers nothing further.
  EXPECT_EQ(shown->delegate.get(), nullptr);
  EXPECT_TRUE(panelPage()->specifiers.empty());
  EXPECT_FALSE(ns::fs::fileExists(store::path::kSettingsFile));
  EXPECT_FALSE(ns::RunLoop::main().nextDeadline().has_value());
}

// Removing the inventory component from the device is enough to trigger the refusal.
TEST_F(RootPageTest, WithoutTheInventoryComponentThePanelRefusesToRun) {
  ns::fs::removeItem(panel_test::kInventoryComponent);
  openPanel();
  expectRefusal(
      "Missing Requirement!: You must have Rostrix installed via Cydia to use Vellgard Pro! If "
      "you have uninstalled it, please reinstall then setup Vellgard Pro again. [I Understand]");
}

// The presence of the older edition's file, even empty, triggers the refusal.
TEST_F(RootPageTest, WithTheOlderEditionInstalledThePanelRefusesToRun) {
  ASSERT_TRUE(ns::fs::createEmptyFile(panel::kOlderEditionFile));
  openPanel();
  expectRefusal(
      "Error!: You must uninstall Vellgard Lite before you can safely setup and run Vellgard "
      "Pro. Please go into Cydia now and uninstall Vellgard Lite. [Close]");
}

// An existing file keeps its values and gains only the bio-scanner and launch-button keys.
// LockSelf ends true only because the start page writes it. The other default keys stay absent,
// and no enable marker is made.
TEST_F(RootPageTest, AnOpenedFileGainsOnlyTheMissingKeys) {
  ns::Dictionary opened = {{key::kFirstOpened, "Kim's iPhone"}, {key::kLockSelf, false}};
  seed(opened);
  openPanel();
  ns::Dictionary expected = opened;
  expected[key::kBioScanner] = false;
  expected[key::kLockSelf] = true;  // the start page's own write
  expected[key::kLaunchButton] = false;
  EXPECT_EQ(settings(), expected);
  EXPECT_FALSE(ns::fs::fileExists(store::path::kEnableMarker));  // only a first open makes it
}

// A file with a main password but no custom list gains a list holding just that password; every
// other seeded key is unchanged.
TEST_F(RootPageTest, APasswordWithoutCustomPasswordsStartsTheList) {
  ns::Dictionary values = setUp();
  values.erase(key::kCustomPasswords);
  seed(values);
  openPanel();
  EXPECT_EQ(settings()[key::kCustomPasswords], ns::Value(ns::Array{"1234"}));
  values[key::kCustomPasswords] = ns::Array{"1234"};
  EXPECT_EQ(settings(), values);
}

// Call log shared by the traced hooks below; each test using it starts from an empty log.
std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}
// Each hook stores the replaced implementation here, and its traced function forwards to it after
// logging, so the panel still behaves as before.
void (*origShowLockScreen)(objc::id, objc::SEL);
void (*origSetupDefaultImage)(objc::id, objc::SEL);
void (*origDelayLoading)(objc::id, objc::SEL);
void Traced_showLockScreen(objc::id self, objc::SEL cmd) {
  calls().push_back("showLockScreen");
  origShowLockScreen(self, cmd);
}
void Traced_setupDefaultImage(objc::id self, objc::SEL cmd) {
  calls().push_back("setupDefaultImage");
  origSetupDefaultImage(self, cmd);
}
void Traced_delayLoading(objc::id self, objc::SEL cmd) {
  calls().push_back("delayLoading");
  origDelayLoading(self, cmd);
}

// The hooks go in after openPanel, so only calls that run later are logged. At 0.1 s, the default
// image and the home-page load run in that order, and by 0.2 s the gate has been shown.
TEST_F(RootPageTest, WithAPasswordTheGateAndTheHomePageAreScheduledInOrder) {
  seed(setUp());
  openPanel();
  objc::Class* panelClass = objc::getClass("VellgardProSettingsAppDelegate");
  MSHookMessageEx(panelClass, sel_showLockScreen, &Traced_showLockScreen, &origShowLockScreen);
  MSHookMessageEx(panelClass, sel_setupDefaultImage, &Traced_setupDefaultImage,
                  &origSetupDefaultImage);
  MSHookMessageEx(panelClass, sel_delayLoading, &Traced_delayLoading, &origDelayLoading);

  EXPECT_EQ(rightButtonTitle(frontPage()), "Reset");
  EXPECT_EQ(frontPage()->navigationItem->rightBarButtonItem->style, UIBarButtonItemStyleBordered);
  EXPECT_TRUE(panelPage()->specifiers.empty());  // the home page comes 0.1 s later
  advance(0.1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"setupDefaultImage", "delayLoading"}));
  EXPECT_TRUE(hasRow(panel::kLockAppsID));
  EXPECT_EQ(frontPage()->navigationItem->title, "Vellgard Pro");
  advance(0.1);
  EXPECT_EQ(calls().back(), "showLockScreen");
}

// With LockSelf off, the home page still loads, but showLockScreen is not called within a full
// second.
TEST_F(RootPageTest, WithoutSelfLockNoGateIsScheduled) {
  seed(setUp({{key::kLockSelf, false}}));
  openPanel();
  MSHookMessageEx(objc::getClass("VellgardProSettingsAppDelegate"), sel_showLockScreen,
                  &Traced_showLockScreen, &origShowLockScreen);
  advance(1);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(hasRow(panel::kLockAppsID));
}

// Each delayLoading call rebuilds the rows from the current identity. In these cases, only the
// iPhone model gets the phone row. The Touch ID rows follow the machine string rather than the
// model: the iPad case with machine iPhone6,1 gets them, and iPhone5,2 does not.
TEST_F(RootPageTest, PhoneAndTouchIDRowsFollowTheDevice) {
  struct Case {
    const char* model;
    const char* machine;
    bool phoneRow;
    bool touchIDRows;
  } cases[] = {
      {"iPhone", "iPhone7,2", true, true},
      {"iPhone", "iPhone5,2", true, false},
      {"iPod touch", "iPod5,1", false, false},
      {"iPad", "iPhone6,1", false, true},
  };
  seed(setUp());
  openPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine);
    device::setIdentity({.model = c.model, .machine = c.machine});
    objc::send(frontPage(), sel_delayLoading);
    EXPECT_EQ(hasRow(panel::kPhoneCallID), c.phoneRow);
    EXPECT_EQ(hasRow(panel::kBioSwitchID), c.touchIDRows);
    EXPECT_EQ(hasRow(panel::kBioInfoID), c.touchIDRows);
  }
}

// The badge of a cell: its text as last drawn, or "hidden", or "none".
std::string badge(const char* cellID, long tag) {
  // Draws the badge if it is pending, then takes the text of the second item only when exactly two
  // were drawn; any other drawing gives an empty text.
  auto cell = objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string(cellID));
  auto view = objc::send(cell, sel_viewWithTag, tag);
  if (!view) return "none";
  auto* badgeView = static_cast<UIView*>(view.get());
  ui::displayIfNeeded(badgeView);
  const ui::Drawing* drawn = ui::shownDrawing(badgeView);
  std::string text = drawn && drawn->size() == 2 ? (*drawn)[1].text : "";
  return badgeView->hidden ? "hidden " + text : text;
}

// The counts come from the lengths of the identifiers and hidden-applications lists, not their
// contents, and are refreshed by viewWillAppear. A zero count hides the badge, but it is still
// drawn as 0.
TEST_F(RootPageTest, BadgesCountLockedAndHiddenItems) {
  struct Case {
    std::size_t locked;
    std::size_t hidden;
    std::string lockedBadge;
    std::string hiddenBadge;
  } cases[] = {
      {0, 0, "hidden 0", "hidden 0"},
      {12, 0, "12", "hidden 0"},
      {1, 3, "1", "3"},
      {0, 1, "hidden 0", "1"},
  };
  seed(setUp());
  openPanel();
  // Gives the scheduled home page time to build its cells before the badges are read.
  advance(0.3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockedBadge + " / " + c.hiddenBadge);
    // ns::Array(n, value) holds n copies, so the list lengths equal c.locked and c.hidden.
    seed(setUp({{key::kIdentifiers, ns::Array(c.locked, ns::Dictionary{{"BundleID", "x"}})},
                {key::kHiddenApplications, ns::Array(c.hidden, ns::Dictionary{})}}));
    objc::send(frontPage(), sel_viewWillAppear, false);  // coming back from a picker
    ui::displayPendingViews();
    EXPECT_EQ(badge(panel::kLockAppsID, panel::kLockedBadgeTag), c.lockedBadge);
    EXPECT_EQ(badge(panel::kHideAppsID, panel::kHiddenBadgeTag), c.hiddenBadge);
  }
  // One badge per cell, framed from the lock cell.
  auto lockCell =
      objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string(panel::kLockAppsID));
  auto hideCell =
      objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string(panel::kHideAppsID));
  const CGRect cellFrame = objc::send(lockCell, sel_frame);
  // For a 320 by 44 cell, this gives a badge at x 245, y 11, 35 wide and 30 tall; the frame is
  // derived from the lock cell and applied to both badges.
  const CGRect expected{cellFrame.size.width - 75, cellFrame.size.height * 0.25, 35, 30};
  // Four rounds of refreshing must not stack badges: each cell must hold exactly one popup view,
  // at the expected frame.
  for (const auto& [cell, tag] :
       {std::pair{lockCell, panel::kLockedBadgeTag}, std::pair{hideCell, panel::kHiddenBadgeTag}}) {
    const ns::Array views = objc::send(cell, sel_subviews);
    EXPECT_EQ(
        std::count_if(views.begin(), views.end(),
                      [](const ns::Value& v) {
                        return v.object()->isKindOfClass(objc::getClass("MNESliderValuePopupView"));
                      }),
        1);
    EXPECT_EQ(objc::send(objc::send(cell, sel_viewWithTag, tag), sel_frame), expected);
  }
}

// Each switch starts on, writes false when turned off and reads back as 0 after a reload. The
// enable switch instead deletes the marker file and recreates it when turned back on.
TEST_F(RootPageTest, SwitchesWriteTheirKeysAndTheMarker) {
  seed(setUp());
  ASSERT_TRUE(ns::fs::createEmptyFile(store::path::kEnableMarker));
  openPanel();
  passGate("1234");
  struct Case {
    const char* row;
    const char* key;  // none: the enable marker
  } cases[] = {
      {"LockSelf", key::kLockSelf},
      {"FastLock", key::kFastLock},
      {"PhoneCall", key::kEnableOnPhone},
      {"EnableSwitch", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    auto cell = objc::send(frontPage(), sel_cachedCellForSpecifierID, std::string(c.row));
    EXPECT_TRUE(objc::send(cell, sel_value).boolValue());
    ASSERT_TRUE(ps::user::setSwitch(c.row, false).done());
    if (c.key)
      EXPECT_EQ(settings()[c.key], ns::Value(false));
    else
      EXPECT_FALSE(ns::fs::fileExists(store::path::kEnableMarker));
    objc::send(frontPage(), sel_reloadSpecifierID, std::string(c.row));
    EXPECT_EQ(objc::send(cell, sel_value).description(), "0");  // what the getter reads back
    ASSERT_TRUE(ps::user::setSwitch(c.row, true).done());
    if (!c.key) {
      EXPECT_TRUE(ns::fs::fileExists(store::path::kEnableMarker));
    }
  }
  // The marker exists again after the loop, and the getter reports it as the string 1.
  EXPECT_EQ(objc::send(frontPage(), sel_getDylibSettings, nullptr), ns::Value("1"));
}

TEST_F(RootPageTest, AFailedWriteTellsTheUserInsteadOfPretending) {
  seed(setUp());
  openPanel();
  passGate("1234");
  // A folder where the settings file belongs: every write fails.
  ns::fs::removeItem(store::path::kSettingsFile);
  ASSERT_TRUE(ns::fs::createDirectories(store::path::kSettingsFile));
  ASSERT_TRUE(ps::user::setSwitch("FastLock", false).done());
  EXPECT_EQ(alertText(),
            "Save Error: Vellgard Pro could not save your settings. Please try again. [Dismiss]");
}

// Reset first asks for confirmation and then for the password. Cancel leaves no alert, and a wrong
// password shows an error while keeping the file. With the right password, the settings file, the
// enable marker, the icon folder tree and the store's side files are removed. Other domains' files
// in the folder stay, and an interface restart is requested.
TEST_F(RootPageTest, ResetAsksTwiceThenClearsEverythingAndRestartsTheInterface) {
  seed(setUp());
  ASSERT_TRUE(ns::fs::createEmptyFile(store::path::kEnableMarker));
  ASSERT_TRUE(ns::fs::createDirectories("/var/mobile/Library/Rostrix/Icons"));
  openPanel();
  passGate("1234");

  ASSERT_TRUE(ps::user::pressBarButton("Reset").done());
  EXPECT_EQ(visibleAlert()->title, "Warning");
  EXPECT_EQ(visibleAlert()->buttonTitles, (std::vector<std::string>{"Continue", "Cancel"}));
  tapAlert("Cancel");
  EXPECT_EQ(alertText(), "(none)");

  ASSERT_TRUE(ps::user::pressBarButton("Reset").done());
  tapAlert("Continue");
  EXPECT_EQ(alertText(),
            "Enter Your Password: Please enter your password to continue: [Enter, Cancel]");
  EXPECT_EQ(visibleAlert()->tag, 926);  // 01636
  auto field = visibleAlert()->textFields.at(0);
  EXPECT_TRUE(field->secureTextEntry);
  EXPECT_EQ(field->placeholder, "Enter Password");
  EXPECT_EQ(field->keyboardType, UIKeyboardTypeNumberPad);
  typeIntoAlert("1235");
  tapAlert("Enter");
  EXPECT_EQ(alertText(), "Password Error: Your password is incorrect. [Dismiss]");
  tapAlert("Dismiss");
  EXPECT_TRUE(settingsFileExists());

  // What the store keeps beside the file goes with it: its lock, a killed
  // writer's temporary and a kept unreadable copy. Other files stay.
  const std::string settingsFile = store::path::kSettingsFile;
  const std::string folder = store::path::kPreferencesFolder;
  // Each side file is created empty beside the settings file, under the lock, temporary and
  // unreadable-copy names the store uses, so only their removal is checked.
  const std::vector<std::string> traces = {settingsFile + ".lock",
                                           folder + "/.com.vexa.vellgardpro.ios8.plist.Ab12Cd",
                                           settingsFile + ".unreadable-20240101T000000Z"};
  for (const std::string& trace : traces) ASSERT_TRUE(ns::fs::createEmptyFile(trace));
  ASSERT_TRUE(ns::fs::createEmptyFile(folder + "/com.apple.other.plist"));

  ASSERT_TRUE(ps::user::pressBarButton("Reset").done());
  tapAlert("Continue");
  typeIntoAlert("1234");
  tapAlert("Enter");
  EXPECT_FALSE(settingsFileExists());
  EXPECT_FALSE(ns::fs::fileExists(store::path::kEnableMarker));
  // The whole parent folder goes, not just the Icons subfolder created above.
  EXPECT_FALSE(ns::fs::fileExists("/var/mobile/Library/Rostrix"));
  for (const std::string& trace : traces) EXPECT_FALSE(ns::fs::fileExists(trace)) << trace;
  EXPECT_TRUE(ns::fs::fileExists(folder + "/com.apple.other.plist"));
  EXPECT_TRUE(backboard::restartRequested());
}

// Darwin notification names received by hearDarwin, in arrival order.
std::vector<std::string>& heard() {
  static std::vector<std::string> log;
  return log;
}
void hearDarwin(void*, const std::string& name) { heard().push_back(name); }

// Moving to the background dismisses the open Reset alert without an answer and pops back to the
// Settings root list with General selected. It also clears the saved position URL set above and
// posts the update-all-settings Darwin notice, which is delivered once pending run-loop work runs.
TEST_F(RootPageTest, LeavingSettingsBroadcastsClosesDialogsAndPopsThePanel) {
  seed(setUp());
  openPanel();
  passGate("1234");
  ns::darwin::addObserver(nullptr, &hearDarwin, store::darwin::kUpdateAllSettings);
  ps::setSavedPositionURL("prefs:root=VellgardProSettings8");
  ASSERT_TRUE(ps::user::pressBarButton("Reset").done());

  ui::application::moveToBackground();
  EXPECT_EQ(alertText(), "(none)");  // dismissed without an answer
  EXPECT_EQ(ps::user::frontPage(), ps::settingsRootList());
  EXPECT_EQ(ps::settingsRootList()->selectedID, "General");
  EXPECT_EQ(ps::savedPositionURL(), "");
  ns::RunLoop::main().runPending();
  EXPECT_EQ(heard(), std::vector<std::string>{store::darwin::kUpdateAllSettings});
}

// Opening the panel and going back before moving to the background broadcasts nothing.
TEST_F(RootPageTest, LeavingSettingsWithoutThePanelSaysNothing) {
  ps::bootSettingsApplication();
  ns::darwin::addObserver(nullptr, &hearDarwin, store::darwin::kUpdateAllSettings);
  ASSERT_TRUE(ps::user::tapRow("Vellgard Pro").done());
  ASSERT_TRUE(ps::user::goBack().done());
  ui::application::moveToBackground();
  ns::RunLoop::main().runPending();
  EXPECT_TRUE(heard().empty());
}

// Darwin notifications the bundle relays as in-process ones, in order.
std::vector<std::string> relayedFrom(const std::vector<const char*>& darwinNames) {
  // Subscribes to all six in-process names, then posts each Darwin name and runs pending work
  // after each one, so the result lists what arrived, in arrival order.
  static const char* const kLocal[] = {store::inprocess::kVellgardProBioCheckSuccess,
                                       store::inprocess::kVellgardProBioCheckFailed,
                                       store::inprocess::kVellgardProBioFingerPrintSuccess,
                                       store::inprocess::kCheckOnAppLoading,
                                       store::inprocess::kCheckOnApplicationsVGP,
                                       store::inprocess::kVellgardDoneWaiting};
  std::vector<std::string> relayed;
  auto observer = objc::make<NSObject>();
  for (const char* name : kLocal)
    ns::NotificationCenter::defaultCenter().addObserver(
        observer, name, {}, [&](const ns::Notification& n) { relayed.push_back(n.name); });
  for (const char* name : darwinNames) {
    ns::darwin::post(name);
    ns::RunLoop::main().runPending();
  }
  return relayed;
}

// Each of the three Darwin fingerprint results maps one for one to its own in-process name.
TEST_F(RootPageTest, FingerprintAnswersAreRelayedInProcess) {
  openPanel();
  EXPECT_EQ(relayedFrom({store::darwin::kBioCheckSuccess, store::darwin::kBioCheckFailed,
                         store::darwin::kBioFingerprintSuccess}),
            (std::vector<std::string>{store::inprocess::kVellgardProBioCheckSuccess,
                                      store::inprocess::kVellgardProBioCheckFailed,
                                      store::inprocess::kVellgardProBioFingerPrintSuccess}));
}

// While the panel's own page is on top, the inventory signals are not relayed. With the app picker
// pushed, the same two Darwin signals yield three in-process notices.
TEST_F(RootPageTest, InventorySignalsReachOnlyAPickerOnTop) {
  seed(setUp());
  openPanel();
  passGate("1234");
  const std::vector<const char*> signals = {store::darwin::kInventoryProgress,
                                            store::darwin::kInventoryLoaded};
  EXPECT_TRUE(relayedFrom(signals).empty());  // the panel's own page is on top

  ASSERT_TRUE(ps::user::tapRow(panel::kLockAppsID).done());
  ASSERT_EQ(frontPage()->className(), "VellgardAllAppsController");
  EXPECT_EQ(relayedFrom(signals),
            (std::vector<std::string>{store::inprocess::kCheckOnAppLoading,
                                      store::inprocess::kCheckOnApplicationsVGP,
                                      store::inprocess::kVellgardDoneWaiting}));
}

}  // namespace
