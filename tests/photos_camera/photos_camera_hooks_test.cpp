/*
 * Tests the module's picture hooks through simulated applications: Camera's image well, the image
 * picker for each source type, the asset library, Photos' own album list and the wallpaper
 * chooser. Each test loads the module into one process with a lock list and boots that
 * application. It then taps through the screens and checks which password prompt appears, what
 * Cancel takes away, and when a request to end the application is left for SpringBoard. With both
 * delay lock and the don't-show-password flag set, none of the tested taps prompts.
 */
#include "photos_camera/hooks.h"

#include <gtest/gtest.h>

#include "platform/apps/journal_application.h"
#include "platform/photos/camera_application.h"
#include "platform/photos/photos_application.h"
#include "platform/photos/ui_image_picker_controller.h"
#include "platform/preferences/settings_application.h"
#include "platform/preferences/user_actions.h"
#include "platform/preferences/wallpaper_controller.h"
#include "platform/uikit/ui_image.h"
#include "store/signals.h"
#include "tests/photos_camera/photos_camera_world.h"

namespace {

using namespace pcm_test;

class PictureHooks : public PhotosCameraWorld {
 protected:
  // Returns the name of the image in Camera's well, or "(none)" when the well holds no UIImage, so
  // tests can compare against a file path.
  static std::string thumbnail() {
    auto image = objc::send(photos::cameraController()->imageWell, sel_thumbnailImage);
    auto* picture = objc::cast<UIImage>(image.get());
    return picture ? picture->name : std::string("(none)");
  }
  static objc::Object* presentedOnCamera() { return photos::cameraController()->presented.get(); }
  static UIViewController* journalPresented() { return apps::journalController()->presented.get(); }
  // Taps every journal button with this title; a title that matches nothing does nothing.
  static void tapJournal(const std::string& title) {
    for (const auto& button : apps::journalController()->buttons)
      if (button->currentTitle() == title) button->tap();
  }
  // Returns the identifier of the pending request to end an application, which a denied prompt
  // writes when it has no screen of its own to close.
  static ns::Value killRequest() { return Settings::getToDeleteAppIDAndDelete(); }
};

TEST_F(PictureHooks, CameraShowsTheSettingsIconForALockedPhotosAndAsksWhenItIsTouched) {
  start(kCamera, locking({kPhotos}));
  photos::bootCameraApplication();
  // With Photos locked, the well shows the settings bundle icon instead of the latest camera roll
  // picture.
  EXPECT_EQ(thumbnail(), kThumbnailPicture);

  photos::cameraController()->imageWell->tap();
  EXPECT_EQ(alertTitle(), "To Access Photos");
  // One tap both opens the browser and shows the prompt over it, so Cancel must take the browser
  // away again.
  ASSERT_NE(presentedOnCamera(), nullptr);  // the browser opens behind the prompt
  ui::user::tapAlertButton("Cancel");
  EXPECT_EQ(presentedOnCamera(), nullptr);

  photos::cameraController()->imageWell->tap();
  // A correct password closes the prompt by itself, with no Enter tap, and the browser stays open.
  type(kPassword);
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_NE(presentedOnCamera(), nullptr);
}

TEST_F(PictureHooks, AnUnreadableThumbnailPictureLeavesTheWellEmpty) {
  // Without the icon file the image load fails, and the well stays empty rather than holding a
  // broken image.
  ns::fs::removeItem(kThumbnailPicture);
  start(kCamera, locking({kPhotos}));
  photos::bootCameraApplication();
  EXPECT_EQ(thumbnail(), "(none)");
}

TEST_F(PictureHooks, CameraShowsTheLastPictureWhenPhotosIsNotGuarded) {
  struct Case {
    const char* title;
    ns::Dictionary settings;
    bool enabled;
  };
  // In all three cases Photos is not guarded: only Camera is locked, Photos is locked but in
  // grace, or the enable marker is removed. Each case must show the real last picture and open the
  // browser without a prompt.
  const Case cases[] = {
      {"Camera locked only", locking({kCamera}), true},
      {"grace",
       locking({kPhotos}, {{key::kDelayLock, true}, {key::kDontShowPasswordDelayBool, true}}),
       true},
      {"locking off", locking({kPhotos}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Settings::writeDictToSave(c.settings);
    if (!c.enabled) ns::fs::removeItem(store::path::kEnableMarker);
    // Only the first case boots Camera. Later cases reload the settings through the signal, then
    // set the thumbnail again as the camera would after a capture.
    if (!photos::cameraController()) {
      start(kCamera, c.settings, c.enabled);
      photos::bootCameraApplication();
    } else {
      ns::darwin::post(store::darwin::kReloadPhotoCamera);
      settle();
      objc::send(photos::cameraController()->imageWell, sel_setThumbnailImage_uuid_animated,
                 objc::send(UIImage::cls(), sel_imageWithContentsOfFile,
                            std::string("/var/mobile/Media/DCIM/100APPLE/IMG_0003.PNG"))
                     .get(),
                 std::string("IMG_0003"), false);
    }
    EXPECT_EQ(thumbnail(), "/var/mobile/Media/DCIM/100APPLE/IMG_0003.PNG");
    photos::cameraController()->imageWell->tap();
    EXPECT_EQ(visibleAlert(), nullptr);
    objc::send(photos::cameraController(), sel_dismissViewControllerAnimated_completion, false,
               UICompletion{});
  }
}

TEST_F(PictureHooks, ThePickerAsksForTheLockedSourceOnly) {
  struct Case {
    long source;
    std::vector<const char*> locked;
    const char* title;  // "" for no prompt
  };
  // Each source belongs to one locked application: the camera source to Camera, the library and
  // saved photos to Photos. A lock on the other application gives no prompt.
  const Case cases[] = {
      {UIImagePickerControllerSourceTypeCamera, {kCamera}, "To Access Camera"},
      {UIImagePickerControllerSourceTypePhotoLibrary, {kCamera}, ""},
      {UIImagePickerControllerSourceTypeSavedPhotosAlbum, {kCamera}, ""},
      {UIImagePickerControllerSourceTypePhotoLibrary, {kPhotos}, "To Access Photos"},
      {UIImagePickerControllerSourceTypeSavedPhotosAlbum, {kPhotos}, "To Access Photos"},
      {UIImagePickerControllerSourceTypeCamera, {kPhotos}, ""},
  };
  start(kJournal, {});
  apps::bootJournalApplication();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " " + c.locked.front());
    ns::Array locks;
    for (const char* id : c.locked) locks.push_back(lockEntry(id));
    Settings::writeDictToSave(locking({}, {{key::kIdentifiers, locks}}));
    ns::darwin::post(store::darwin::kReloadPhotoCamera);
    settle();
    tapJournal(c.source == UIImagePickerControllerSourceTypeCamera         ? "Take Photo"
               : c.source == UIImagePickerControllerSourceTypePhotoLibrary ? "Photo Library"
                                                                           : "Saved Photos");
    auto* picker = objc::cast<UIImagePickerController>(journalPresented());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->sourceType, c.source);
    EXPECT_EQ(alertTitle(), c.title);
    // Cancel on the prompt also dismisses the picker, leaving nothing presented for the next case;
    // without a prompt, the test dismisses the picker itself.
    if (prompt()) {
      ui::user::tapAlertButton("Cancel");  // takes the picker away
      EXPECT_EQ(journalPresented(), nullptr);
    } else {
      objc::send(picker, sel_dismissViewControllerAnimated_completion, false, UICompletion{});
    }
  }
}

