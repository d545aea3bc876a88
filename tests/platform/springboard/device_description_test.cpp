/*
 * Reads device descriptions, the plist listing installed applications, home screen icons and dock.
 * The stock iPad file must load, and each kind of mistake must come back as a named error rather
 * than a repaired description.
 */
#include "platform/springboard/device_description.h"

#include <gtest/gtest.h>

#include "platform/foundation/property_list.h"

namespace {

// Wraps a plist body in the XML header and root element and parses it from memory.
sb::DescriptionResult parseXml(const std::string& body) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
  return sb::readDeviceDescription(ns::Data(xml.begin(), xml.end()));
}

TEST(DeviceDescription, TheStockIPadHasItsApplicationsAFolderAndAWebClip) {
  sb::DescriptionResult r =
      sb::readDeviceDescriptionFile(VGP_FIXTURES_DIR "/../../sim/devices/default-ipad.plist");
  ASSERT_TRUE(r.ok()) << r.error;
  const sb::DeviceDescription& d = r.description;
  // Name of the application with this bundle id, or empty if it is not installed.
  auto installed = [&](const std::string& id) {
    for (const auto& app : d.applications)
      if (app.bundleIdentifier == id) return app.name;
    return std::string();
  };
  EXPECT_EQ(installed("com.apple.mobileslideshow"), "Photos");
  EXPECT_EQ(installed("com.apple.camera"), "Camera");
  EXPECT_EQ(installed("com.apple.mobilesafari"), "Safari");
  EXPECT_EQ(installed("com.apple.webapp"), "Web");
  int folders = 0, clips = 0;
  for (const auto& icon : d.homeScreen) {
    // Only folders with members and web clips with a URL are counted.
    folders += icon.kind == sb::IconEntry::Kind::Folder && !icon.members.empty();
    clips += icon.kind == sb::IconEntry::Kind::WebClip && !icon.webClip.url.empty();
  }
  EXPECT_GE(folders, 1);
  EXPECT_GE(clips, 1);
  EXPECT_FALSE(d.dock.empty());
}

TEST(DeviceDescription, MistakesAreReportedNotGuessed) {
  const std::string apps =
      "<key>Applications</key><array><dict><key>BundleID</key><string>a.b</string>"
      "<key>Name</key><string>AB</string></dict></array>";
  struct Case {
    std::string body;
    std::string error;
  };
  // apps declares one application, a.b, so each case adds one fault: an icon for an unlisted app,
  // a folder nested in a folder, a web clip without Title and URL, or a duplicate application.
  const Case cases[] = {
      {"<array/>", "a device description is a dictionary"},
      {"<dict/>", "a device description needs an Applications array"},
      {"<dict>" + apps + "<key>HomeScreen</key><array><string>x.y</string></array></dict>",
       "icon x.y is not an installed application"},
      {"<dict>" + apps +
           "<key>HomeScreen</key><array><dict><key>Folder</key><string>F</string><key>Members</key>"
           "<array><dict><key>Folder</key><string>G</string><key>Members</key><array/></dict>"
           "</array></dict></array></dict>",
       "folder G is inside another folder"},
      {"<dict>" + apps +
           "<key>Dock</key><array><dict><key>WebClip</key><string>w</string></dict></array></dict>",
       "web clip w needs a Title and a URL"},
      {"<dict><key>Applications</key><array><dict><key>BundleID</key><string>a.b</string>"
       "<key>Name</key><string>AB</string></dict><dict><key>BundleID</key><string>a.b</string>"
       "<key>Name</key><string>AB</string></dict></array></dict>",
       "application a.b is listed twice"},
  };
  for (const Case& c : cases) {
    sb::DescriptionResult r = parseXml(c.body);
    EXPECT_EQ(r.error, c.error) << c.body;
  }
  // An Applications array alone is enough for a valid description.
  EXPECT_TRUE(parseXml("<dict>" + apps + "</dict>").ok());
}

}  // namespace
