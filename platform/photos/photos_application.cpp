/*
 * Defines the Photos application's two page classes and boots the application.
 * bootPhotosApplication builds an album list page once, wraps it in a navigation controller and
 * hands that to a main window. Touching up inside the list's camera roll button sends
 * openCameraRoll to the list, which pushes a new album page. Each page's init reads the library
 * again through a new ALAssetsLibrary, so the count and the grid show the folder as it is when the
 * page is made. Both classes are defined during static initialization by the registration
 * constants at the end.
 */
#include "platform/photos/photos_application.h"

#include "platform/photos/al_assets_library.h"
#include "platform/photos/photo_library.h"
#include "platform/uikit/main_window.h"

namespace {

// Added as a method of the album list class; the button's action refers to it by name.
constexpr objc::Selector<void()> sel_openCameraRoll{"openCameraRoll"};

struct PhotosState {
  objc::Ref<UIWindow> window;
  objc::Ref<UINavigationController> root;
};

PhotosState& state() {
  // Allocated once and never freed, so the state outlives static destruction.
  static PhotosState* s = new PhotosState;
  return *s;
}

// The pictures as a fresh asset library reads them.
std::vector<std::string> readLibrary() {
  auto library = objc::getClass("ALAssetsLibrary")->createInstance();
  auto* read = objc::cast<ALAssetsLibrary>(objc::send(library, sel_init));
  // When the cast of the init result yields null, the page sees an empty library.
  return read ? read->assets : std::vector<std::string>{};
}

objc::id AlbumList_init(objc::id self, objc::SEL) {
  auto* list = static_cast<PhotosAlbumListController*>(self);
  objc::send(self, sel_setTitle, std::string("Albums"));
  // The count is read only here, so the label does not follow later changes to the folder.
  const std::size_t count = readLibrary().size();
  list->cameraRollButton = objc::make<UIButton>();
  objc::send(list->cameraRollButton, sel_initWithFrame, CGRect{20, 80, 300, 44});
  objc::send(list->cameraRollButton, sel_setTitle_forState, std::string(photos::kCameraRollName),
             UIControlStateNormal);
  objc::send(list->cameraRollButton, sel_addTarget_action_forControlEvents, self,
             std::string(sel_openCameraRoll.name), UIControlEventTouchUpInside);
  objc::send(objc::send(self, sel_view), sel_addSubview,
             static_cast<objc::id>(list->cameraRollButton.get()));
  auto label = objc::getClass("UILabel")->createInstance();
  objc::send(label, sel_initWithFrame, CGRect{20, 124, 300, 24});
  // Only a count of exactly one is singular: "1 picture", but "0 pictures" and "3 pictures".
  objc::send(label, sel_setText, std::to_string(count) + (count == 1 ? " picture" : " pictures"));
  objc::send(objc::send(self, sel_view), sel_addSubview, label.get());
  return self;
}

void AlbumList_openCameraRoll(objc::id self, objc::SEL) {
  auto album = objc::make<PhotosAlbumController>();
  objc::send(album, sel_init);
  objc::send(objc::send(self, sel_navigationController), sel_pushViewController_animated,
             static_cast<objc::id>(album.get()), true);
}

objc::id Album_init(objc::id self, objc::SEL) {
  objc::send(self, sel_setTitle, std::string(photos::kCameraRollName));
  auto view = objc::send(self, sel_view);
  objc::send(view, sel_addSubview,
             photos::pictureGrid(readLibrary(), objc::send(view, sel_bounds)).get());
  return self;
}

}  // namespace

objc::Class* PhotosAlbumListController::cls() {
  static objc::Class* c = objc::defineClass<PhotosAlbumListController>(
      "PhotosAlbumListController", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &AlbumList_init);
        k->addMethod(sel_openCameraRoll, &AlbumList_openCameraRoll);
      });
  return c;
}

objc::Class* PhotosAlbumController::cls() {
  static objc::Class* c = objc::defineClass<PhotosAlbumController>(
      "PhotosAlbumController", UIViewController::cls(),
      [](objc::Class* k) { k->addMethod(sel_init, &Album_init); });
  return c;
}

// Calling cls() here defines each class before anything looks it up by name.
[[maybe_unused]] static objc::Class* const kPhotosAlbumListControllerRegistered =
    PhotosAlbumListController::cls();
[[maybe_unused]] static objc::Class* const kPhotosAlbumControllerRegistered =
    PhotosAlbumController::cls();

namespace photos {

void bootPhotosApplication() {
  PhotosState& s = state();
  // A second call returns at once, keeping the first window and navigation controller.
  if (s.root) return;
  auto albums = objc::make<PhotosAlbumListController>();
  objc::send(albums, sel_init);
  s.root = objc::make<UINavigationController>();
  objc::send(s.root, sel_initWithRootViewController, static_cast<objc::id>(albums.get()));
  s.window = ui::makeMainWindow(s.root.get());
}

UINavigationController* photosRoot() { return state().root.get(); }

}  // namespace photos
