/*
 * Tests the module's entry point and its signal handling in each process role. It checks which
 * hooks VellgardProPCM_initializer installs for each bundle identifier, and how the Photos and
 * Camera guard flags follow the lock list. It also checks how SpringBoard reacts to the reload and
 * kill signals. recordTerminations replaces SpringBoard's process terminator, so each application
 * it would end is appended to `ended` in order.
 */
#include "photos_camera/initializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "photos_camera/hooks.h"
#include "platform/foundation/log.h"
#include "platform/springboard/application_termination.h"
#include "store/signals.h"
#include "tests/photos_camera/photos_camera_world.h"

namespace {

using namespace pcm_test;

class PhotosCameraModule : public PhotosCameraWorld {
 protected:
  // Camera runs as an application of SpringBoard's.
  static SBApplication* runCamera() {
    // Activating through SpringBoard's controller gives Camera a nonzero pid, which later checks
    // read to tell whether it was ended.
    objc::send(SBUIController::shared(), sel_activateApplicationAnimated,
               static_cast<objc::id>(app(kCamera)));
    return app(kCamera);
  }
  // Every application SpringBoard ends, in order.
  std::vector<std::string> ended;
  void recordTerminations() {
    // The terminator writes into this fixture's `ended` and ignores its int argument.
    sb::setProcessTerminator([this](const std::string& id, int) { ended.push_back(id); });
  }
};

// Which hooks each process role gets.
struct RoleCase {
  const char* bundleId;
  // Each flag tells whether that group of hooks is expected to be installed in the process.
  bool assetLibrary, wallpaper, pickerAndWell;
};
class ModuleRoles : public PhotosCameraWorld, public testing::WithParamInterface<RoleCase> {};

TEST_P(ModuleRoles, InstallTheHooksOfTheProcess) {
  const RoleCase& c = GetParam();
  start(c.bundleId, locking({kPhotos}));
  EXPECT_EQ(origInitAssets != nullptr, c.assetLibrary);
  EXPECT_EQ(origWallpaperDidSelectRow != nullptr, c.wallpaper);
  EXPECT_EQ(origPhotoWillAppear != nullptr, c.pickerAndWell);
  EXPECT_EQ(origSetThumbnailImage != nullptr, c.pickerAndWell);
  EXPECT_EQ(origButtonTouched != nullptr, c.pickerAndWell);
  // The album-list hook stays unset in every role at load.
  EXPECT_EQ(origPushAlbumListController, nullptr);  // installed when the chooser shows
}

// The Settings application gets the wallpaper hooks; Photos, Camera and the journal application
// get the asset library hooks; every role with a bundle identifier gets the picker and well hooks;
// an empty identifier gets none.
const RoleCase kRoles[] = {
    {kSpringBoard, false, false, true}, {kSettingsApp, false, true, true},
    {kPhotos, true, false, true},       {kCamera, true, false, true},
    {kJournal, true, false, true},      {"", false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Processes, ModuleRoles, testing::ValuesIn(kRoles),
                         [](const auto& info) { return "Role" + std::to_string(info.index); });

TEST_F(PhotosCameraModule, GuardFlagsFollowTheLockListAndPhotosAndCameraClearTheirOwnAtLoad) {
  struct Case {
    const char* process;
    std::vector<const char*> locked;
    bool photos, camera;
  };
  // Each application clears its own flag at load: Photos drops the Photos flag and Camera the
  // Camera flag, while SpringBoard keeps both. A locked unrelated application sets neither flag.
  const Case cases[] = {
      {kSpringBoard, {}, false, false},
      {kSpringBoard, {"com.apple.mobilemail", kCamera}, false, true},
      {kSpringBoard, {kPhotos, kCamera}, true, true},
      {kPhotos, {kPhotos, kCamera}, false, true},
      {kCamera, {kPhotos, kCamera}, true, false},
  };
  for (const Case& c : cases) {
    ns::Array locks;
    for (const char* id : c.locked) locks.push_back(lockEntry(id));
    start(c.process, {{key::kIdentifiers, locks}});
    EXPECT_EQ(isPhotosLocked(), c.photos) << c.process << " " << c.locked.size();
    EXPECT_EQ(isCameraLocked(), c.camera) << c.process << " " << c.locked.size();
  }
}

TEST_F(PhotosCameraModule, WithoutASettingsFileNothingIsGuarded) {
  start(kCamera, {});
  EXPECT_FALSE(isPhotosLocked());
  EXPECT_FALSE(isCameraLocked());
  // With no settings file, the main password reads as empty.
  EXPECT_EQ(Settings::getUniversalPassword(), "");
}

TEST_F(PhotosCameraModule, PhotosGetsItsOwnFlagBackAtTheNextReload) {
  start(kPhotos, locking({kPhotos}));
  EXPECT_FALSE(isPhotosLocked());
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  settle();
  EXPECT_TRUE(isPhotosLocked());
}

TEST_F(PhotosCameraModule, AChangeOfPhotosLockEndsARunningCamera) {
  recordTerminations();
  start(kSpringBoard, locking({kCamera}));
  SBApplication* camera = runCamera();
  ASSERT_NE(camera->pid, 0);

  // Camera's own lock changing does not end it.
  Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{}}});
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  settle();
  EXPECT_NE(camera->pid, 0);

  Settings::writeDictToSave(ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kPhotos)}}});
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  settle();
  EXPECT_TRUE(isPhotosLocked());
  EXPECT_EQ(camera->pid, 0);
  EXPECT_EQ(ended, std::vector<std::string>{kCamera});
  // Once Camera is ended, no application is in front.
  EXPECT_EQ(front(), "");
}

