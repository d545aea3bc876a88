/*
 * Checks the simulated device identity as sysctl, UIDevice and UIScreen report it: the built-in
 * defaults first, then values read from a property list written into a temporary device root. Also
 * checks that sysctlbyname follows the system call's size and errno rules, and that application
 * state changes post their notifications once each and in order.
 */
#include "platform/device/device_identity.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/property_list.h"
#include "platform/posix/sysctl.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_device.h"
#include "platform/uikit/ui_screen.h"

namespace {

// Uses sysctl's two-call pattern. The first call, with a null buffer, sets size to the length
// including the terminating NUL, and the second fills the string. resize(size - 1) then drops the
// NUL, so a size of 10 yields the 9 characters of "iPhone7,2".
std::string machine() {
  std::size_t size = 0;
  if (posix::sysctlbyname("hw.machine", nullptr, &size, nullptr, 0) != 0) return "(error)";
  std::string value(size, '\0');
  if (posix::sysctlbyname("hw.machine", value.data(), &size, nullptr, 0) != 0) return "(error)";
  value.resize(size - 1);
  return value;
}

TEST(DeviceIdentity, DefaultsToAPhoneWithAFingerprintSensor) {
  EXPECT_EQ(machine(), "iPhone7,2");
  auto device = objc::send(UIDevice::cls(), sel_currentDevice);
  EXPECT_EQ(objc::send(device, sel_model), "iPhone");
  auto screen = objc::send(UIScreen::cls(), sel_mainScreen);
  EXPECT_EQ(objc::send(screen, sel_bounds), (CGRect{0, 0, 375, 667}));
  EXPECT_EQ(objc::send(screen, sel_applicationFrame), (CGRect{0, 20, 375, 647}));
}

TEST(DeviceIdentity, ASimulatedProcessReadsTheDevicesIdentityFile) {
  std::string root = (std::filesystem::temp_directory_path() / "vgp-identity-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
  ASSERT_NE(mkdtemp(root.data()), nullptr);
  ns::fs::setDeviceRoot(root);
  ns::Value plist =
      ns::Dictionary{{"Model", "iPad"}, {"Name", "Kim's iPad"}, {"Machine", "iPad4,1"}};
  ns::Result bytes = ns::serializePropertyList(plist, ns::PlistFormat::Xml);
  // The identity file is written under the device root set just above, so the UIDevice and sysctl
  // lookups that follow read it.
  ASSERT_TRUE(ns::fs::writeAtomically(device::kIdentityFile, *bytes.value.data()));

  auto device = objc::send(UIDevice::cls(), sel_currentDevice);
  EXPECT_EQ(objc::send(device, sel_model), "iPad");
  EXPECT_EQ(objc::send(device, sel_name), "Kim's iPad");
  EXPECT_EQ(objc::send(device, sel_systemVersion), "8.4");  // left out: the default
  EXPECT_EQ(machine(), "iPad4,1");
  std::filesystem::remove_all(root);
}

TEST(Sysctl, AnswersLikeTheSystemCall) {
  device::setIdentity({.machine = "iPhone6,1"});
  char small[4];
  std::size_t size = sizeof small;
  errno = 0;
  // Four bytes cannot hold nine characters and a NUL, so the call fails with ENOMEM and writes
  // back the size it needs.
  EXPECT_EQ(posix::sysctlbyname("hw.machine", small, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOMEM);
  EXPECT_EQ(size, 10u);  // what is needed, with the terminating NUL

  char exact[10];
  size = sizeof exact;
  // A ten-byte buffer fits the value and its NUL exactly.
  EXPECT_EQ(posix::sysctlbyname("hw.machine", exact, &size, nullptr, 0), 0);
  EXPECT_STREQ(exact, "iPhone6,1");

  errno = 0;
  // An unknown name fails with ENOENT.
  EXPECT_EQ(posix::sysctlbyname("hw.model", exact, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOENT);
  // Passing a new value to set fails with EPERM, even with a null output buffer.
  EXPECT_EQ(posix::sysctlbyname("hw.machine", nullptr, &size, "x", 1), -1);
  EXPECT_EQ(errno, EPERM);
}

TEST(ApplicationEvents, GoingToTheBackgroundResignsThenEntersOnce) {
  std::vector<std::string> heard;
  auto observer = objc::make<NSObject>();
  auto& center = ns::NotificationCenter::defaultCenter();
  for (const char* name :
       {UIApplicationWillResignActiveNotification, UIApplicationDidEnterBackgroundNotification,
        UIApplicationDidBecomeActiveNotification})
    center.addObserver(observer, name, {},
                       [&heard](const ns::Notification& n) { heard.push_back(n.name); });
  // The second call finds the application already in the background and posts nothing, so heard
  // holds exactly two names.
  ui::application::moveToBackground();
  ui::application::moveToBackground();  // already there
  EXPECT_EQ(heard, (std::vector<std::string>{UIApplicationWillResignActiveNotification,
                                             UIApplicationDidEnterBackgroundNotification}));
  EXPECT_TRUE(ui::application::isInBackground());
  ui::application::moveToForeground();
  EXPECT_EQ(heard.back(), UIApplicationDidBecomeActiveNotification);
}

}  // namespace
