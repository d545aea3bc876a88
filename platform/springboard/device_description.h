// The description of a simulated device's home screen, read from a property
// list: the installed applications, the icons of the home screen (pages
// flattened into one list) and of the dock. An icon is an application's bundle
// identifier, a folder {Folder, Members}, the Newsstand folder {Newsstand,
// Members} (at most one) or a web clip {WebClip, Title, URL, FullScreen}.
// Folders hold applications and web clips.
//
//   <dict>
//     <key>Applications</key>
//     <array><dict><key>BundleID</key><string>com.apple.Maps</string>
//                  <key>Name</key><string>Maps</string></dict> ...</array>
//     <key>HomeScreen</key>
//     <array><string>com.apple.Maps</string>
//            <dict><key>Folder</key><string>Extras</string>
//                  <key>Members</key><array><string>com.apple.tips</string></array></dict>
//            <dict><key>WebClip</key><string>webclip-apple</string>
//                  <key>Title</key><string>Apple</string>
//                  <key>URL</key><string>https://www.apple.com/</string></dict></array>
//     <key>Dock</key><array><string>com.apple.mobilesafari</string></array>
//   </dict>
//
//   sb::DescriptionResult r = sb::readDeviceDescription(bytes);
//   if (r.ok()) sb::buildHomeScreen(r.description);
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/value.h"

namespace sb {

struct ApplicationEntry {
  std::string bundleIdentifier;
  std::string name;
};

struct WebClipEntry {
  std::string identifier;
  std::string title;
  std::string url;
  bool fullScreen = false;
};

struct IconEntry {
  enum class Kind { Application, Folder, WebClip };
  Kind kind = Kind::Application;
  std::string bundleIdentifier;    // Application
  std::string folderName;          // Folder
  bool newsstand = false;          // Folder: the Newsstand folder
  std::vector<IconEntry> members;  // Folder
  WebClipEntry webClip;            // WebClip
};

struct DeviceDescription {
  std::string name;
  std::vector<ApplicationEntry> applications;
  std::vector<IconEntry> homeScreen;
  std::vector<IconEntry> dock;
};

struct DescriptionResult {
  DeviceDescription description;
  std::string error;  // what is wrong with the file; empty when it is sound
  bool ok() const { return error.empty(); }
};

DescriptionResult parseDeviceDescription(const ns::Value& plist);
DescriptionResult readDeviceDescription(const ns::Data& bytes);
DescriptionResult readDeviceDescriptionFile(const std::filesystem::path& hostPath);

}  // namespace sb
