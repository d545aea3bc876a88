// A simulated device for the picker tests: a temporary device root, the
// virtual clock, a screen of a chosen width, an inventory file and settings.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "panel/pickers/VellgardAllAppsController.h"
#include "platform/device/device_identity.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/foundation/run_loop.h"
#include "platform/graphics/png.h"
#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/ui_button.h"
#include "store/panel_settings_file.h"
#include "store/paths.h"

namespace picker_test {

// Each instance creates a fresh folder under /tmp and makes it the device root that ns::fs maps
// device paths onto. It also switches the main run loop to its virtual clock and sets a screen 667
// points tall with the given width. The destructor deletes the folder.
class Device {
 public:
  explicit Device(double screenWidth = 375) {
    // mkdtemp replaces the Xs in place, so the template must be a writable array rather than a
    // string literal.
    char folder[] = "/tmp/vgp-picker-XXXXXX";
    root_ = ::mkdtemp(folder);
    ns::fs::setDeviceRoot(root_);
    ns::RunLoop::main().useVirtualClock();
    device::setIdentity({.screenWidth = screenWidth, .screenHeight = 667});
  }
  ~Device() { std::filesystem::remove_all(root_); }

 private:
  std::filesystem::path root_;
};

// An inventory record for one application. The icon path is built from the bundle ID, so
// com.apple.Maps gives a file named com.apple.Maps.png in the shared icon folder.
inline ns::Value app(const std::string& name, const std::string& bundleID) {
  return ns::Dictionary{{"AppName", name},
                        {"BundleID", bundleID},
                        {"IconPath", "/var/mobile/Library/Rostrix/" + bundleID + ".png"},
                        {"IsFolder", false}};
}

// A folder record uses its name as its BundleID, which is how lock entries refer to folders. It
// lists its members' bundle IDs under BundleIDs, and those members need not appear in the
// inventory themselves.
inline ns::Value folder(const std::string& name, ns::Array members) {
  return ns::Dictionary{{"AppName", name},
                        {"BundleID", name},
                        {"IconPath", "/var/mobile/Library/Rostrix/" + name + ".png"},
                        {"IsFolder", true},
                        {"BundleIDs", std::move(members)}};
}

// Wraps the records under ApplicationData, serialises them as an XML property list and writes them
// atomically to the inventory path under the current device root. A failed ASSERT aborts only this
// helper, not the calling test.
inline void writeInventory(const ns::Array& records) {
  ns::Result plist =
      ns::serializePropertyList(ns::Dictionary{{"ApplicationData", records}}, ns::PlistFormat::Xml);
  ASSERT_TRUE(plist.ok()) << plist.error;
  ASSERT_TRUE(ns::fs::writeAtomically(store::path::kInventoryFile, *plist.value.data()));
}

inline void writeSettings(const ns::Dictionary& entries) {
  ASSERT_TRUE(store::PanelSettingsFile::writeDictToSave(entries));
}

// Reads one key from the settings file; an absent key comes back as a none value, which the tests
// check with isNone.
inline ns::Value setting(const char* key) {
  return store::PanelSettingsFile::getObjectWithKey(key, false);
}

// Builds a picker at the current screen width with 603 points of height, before any load signal is
// posted.
template <typename Page = VellgardAllAppsController>
objc::Ref<Page> openPicker() {
  auto page = objc::make<Page>();
  objc::send(page, sel_initForContentSize, CGSize{device::identity().screenWidth, 603});
  return page;
}

// The inventory's completion signal as the panel relays it.
inline void signalLoaded() {
  // Posted on the default in-process centre only; no Darwin notification is sent.
  ns::NotificationCenter::defaultCenter().post("CheckOnApplicationsVGP");
}

// The signal is posted only after the page exists.
template <typename Page = VellgardAllAppsController>
objc::Ref<Page> openLoadedPicker() {
  auto page = openPicker<Page>();
  signalLoaded();
  return page;
}

// The grid's items, in grid order, and one of them by name.
template <typename Page>
std::vector<AppsCustomView*> gridItems(const Page* page) {
  // Only direct subviews of the scroll view that cast to AppsCustomView are kept; any other
  // subview fails the cast and is skipped.
  std::vector<AppsCustomView*> items;
  for (const auto& child : page->appScrollView->subviews)
    if (auto* item = objc::cast<AppsCustomView>(child.get())) items.push_back(item);
  return items;
}
template <typename Page>
AppsCustomView* itemNamed(const Page* page, const std::string& name) {
  // Matches on the AppName in the item's dictionary. The first match wins, and nullptr means no
  // item has that name.
  for (AppsCustomView* item : gridItems(page))
    if (ns::Value(item->appDictionary)["AppName"].description() == name) return item;
  return nullptr;
}

// A person touches the item's icon.
inline bool touch(AppsCustomView* item) {
  // Taps the first UIButton among the item's direct subviews; it returns false if there is none or
  // if the tap does not go through.
  for (const auto& child : item->subviews)
    if (auto* button = objc::cast<UIButton>(child.get())) return button->tap();
  return false;
}

// A small opaque picture at a device path.
inline void writePicture(const std::string& devicePath, int side) {
  // Every pixel gets the same colour with full alpha.
  gfx::Bitmap pixels(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.at(x, y) = gfx::Pixel::fromStraight(200, 120, 40, 255);
  // The parent folders are created first, using the part of the device path before its last slash.
  ASSERT_TRUE(ns::fs::createDirectories(devicePath.substr(0, devicePath.rfind('/'))));
  // hostPath maps the device path to the real file under the device root.
  ASSERT_TRUE(gfx::writePNG(gfx::Image(std::move(pixels)), *ns::fs::hostPath(devicePath)));
}

inline UIAlertView* visibleAlert() { return ui::AlertPresenter::shared().visibleAlert(); }

}  // namespace picker_test
