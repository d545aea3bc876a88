// A fresh simulated device per test: a temporary device root, SpringBoard's
// identity, the virtual clock, and a small home screen built from a device
// description.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/run_loop.h"
#include "platform/springboard/home_screen.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_ui_controller.h"
#include "platform/springboard/screen_state.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_alert_view.h"

namespace sb_test {

// Mail, Maps, Photos and Camera on the home screen, a folder "Extras", a web
// clip "Support" (Safari) and a full-screen web clip "Docs"; Safari and Notes
// in the dock with a second folder named "Extras".
inline constexpr char kTestDevice[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Name</key><string>test iPad</string>
  <key>Applications</key><array>
    <dict><key>BundleID</key><string>com.apple.mobilemail</string><key>Name</key><string>Mail</string></dict>
    <dict><key>BundleID</key><string>com.apple.Maps</string><key>Name</key><string>Maps</string></dict>
    <dict><key>BundleID</key><string>com.apple.mobileslideshow</string><key>Name</key><string>Photos</string></dict>
    <dict><key>BundleID</key><string>com.apple.camera</string><key>Name</key><string>Camera</string></dict>
    <dict><key>BundleID</key><string>com.apple.mobilesafari</string><key>Name</key><string>Safari</string></dict>
    <dict><key>BundleID</key><string>com.apple.mobilenotes</string><key>Name</key><string>Notes</string></dict>
    <dict><key>BundleID</key><string>com.apple.tips</string><key>Name</key><string>Tips</string></dict>
    <dict><key>BundleID</key><string>com.apple.podcasts</string><key>Name</key><string>Podcasts</string></dict>
    <dict><key>BundleID</key><string>com.apple.Photo-Booth</string><key>Name</key><string>Photo Booth</string></dict>
    <dict><key>BundleID</key><string>com.apple.reminders</string><key>Name</key><string>Reminders</string></dict>
    <dict><key>BundleID</key><string>com.apple.webapp</string><key>Name</key><string>Web</string></dict>
  </array>
  <key>HomeScreen</key><array>
    <string>com.apple.mobilemail</string>
    <string>com.apple.Maps</string>
    <string>com.apple.mobileslideshow</string>
    <string>com.apple.camera</string>
    <dict><key>Folder</key><string>Extras</string><key>Members</key><array>
      <string>com.apple.tips</string><string>com.apple.podcasts</string><string>com.apple.Photo-Booth</string>
    </array></dict>
    <dict><key>WebClip</key><string>clip-support</string><key>Title</key><string>Support</string>
          <key>URL</key><string>https://support.example/</string></dict>
    <dict><key>WebClip</key><string>clip-docs</string><key>Title</key><string>Docs</string>
          <key>URL</key><string>https://docs.example/</string><key>FullScreen</key><true/></dict>
  </array>
  <key>Dock</key><array>
    <string>com.apple.mobilesafari</string>
    <string>com.apple.mobilenotes</string>
    <dict><key>Folder</key><string>Extras</string><key>Members</key><array>
      <string>com.apple.reminders</string>
    </array></dict>
  </array>
</dict></plist>
)";

// The virtual clock, SpringBoard's application records and the alert on screen.
struct DeviceProbes {
  // Moves the virtual clock that SetUp switches the main run loop to, so timed work runs without
  // real waiting.
  static void advance(double seconds) { ns::RunLoop::main().advance(seconds); }
  // Delivers what is pending (Darwin notifications arrive through the run loop).
  static void settle() {
    // Runs pending work again while runPending reports that something ran. The cap of 10 rounds
    // keeps work that schedules more work from looping forever.
    for (int round = 0; round < 10 && ns::RunLoop::main().runPending(); ++round) {
    }
  }
  static SBApplication* app(const std::string& bundleIdentifier) {
    return SBApplicationController::shared()->find(bundleIdentifier);
  }
  static std::string front() {
    // Yields "" when no application is in front, which is what the tests expect after Home.
    SBApplication* a = SBUIController::shared()->frontApplication.get();
    return a ? a->bundleIdentifier : std::string();
  }
  static UIAlertView* visibleAlert() { return ui::AlertPresenter::shared().visibleAlert(); }
};

// Inheriting DeviceProbes protectedly lets test bodies call front(), app() and the rest
// unqualified.
class SpringBoardWorld : public testing::Test, protected DeviceProbes {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must sit in a writable buffer;
    // std::string::data gives one.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vgp-springboard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The device root is set before the home screen is built, so whatever building writes lands
    // under this test's temporary directory.
    ns::fs::setDeviceRoot(root_);
    // Runs as SpringBoard's process identity with its home directory.
    ns::ProcessInfo::set({"com.apple.springboard", "/var/mobile"});
    ns::RunLoop::main().useVirtualClock();
    std::string text = kTestDevice;
    // The device description is parsed from bytes, so the plist text is copied into ns::Data
    // first.
    sb::DescriptionResult device = sb::readDeviceDescription(ns::Data(text.begin(), text.end()));
    // On a parse failure the parser's error message is printed, and the ASSERT ends SetUp.
    ASSERT_TRUE(device.ok()) << device.error;
    sb::buildHomeScreen(device.description);
  }
  void TearDown() override {
    std::error_code ignored;
    // Uses the error_code overload so a failed removal is ignored and does not throw during
    // teardown.
    std::filesystem::remove_all(root_, ignored);
  }

  // Gives the text form of the current screen state, used in assertions and failure messages.
  static std::string screen() { return sb::describeScreen(sb::readScreen()); }

  std::filesystem::path root_;
};

}  // namespace sb_test
