// A simulated device with the Photos and Camera module loaded into one of its
// processes: a temporary device root with three pictures in the camera roll,
// the thumbnail picture of the settings bundle, the virtual clock; the settings seeded, then the
// process's identity set and the module's entry point run as at load.
#pragma once

#include <string>

#include "photos_camera/guard_flags.h"
#include "photos_camera/initializer.h"
#include "photos_camera/vellgard_pro_app_delegate_pcm.h"
#include "photos_camera/vellgard_pro_pc_delete_alert.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/property_list.h"
#include "platform/graphics/png.h"
#include "platform/photos/photo_library.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/user_actions.h"
#include "store/keys.h"
#include "store/paths.h"
#include "tests/platform/springboard/springboard_world.h"

namespace pcm_test {

using Settings = VellgardProAppDelegatePCM;
namespace key = store::key;

inline constexpr char kSpringBoard[] = "com.apple.springboard";
inline constexpr char kSettingsApp[] = "com.apple.Preferences";
inline constexpr char kPhotos[] = "com.apple.mobileslideshow";
inline constexpr char kCamera[] = "com.apple.camera";
inline constexpr char kJournal[] = "com.example.journal";
inline constexpr char kPassword[] = "1234";
inline constexpr char kThumbnailPicture[] =
    "/System/Library/PreferenceBundles/VellgardProSettings8.bundle/VellgardProSettingsIcon.png";

inline ns::Value lockEntry(const std::string& id, const std::string& password = kPassword) {
  return ns::Dictionary{{key::kBundleID, id}, {key::kPassword, password}, {key::kIsFolder, false}};
}

// The main password "1234" and these applications locked.
inline ns::Dictionary locking(std::initializer_list<const char*> ids, ns::Dictionary more = {}) {
  ns::Array locks;
  for (const char* id : ids) locks.push_back(lockEntry(id));
  ns::Dictionary settings{{key::kUniversalPassword, kPassword}, {key::kIdentifiers, locks}};
  for (auto& [k, v] : more) settings[k] = v;
  return settings;
}

// Only SpringBoard's process builds the home screen (and its window), so an
// application's own window is its first one, as on the device.
class PhotosCameraWorld : public testing::Test, protected sb_test::DeviceProbes {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-pcm-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ns::fs::setDeviceRoot(root_);
    ns::RunLoop::main().useVirtualClock();
    for (const char* name : {"IMG_0001.PNG", "IMG_0002.PNG", "IMG_0003.PNG"})
      writePicture(ns::fs::join(photos::kCameraRollFolder, name));
    writePicture(kThumbnailPicture);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  static void writePicture(const std::string& devicePath) {
    const std::string folder = devicePath.substr(0, devicePath.rfind('/'));
    ASSERT_TRUE(ns::fs::createDirectories(folder));
    ASSERT_TRUE(gfx::writePNG(gfx::Image(gfx::Bitmap(4, 4)), *ns::fs::hostPath(devicePath)));
  }

  // Seeds the settings (none: no settings file) and the enable marker, then
  // loads the module into the process `bundleId`.
  static void start(const std::string& bundleId, const ns::Dictionary& settings,
                    bool enabled = true) {
    if (!settings.empty()) Settings::writeDictToSave(settings);
    if (enabled) {
      ns::fs::createDirectories(store::path::kPreferencesFolder);
      ns::fs::createEmptyFile(store::path::kEnableMarker);
    }
    ns::ProcessInfo::set({bundleId, "/var/mobile"});
    if (bundleId == kSpringBoard && SBApplicationController::shared()->applications.empty()) {
      std::string text = sb_test::kTestDevice;
      sb::DescriptionResult device = sb::readDeviceDescription(ns::Data(text.begin(), text.end()));
      ASSERT_TRUE(device.ok()) << device.error;
      sb::buildHomeScreen(device.description);
    }
    VellgardProPCM_initializer();
  }

  static void type(const std::string& text) {
    for (const std::string& key : ui::user::keystrokes(text)) ui::user::typeIntoAlert(key);
  }
  static VellgardProPCDeleteAlert* prompt() {
    return objc::cast<VellgardProPCDeleteAlert>(visibleAlert());
  }
  static std::string alertTitle() {
    UIAlertView* alert = visibleAlert();
    return alert ? alert->title : std::string();
  }
  static bool grace() { return Settings::getDontShowPass(); }

  std::filesystem::path root_;
};

}  // namespace pcm_test
