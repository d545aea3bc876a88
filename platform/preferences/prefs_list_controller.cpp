/*
 * Implements the Settings root page on top of PSListController, overriding init, reloadSpecifiers
 * and row selection, each of which also runs the superclass implementation found through lookup.
 * loadEntries builds the list: a group with General and Wallpaper, then, when any entry file is
 * valid, a second group with one link per installed entry sorted by label. select records the
 * highlighted identifier and marks only the matching cell; a reload applies it again to the
 * rebuilt cells.
 */
#include "platform/preferences/prefs_list_controller.h"

#include <algorithm>
#include <filesystem>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/property_list.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/wallpaper_controller.h"

namespace {

namespace stdfs = std::filesystem;

PrefsListController* asRoot(objc::id self) { return static_cast<PrefsListController*>(self); }

// The installed entries' file names, sorted.
std::vector<std::string> entryFiles() {
  std::vector<std::string> names;
  auto folder = ns::fs::hostPath(PrefsListController::kEntriesFolder);
  std::error_code ec;
  // A missing folder means no installed entries.
  if (!folder || !stdfs::is_directory(*folder, ec)) return names;
  for (const auto& file : stdfs::directory_iterator(*folder, ec))
    if (file.path().extension() == ".plist") names.push_back(file.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

objc::Ref<PSSpecifier> readEntry(const std::string& fileName) {
  const std::string file = ns::fs::join(PrefsListController::kEntriesFolder, fileName);
  auto bytes = ns::fs::readFile(file);
  // An unreadable file becomes a failed result, so the single check below reports it along with
  // every other problem.
  ns::Result plist = bytes ? ns::parsePropertyList(*bytes) : ns::Result::failure("unreadable");
  const ns::Value& entry = plist.value["entry"];
  const std::string* bundle = entry["bundle"].string();
  const std::string* label = entry["label"].string();
  // Besides bundle and label, isController must be true, or the entry is logged and skipped.
  if (!plist.ok() || !bundle || !label || !entry["isController"].boolValue()) {
    ns::log("Preferences: " + file + " needs an entry with bundle, label and isController");
    return nullptr;
  }
  // The bundle name is the row's identifier and the label is its name.
  auto specifier = PSSpecifier::make(*bundle, *label, PSCellType::Link);
  specifier->properties = *entry.dictionary();
  return specifier;
}

objc::id Root_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The superclass initializer runs first, then the title and the entries are set.
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  objc::send(self, sel_setTitle, std::string("Settings"));
  asRoot(self)->loadEntries();
  return self;
}

void Root_reloadSpecifiers(objc::id self, objc::SEL cmd) {
  PrefsListController* root = asRoot(self);
  // Entries are read again before the superclass reloads, and the selection is applied afterwards
  // to the new cells.
  root->loadEntries();
  PSListController::cls()->lookup(sel_reloadSpecifiers)(self, cmd);
  root->select(root->selectedID);
}

void Root_didSelectRow(objc::id self, objc::SEL cmd, objc::id table, NSIndexPath path) {
  PrefsListController* root = asRoot(self);
  if (PSSpecifier* specifier = root->specifierAt(path)) {
    root->select(specifier->identifier);
    // Only rows carrying a "bundle" property are saved as the position, e.g.
    // "prefs:root=VellgardProSettings8"; General and Wallpaper are not.
    if (specifier->properties.count("bundle"))
      ps::setSavedPositionURL("prefs:root=" + specifier->identifier);
  }
  // The superclass still handles the selection when the path matches no specifier.
  PSListController::cls()->lookup(sel_tableView_didSelectRowAtIndexPath)(self, cmd, table, path);
}

}  // namespace

void PrefsListController::select(const std::string& identifier) {
  selectedID = identifier;
  // Every cell is updated, so an identifier matching no row clears every highlight.
  for (const auto& [specifier, cell] : cells) cell->selected = specifier->identifier == identifier;
}

void PrefsListController::loadEntries() {
  std::vector<objc::Ref<PSSpecifier>> list;
  list.push_back(PSSpecifier::make("", "", PSCellType::Group));
  list.push_back(PSSpecifier::make(kGeneralID, "General", PSCellType::Link));
  auto wallpaper = PSSpecifier::make(WallpaperController::kRowID, "Wallpaper", PSCellType::Link);
  wallpaper->properties["detail"] = std::string("WallpaperController");
  list.push_back(std::move(wallpaper));
  std::vector<objc::Ref<PSSpecifier>> entries;
  for (const std::string& file : entryFiles())
    if (auto entry = readEntry(file)) entries.push_back(std::move(entry));
  if (!entries.empty()) {
    list.push_back(PSSpecifier::make("", "", PSCellType::Group));
    // stable_sort keeps file-name order among entries with the same label.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
    list.insert(list.end(), entries.begin(), entries.end());
  }
  ns::Array array;
  // The specifiers are wrapped as objects because setSpecifiers takes an array of values.
  for (const auto& specifier : list) array.emplace_back(objc::Ref<objc::Object>(specifier));
  objc::send(this, sel_setSpecifiers, array);
}

objc::Class* PrefsListController::cls() {
  static objc::Class* c = objc::defineClass<PrefsListController>(
      "PrefsListController", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Root_initForContentSize);
        k->addMethod(sel_reloadSpecifiers, &Root_reloadSpecifiers);
        k->addMethod(sel_tableView_didSelectRowAtIndexPath, &Root_didSelectRow);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kPrefsListControllerRegistered =
    PrefsListController::cls();