TEST_F(PhotosCameraModule, ChangingTheGraceEndsCameraAndSettingItAgainDoesNot) {
  recordTerminations();
  start(kSpringBoard, locking({kPhotos}, {{key::kDelayLock, true}}));
  runCamera();
  // Setting the grace to its current value is no change and ends nothing; only a real change ends
  // Camera.
  Settings::setDontShowPass(false);  // unchanged
  settle();
  EXPECT_TRUE(ended.empty());
  Settings::setDontShowPass(true);
  settle();
  EXPECT_TRUE(grace());
  EXPECT_EQ(ended, std::vector<std::string>{kCamera});
}

TEST_F(PhotosCameraModule, AGraceWithoutDelayLockEndsAtLoad) {
  // A grace set without delay lock is dropped at load, and delay lock reads false.
  start(kJournal, locking({kPhotos}, {{key::kDontShowPasswordDelayBool, true}}));
  EXPECT_FALSE(grace());
  EXPECT_FALSE(Settings::getDelayLock());
}

TEST_F(PhotosCameraModule, CachedFlagsDefaultToNoAndAreReadAtLoadOnly) {
  start(kJournal, locking({kPhotos}));
  EXPECT_FALSE(Settings::getShowNumbers());
  EXPECT_FALSE(Settings::getLaunchButton());
  // The flag is cached at load, so rewriting it and sending a reload still reads the old false.
  Settings::writeDictToSave(ns::Dictionary{{key::kShowNumbers, true}});
  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  settle();
  EXPECT_FALSE(Settings::getShowNumbers());
}

// Kill requests through the kill file, as prompts in other processes make them.
TEST_F(PhotosCameraModule, KillRequestsEndOnlyARunningApplicationAndAlwaysRemoveTheFile) {
  recordTerminations();
  start(kSpringBoard, locking({kPhotos}));
  SBApplication* camera = runCamera();
  // These two applications count as running but have pid 1 and this process's own pid, cases that
  // must not be ended.
  app("com.apple.mobilemail")->pid = 1;
  app("com.apple.Maps")->pid = ns::ProcessInfo::processIdentifier();
  struct Case {
    const char* title;
    ns::Value identifier;
    std::vector<std::string> ended;
  };
  // Only the last case, a running application with an ordinary pid, is ended. Every case,
  // including empty and non-text identifiers, must still delete the kill file.
  const Case cases[] = {
      {"SpringBoard", kSpringBoard, {}},
      {"not running", "com.apple.mobilenotes", {}},
      {"unknown", "com.example.unknown", {}},
      {"empty", "", {}},
      {"not text", ns::Value(42), {}},
      {"pid 1", "com.apple.mobilemail", {}},
      {"SpringBoard's own pid", "com.apple.Maps", {}},
      {"running", kCamera, {kCamera}},
  };
  for (const Case& c : cases) {
    ended.clear();
    ns::Dictionary request{{key::kKillApplicationBundleID, c.identifier}};
    ns::Result bytes = ns::serializePropertyList(ns::Value(request), ns::PlistFormat::Xml);
    // The request is written as an XML property list to the kill file before the signal, the way a
    // prompt in another process leaves it.
    ASSERT_TRUE(ns::fs::writeAtomically(store::path::kTempKillFile, *bytes.value.data()));
    ns::darwin::post(store::darwin::kKillApplication);
    settle();
    EXPECT_EQ(ended, c.ended) << c.title;
    EXPECT_FALSE(ns::fs::fileExists(store::path::kTempKillFile)) << c.title;
  }
  EXPECT_EQ(camera->pid, 0);
  EXPECT_EQ(app("com.apple.mobilemail")->pid, 1);
}

TEST_F(PhotosCameraModule, KillRequestsAreOnlyCarriedOutInSpringBoard) {
  recordTerminations();
  auto camera = SBApplication::create(kCamera, "Camera");
  camera->pid = 100;
  SBApplicationController::shared()->install(camera);
  start(kJournal, locking({kPhotos}));
  // Outside SpringBoard, neither the kill signal nor the kill-camera signal ends anything, and the
  // kill file stays in place.
  Settings::writeTempDeleteAppID(std::string(kCamera));
  ns::darwin::post(store::darwin::kKillApplication);
  ns::darwin::post(store::darwin::kKillCamera);
  settle();
  EXPECT_TRUE(ended.empty());
  EXPECT_TRUE(ns::fs::fileExists(store::path::kTempKillFile));
}

TEST_F(PhotosCameraModule, AProcessWithoutBundleIdentifierIsLeftAlone) {
  // With an empty bundle identifier the initializer sets no flag and installs no hook.
  start("", locking({kPhotos, kCamera}));
  EXPECT_FALSE(isPhotosLocked());
  EXPECT_EQ(origPhotoWillAppear, nullptr);
}

}  // namespace
