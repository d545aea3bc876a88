/*
 * Tests two effects of the lock list outside launching. One is whether a bulletin is withheld for
 * a locked app. The other is how a hidden Newsstand folder disables Newsstand and removes its
 * icon. Both tests start the module through ModuleWorld. They change Settings or the settings file
 * and then either reload directly or post the relayout signal and settle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/notification_center.h"

#include "platform/springboard/bb_server.h"
#include "platform/springboard/sb_newsstand.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;

class NotificationHooks : public ModuleWorld {
 protected:
  // Publishes a fresh bulletin for the section to every destination. It reports shown only when
  // the server's current banner is that same bulletin.
  static bool published(const std::string& section) {
    auto note = BBBulletin::create(section, "Kim", "Lunch?");
    objc::send(BBServer::shared(), sel_publishBulletin_destinations_alwaysToLockScreen, note.get(),
               kBBDestinationsAll, false);
    return BBServer::shared()->banner.get() == note.get();
  }
  static bool newsstandEnabled() {
    return objc::send(objc::getClass("SBNewsstand"), sel_newsstandEnabled);
  }
};

// A bulletin is withheld only when all checks hold: the module is enabled, no grace is active,
// HideNotifs is on, and the section is locked. Each row turns one check off. A shown bulletin also
// raises the app's badge by one.
TEST_F(NotificationHooks, ALockedApplicationsBulletinsAreWithheldUnderEveryCheck) {
  struct Case {
    const char* name;
    bool enabled, grace, hideNotifs;
    const char* section;
    bool shown;
  };
  const Case cases[] = {
      {"locked", true, false, true, kMail, false},
      {"not locked", true, false, true, kMaps, true},
      {"grace", true, true, true, kMail, true},
      {"locker off", false, false, true, kMail, true},
      {"HideNotifs off", true, false, false, kMail, true},
  };
  startWithMailLocked({{key::kDelayLock, true}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::toEnableVellgardPro(c.enabled);
    Settings::setDontShowPass(c.grace);
    // Without "HideNotifs" in the file the option is on.
    if (c.hideNotifs)
      Settings::removeObjectForMyKey(key::kHideNotifs);
    else
      Settings::writeDictToSave(ns::Dictionary{{key::kHideNotifs, false}});
    // Reloads so the toggled flags and the file's HideNotifs take effect before publishing.
    Settings::updateAllSettings();
    const int badge = app(c.section)->badgeNumber;
    EXPECT_EQ(published(c.section), c.shown);
    EXPECT_EQ(app(c.section)->badgeNumber, badge + (c.shown ? 1 : 0));
  }
  // Four of the five rows are shown. The withheld bulletin never enters the list.
  EXPECT_EQ(BBServer::shared()->notificationList.size(), 4u);
}

TEST_F(NotificationHooks, AHiddenNewsstandFolderDisablesNewsstandAndTheRelayoutBringsItBack) {
  // A hidden-list entry marked as a folder whose BundleIDs hold the Newsstand identifier. The
  // plain Maps entry stays hidden throughout, so only the Newsstand entry changes.
  const ns::Value newsstand = ns::Dictionary{{"AppName", "Newsstand"},
                                             {key::kIsFolder, true},
                                             {"BundleIDs", ns::Array{kNewsstandIdentifier}}};
  const ns::Value plainApp = ns::Dictionary{{"AppName", "Maps"}, {key::kBundleID, kMaps}};
  SBIconModel* model = SBIconController::shared()->model;
  // Installs a Newsstand icon on the root folder, so removal and return can be observed.
  model->newsstandIcon = SBNewsstandIcon::create(SBFolder::create("Newsstand"));
  model->rootFolder->icons.push_back(model->newsstandIcon);
  auto onHomeScreen = [model] {
    const auto& icons = model->rootFolder->icons;
    return std::find(icons.begin(), icons.end(), model->newsstandIcon) != icons.end();
  };

  startWithMailLocked({{key::kHiddenApplications, ns::Array{plainApp}}});
  EXPECT_TRUE(newsstandEnabled());
  Settings::writeDictToSave(
      ns::Dictionary{{key::kHiddenApplications, ns::Array{plainApp, newsstand}}});
  ns::darwin::post(store::darwin::kRelayoutScreen);
  settle();
  EXPECT_FALSE(newsstandEnabled());
  EXPECT_FALSE(onHomeScreen());

  Settings::writeDictToSave(ns::Dictionary{{key::kHiddenApplications, ns::Array{plainApp}}});
  ns::darwin::post(store::darwin::kRelayoutScreen);
  settle();
  EXPECT_TRUE(newsstandEnabled());
  EXPECT_TRUE(onHomeScreen());
}

}  // namespace
