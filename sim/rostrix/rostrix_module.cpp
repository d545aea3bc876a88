// The outside inventory component, as the panel sees it: a module loaded into
// SpringBoard that, when asked with "vexa.rsx.reloadinfo", lists every
// application, web clip and folder of the home screen in
// /var/mobile/Library/Rostrix/com.vexa.rostrix.plist (one "ApplicationData"
// record each: AppName, BundleID, IconPath, IsFolder, BundleIDs; Newsstand is
// a folder whose first member is "com.apple.newsstand"), draws an
// icon file for each, and reports its progress: six "vexa.rostrix.check.on.apps"
// steps 0.05 s apart, then "vexa.rostrix.apps.loaded" once the file is
// completely written.
#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/run_loop.h"
#include "platform/graphics/png.h"
#include "platform/springboard/sb_folder_icon.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_newsstand.h"
#include "store/paths.h"

namespace {

constexpr char kReload[] = "vexa.rsx.reloadinfo";
constexpr char kProgress[] = "vexa.rostrix.check.on.apps";
constexpr char kLoaded[] = "vexa.rostrix.apps.loaded";
constexpr int kProgressSteps = 6;
constexpr double kStepSeconds = 0.05;
constexpr int kIconSize = 60;

bool& refreshing() {
  static bool busy = false;
  return busy;
}

std::string fileNameFor(const std::string& identifier) {
  std::string name;
  for (char c : identifier)
    name += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '_';
  return name;
}

// A plain tile in a colour of the identifier's own.
std::string writeIcon(const std::string& identifier) {
  const std::size_t hash = std::hash<std::string>{}(identifier);
  gfx::Bitmap tile(kIconSize, kIconSize);
  const gfx::Pixel colour =
      gfx::Pixel::fromStraight(hash & 0xFF, (hash >> 8) & 0xFF, (hash >> 16) & 0xFF, 255);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) tile.at(x, y) = colour;
  const std::string path =
      std::string(store::path::kInventoryFolder) + "/Icons/" + fileNameFor(identifier) + ".png";
  auto png = gfx::encodePNG(gfx::Image(std::move(tile)));
  if (!png || !ns::fs::writeAtomically(path, *png)) ns::log("Rostrix: cannot write " + path);
  return path;
}

ns::Value record(const std::string& name, const std::string& identifier, bool isFolder,
                 ns::Array members) {
  return ns::Dictionary{{"AppName", name},
                        {"BundleID", identifier},
                        {"IconPath", writeIcon(identifier)},
                        {"IsFolder", isFolder},
                        {"BundleIDs", std::move(members)}};
}

ns::Array collectRecords() {
  ns::Array records;
  std::set<std::string> listed;
  auto addLeaf = [&](SBIcon* icon) {
    const std::string id = objc::send(icon, sel_leafIdentifier);
    if (id.empty() || !listed.insert(id).second) return;
    records.push_back(record(objc::send(icon, sel_displayName), id, false, {}));
  };
  for (SBIcon* icon : SBIconController::shared()->model->homeScreenIcons()) {
    auto* folderIcon = objc::cast<SBFolderIcon>(icon);
    if (!folderIcon) {
      addLeaf(icon);
      continue;
    }
    ns::Array members;
    // The Newsstand folder names itself first, then its magazines.
    if (objc::cast<SBNewsstandIcon>(icon)) members.emplace_back(std::string(kNewsstandIdentifier));
    for (const auto& member : folderIcon->folder->icons) {
      members.emplace_back(objc::send(member, sel_leafIdentifier));
      addLeaf(member);
    }
    const std::string name = folderIcon->folder->displayName;
    records.push_back(record(name, name, true, std::move(members)));
  }
  return records;
}

void writeInventoryAndAnnounce() {
  ns::Value inventory = ns::Dictionary{{"ApplicationData", collectRecords()}};
  ns::Result bytes = ns::serializePropertyList(inventory, ns::PlistFormat::Xml);
  if (!bytes.ok() || !ns::fs::writeAtomically(store::path::kInventoryFile, *bytes.value.data()))
    ns::log("Rostrix: cannot write " + std::string(store::path::kInventoryFile));
  refreshing() = false;
  ns::darwin::post(kLoaded);
}

void reload(void*, const std::string&) {
  if (refreshing()) return;  // the running refresh answers this request too
  refreshing() = true;
  auto& loop = ns::RunLoop::main();
  for (int step = 1; step <= kProgressSteps; ++step)
    loop.schedule(step * kStepSeconds, [] { ns::darwin::post(kProgress); });
  loop.schedule((kProgressSteps + 1) * kStepSeconds, &writeInventoryAndAnnounce);
}

__attribute__((constructor)) void loadRostrix() {
  ns::darwin::addObserver(nullptr, &reload, kReload);
}

}  // namespace
