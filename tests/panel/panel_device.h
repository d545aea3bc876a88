// A simulated phone per test for the settings panel: a fresh device root with
// the panel's bundle installed as a package would leave it (the built
// executable, its page definitions and images, its Settings entry), the
// inventory component's presence file, the Settings application booted, and
// the virtual clock. `openPanel` taps the panel's entry as a person would;
// `passGate` types the password into the panel's gate as its owner would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "panel/toolkit/DLAVAlertViewController.h"
#include "platform/device/device_identity.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/run_loop.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_text_field.h"
#include "store/keys.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/signals.h"

namespace panel_test {

// The phone panel, unless the test is built for another bundle.
#ifndef VGP_PANEL_NAME
#define VGP_PANEL_NAME "VellgardProSettings8"
#endif
inline constexpr char kBundle[] = "/System/Library/PreferenceBundles/" VGP_PANEL_NAME ".bundle";
inline constexpr char kInventoryComponent[] =
    "/Library/MobileSubstrate/DynamicLibraries/Rostrix.dylib";

inline UIViewController* frontPage() { return ps::user::frontPage(); }
inline void advance(double seconds) { ns::RunLoop::main().advance(seconds); }

// The panel's themed alerts on their presenter's stack, bottom to top. The
// presenter lives in the loaded bundle, so it is reached by name.
inline ns::Array gateStack() {
  objc::Class* presenter = objc::getClass("DLAVAlertViewController");
  if (!presenter) return {};
  return objc::send(objc::send(presenter, sel_sharedController), sel_alertViews);
}
inline objc::Object* gate() {
  ns::Array stack = gateStack();
  return stack.empty() ? nullptr : stack.back().object();
}
inline bool gateUp() { return gate() && objc::send(gate(), sel_isVisible); }
inline UITextField* gateField() {
  return objc::cast<UITextField>(objc::send(gate(), sel_textFieldAtIndex, 0L).get());
}

// Types the password into the gate (shown 0.2 s after the panel opens, on
// screen once its show animation ends), then waits until the gate and its
// backdrop have gone.
inline void passGate(const std::string& password) {
  advance(0.5);
  ASSERT_TRUE(gateUp());
  for (char key : password) objc::send(gateField(), sel_insertText, std::string(1, key));
  advance(1.0);
  ASSERT_FALSE(gateUp());
}

inline ns::Dictionary settings() {
  return store::SettingsFile(store::path::kSettingsFile).read().settings;
}
inline bool settingsFileExists() { return ns::fs::fileExists(store::path::kSettingsFile); }
inline void seed(const ns::Dictionary& values) {
  store::SettingsFile file(store::path::kSettingsFile);
  ASSERT_TRUE(file.update([&](const store::SettingsRead&) { return std::optional(values); }));
}

// Settings of a panel set up with the password "1234" and the safety word
// "blue", not locking itself, with `extra` on top.
inline ns::Dictionary setUpPanel(const ns::Dictionary& extra = {}) {
  namespace key = store::key;
  ns::Dictionary values = {
      {key::kFirstOpened, "iPhone"},    {key::kUniversalPassword, "1234"},
      {key::kSafetyWord, "blue"},       {key::kShowNumbers, true},
      {key::kLockSelf, false},          {key::kNoEnterButton, true},
      {key::kBioScanner, false},        {key::kCustomPasswords, ns::Array{"1234"}},
      {key::kIdentifiers, ns::Array{}},
  };
  for (const auto& [k, v] : extra) values[k] = v;
  return values;
}

// The outside inventory component's file, with these records.
inline ns::Value inventoryApp(const std::string& name, const std::string& bundleID) {
  return ns::Dictionary{{"AppName", name},
                        {"BundleID", bundleID},
                        {"IconPath", "/var/mobile/Library/Rostrix/Icons/" + bundleID + ".png"},
                        {"IsFolder", false},
                        {"BundleIDs", ns::Array{}}};
}
inline void writeInventory(const ns::Array& records) {
  ns::Result plist =
      ns::serializePropertyList(ns::Dictionary{{"ApplicationData", records}}, ns::PlistFormat::Xml);
  ASSERT_TRUE(plist.ok()) << plist.error;
  ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, *plist.value.data()));
}
inline ns::Value lockEntry(const std::string& bundleID, const std::string& password,
                           bool isFolder = false) {
  return ns::Dictionary{{"BundleID", bundleID}, {"Password", password}, {"IsFolder", isFolder}};
}

inline UIAlertView* visibleAlert() { return ui::AlertPresenter::shared().visibleAlert(); }
// "Title: message [button, button]" of the alert on screen, or "(none)".
inline std::string alertText() {
  UIAlertView* alert = visibleAlert();
  if (!alert) return "(none)";
  std::string buttons;
  for (const auto& title : alert->buttonTitles) buttons += (buttons.empty() ? "" : ", ") + title;
  return alert->title + ": " + alert->message + " [" + buttons + "]";
}
inline void tapAlert(const std::string& button) {
  ui::user::Outcome tapped = ui::user::tapAlertButton(button);
  ASSERT_TRUE(tapped.done()) << tapped.refusal;
}
// Types into the alert's first field, key by key.
inline void typeIntoAlert(const std::string& text) {
  for (char key : text) ui::user::typeIntoAlert(std::string(1, key));
}

class PanelDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-panel-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ns::fs::setDeviceRoot(root_);
    ns::ProcessInfo::set({"com.apple.Preferences", "/var/mobile"});
    ns::RunLoop::main().useVirtualClock();
    installBundle();
    ASSERT_TRUE(ns::fs::createDirectories("/Library/MobileSubstrate/DynamicLibraries"));
    ASSERT_TRUE(ns::fs::createEmptyFile(kInventoryComponent));
    ASSERT_TRUE(ns::fs::createDirectories("/var/mobile/Library/Preferences"));
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // Opens the panel from Settings' root list; the panel is then the front page.
  void openPanel() {
    ps::bootSettingsApplication();
    ui::user::Outcome opened = ps::user::tapRow("Vellgard Pro");
    ASSERT_TRUE(opened.done()) << opened.refusal;
    ASSERT_EQ(frontPage()->className(), "VellgardProSettingsAppDelegate");
  }

  std::filesystem::path root_;

 private:
  void installBundle() {
    namespace stdfs = std::filesystem;
    const stdfs::path bundle = *ns::fs::hostPath(kBundle);
    stdfs::create_directories(bundle);
    const auto replacing = stdfs::copy_options::overwrite_existing;
    for (const auto& file : stdfs::directory_iterator(VGP_PANEL_RESOURCES))
      stdfs::copy_file(file.path(), bundle / file.path().filename(), replacing);
    stdfs::copy_file(VGP_PANEL_EXECUTABLE, bundle / VGP_PANEL_NAME, replacing);
    const stdfs::path entries = *ns::fs::hostPath("/Library/PreferenceLoader/Preferences");
    stdfs::create_directories(entries);
    stdfs::copy_file(VGP_PANEL_ENTRY, entries / VGP_PANEL_NAME ".plist");
  }
};

}  // namespace panel_test
