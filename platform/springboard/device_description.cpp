/*
 * Turns a property list into a DeviceDescription, or into one error sentence with an empty
 * description. Applications are read first, so that every application icon can be checked against
 * the installed set. HomeScreen and Dock are then parsed recursively by Parser, which records only
 * the first error it meets and stops the list it is in. The byte and file readers wrap the
 * property-list parser, and the file reader puts the path in front of any error.
 */
#include "platform/springboard/device_description.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "platform/foundation/property_list.h"

namespace sb {
namespace {

struct Parser {
  std::set<std::string> installed;
  bool hasNewsstand = false;
  std::string error;

  // Only the first message is kept, so the reported error is the place where parsing first
  // stopped, even if later lists fail too.
  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  bool parseIcon(const ns::Value& v, IconEntry& out, bool insideFolder) {
    // A bare string must name an installed application; for example, "com.example.x" missing from
    // Applications fails.
    if (const std::string* id = v.string()) {
      if (!installed.count(*id)) return fail("icon " + *id + " is not an installed application");
      out.kind = IconEntry::Kind::Application;
      out.bundleIdentifier = *id;
      return true;
    }
    if (!v.isDictionary()) return fail("an icon must be a bundle identifier or a dictionary");
    const std::string* newsstand = v["Newsstand"].string();
    // When both keys are present, Newsstand wins over Folder.
    if (const std::string* name = newsstand ? newsstand : v["Folder"].string()) {
      // Folders nest one level only: members are parsed with insideFolder true, so a folder inside
      // a folder fails.
      if (insideFolder) return fail("folder " + *name + " is inside another folder");
      // exchange sets the flag and returns its old value, so the first Newsstand passes and any
      // second one fails.
      if (newsstand && std::exchange(hasNewsstand, true))
        return fail("a device has one Newsstand folder");
      out.kind = IconEntry::Kind::Folder;
      out.folderName = *name;
      out.newsstand = newsstand != nullptr;
      const ns::Array* members = v["Members"].array();
      if (!members) return fail("folder " + *name + " has no Members array");
      for (const ns::Value& m : *members) {
        IconEntry member;
        // One bad member fails the whole description; the members already read are dropped with
        // it.
        if (!parseIcon(m, member, true)) return false;
        out.members.push_back(std::move(member));
      }
      return true;
    }
    if (const std::string* id = v["WebClip"].string()) {
      out.kind = IconEntry::Kind::WebClip;
      out.webClip.identifier = *id;
      const std::string* title = v["Title"].string();
      const std::string* url = v["URL"].string();
      if (!title || !url) return fail("web clip " + *id + " needs a Title and a URL");
      out.webClip.title = *title;
      out.webClip.url = *url;
      out.webClip.fullScreen = v["FullScreen"].boolValue();
      return true;
    }
    return fail("an icon dictionary needs a Folder, Newsstand or WebClip key");
  }

  bool parseIcons(const ns::Value& list, const char* key, std::vector<IconEntry>& out) {
    // A missing HomeScreen or Dock key means an empty list, not an error.
    if (list.isNone()) return true;
    const ns::Array* icons = list.array();
    if (!icons) return fail(std::string(key) + " must be an array");
    for (const ns::Value& v : *icons) {
      IconEntry icon;
      if (!parseIcon(v, icon, false)) return false;
      out.push_back(std::move(icon));
    }
    return true;
  }
};

}  // namespace

DescriptionResult parseDeviceDescription(const ns::Value& plist) {
  DescriptionResult result;
  Parser parser;
  if (!plist.isDictionary()) return {{}, "a device description is a dictionary"};
  if (const std::string* name = plist["Name"].string()) result.description.name = *name;
  const ns::Array* apps = plist["Applications"].array();
  if (!apps) return {{}, "a device description needs an Applications array"};
  for (const ns::Value& app : *apps) {
    const std::string* id = app["BundleID"].string();
    const std::string* name = app["Name"].string();
    if (!id || !name) return {{}, "every application needs a BundleID and a Name"};
    // insert's second member is false for an identifier already seen, which catches an application
    // listed twice.
    if (!parser.installed.insert(*id).second)
      return {{}, "application " + *id + " is listed twice"};
    result.description.applications.push_back({*id, *name});
  }
  // Dock is parsed even after HomeScreen failed, but since only the first error is kept, the
  // HomeScreen error is the one reported.
  parser.parseIcons(plist["HomeScreen"], "HomeScreen", result.description.homeScreen);
  parser.parseIcons(plist["Dock"], "Dock", result.description.dock);
  // Any error discards the lists read so far.
  if (!parser.error.empty()) return {{}, parser.error};
  return result;
}

DescriptionResult readDeviceDescription(const ns::Data& bytes) {
  ns::Result plist = ns::parsePropertyList(bytes);
  if (!plist.ok()) return {{}, "not a property list: " + plist.error};
  return parseDeviceDescription(plist.value);
}

DescriptionResult readDeviceDescriptionFile(const std::filesystem::path& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return {{}, "cannot read " + hostPath.string()};
  // The whole file is read in binary mode into memory before parsing.
  ns::Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DescriptionResult result = readDeviceDescription(bytes);
  // For example, an error in "dev.plist" becomes "dev.plist: a device description is a
  // dictionary".
  if (!result.ok()) result.error = hostPath.string() + ": " + result.error;
  return result;
}

}  // namespace sb