TEST_F(PictureHooks, TheAssetLibraryAsksLateAndCancelAsksSpringBoardToEndTheApplication) {
  start(kJournal, locking({kPhotos}));
  apps::bootJournalApplication();
  tapJournal("Asset Library");
  // The library lists its three pictures before any prompt, and the prompt only appears after 0.25
  // s of virtual time.
  EXPECT_EQ(apps::journalController()->status->text, "3 pictures in the library");
  EXPECT_EQ(visibleAlert(), nullptr);
  advance(0.25);
  EXPECT_EQ(alertTitle(), "To Access Photos");
  ui::user::tapAlertButton("Cancel");
  // Cancel has no screen to close here, so it leaves the journal application's identifier for
  // SpringBoard to end.
  EXPECT_EQ(killRequest(), ns::Value(kJournal));
}

TEST_F(PictureHooks, PhotosOwnLibraryAsksOnlyAfterAReload) {
  // At load Photos clears its own guard flag, so the first camera roll visit is not prompted;
  // after a reload the flag is set again and the same tap prompts.
  start(kPhotos, locking({kPhotos}));
  photos::bootPhotosApplication();
  auto* albums = objc::cast<PhotosAlbumListController>(photos::photosRoot()->stack.front().get());
  albums->cameraRollButton->tap();
  advance(1);
  EXPECT_EQ(visibleAlert(), nullptr);
  EXPECT_EQ(photos::photosRoot()->stack.size(), 2u);

  ns::darwin::post(store::darwin::kReloadPhotoCamera);
  settle();
  objc::send(photos::photosRoot(), sel_popViewControllerAnimated, false);
  albums->cameraRollButton->tap();
  advance(0.25);
  EXPECT_EQ(alertTitle(), "To Access Photos");
  ui::user::tapAlertButton("Cancel");
  EXPECT_EQ(killRequest(), ns::Value(kPhotos));
}

TEST_F(PictureHooks, TheWallpaperAlbumListAsksAndCancelGoesBack) {
  start(kSettingsApp, locking({kPhotos}));
  ps::bootSettingsApplication();
  ASSERT_TRUE(ps::user::tapRow("Wallpaper").done());
  // The album-list hook is installed once the Wallpaper page shows, before the chooser is opened.
  EXPECT_EQ(origPushAlbumListController != nullptr, true);
  ASSERT_TRUE(ps::user::tapRow("Choose a New Wallpaper").done());
  EXPECT_EQ(alertTitle(), "To Access Photos");
  EXPECT_NE(objc::cast<WallpaperAlbumListController>(ps::user::frontPage()), nullptr);
  ui::user::tapAlertButton("Cancel");
  // Cancel pops the album list and leaves the wallpaper page in front.
  EXPECT_NE(objc::cast<WallpaperController>(ps::user::frontPage()), nullptr);

  ASSERT_TRUE(ps::user::tapRow("Choose a New Wallpaper").done());
  type(kPassword);
  EXPECT_NE(objc::cast<WallpaperAlbumListController>(ps::user::frontPage()), nullptr);
}

TEST_F(PictureHooks, NoHookAsksDuringTheGrace) {
  start(kJournal, locking({kPhotos, kCamera},
                          {{key::kDelayLock, true}, {key::kDontShowPasswordDelayBool, true}}));
  apps::bootJournalApplication();
  // Half a second passes after each tap, longer than the asset library's 0.25 s wait, so a late
  // prompt would be caught.
  for (const char* button : {"Photo Library", "Saved Photos", "Take Photo", "Asset Library"}) {
    tapJournal(button);
    advance(0.5);
    EXPECT_EQ(visibleAlert(), nullptr) << button;
    objc::send(apps::journalController(), sel_dismissViewControllerAnimated_completion, false,
               UICompletion{});
  }
}

}  // namespace
