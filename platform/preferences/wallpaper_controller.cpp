/*
 * Defines two list-controller classes for Settings' wallpaper chooser and registers them with the
 * object runtime when the program starts. WallpaperController's init gives it a title and one
 * button row whose target and action send _pushAlbumListTableViewController back to the
 * controller. That method builds the album list, hands it the same root controller with the
 * wallpaper page as parent, and pushes it animated. The album list shows one Photos group holding
 * a camera-roll row whose value is the number of photos in the camera roll.
 */
#include "platform/preferences/wallpaper_controller.h"

#include "platform/photos/photo_library.h"

namespace {

// Moves each specifier reference into the array, so the vector passed in is left with null
// entries.
ns::Array rows(std::vector<objc::Ref<PSSpecifier>> specifiers) {
  ns::Array array;
  for (auto& specifier : specifiers)
    array.emplace_back(objc::Ref<objc::Object>(std::move(specifier)));
  return array;
}

objc::id Wallpaper_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The superclass's init is looked up and called directly, so the subclass's own init does not
  // call itself again.
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  objc::send(self, sel_setTitle, std::string("Wallpaper"));
  auto choose = PSSpecifier::make("ChooseWallpaper", "Choose a New Wallpaper", PSCellType::Button);
  choose->target = self;
  // The action is stored as the selector's name, which the button row sends to its target when
  // tapped.
  choose->action = sel__pushAlbumListTableViewController.name;
  objc::send(self, sel_setSpecifiers,
             rows({PSSpecifier::make("", "", PSCellType::Group), std::move(choose)}));
  return self;
}

void Wallpaper_pushAlbumList(objc::id self, objc::SEL) {
  auto* wallpaper = static_cast<WallpaperController*>(self);
  auto albums = objc::make<WallpaperAlbumListController>();
  objc::send(albums, sel_initForContentSize, wallpaper->contentSize);
  // Sharing the root controller lets pushController reach Settings' navigation stack from the
  // album page.
  objc::send(albums, sel_setRootController, objc::send(self, sel_rootController).get());
  objc::send(albums, sel_setParentController, self);
  objc::send(self, sel_pushController_animate, static_cast<objc::id>(albums.get()), true);
}

objc::id Albums_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  PSListController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  objc::send(self, sel_setTitle, std::string("Choose"));
  const std::size_t count = photos::cameraRoll().size();
  auto roll = PSSpecifier::make("CameraRoll", photos::kCameraRollName, PSCellType::TitleValue);
  // The count is shown as the row's value text; for example, 3 photos give "3".
  roll->properties["value"] = std::to_string(count);
  objc::send(self, sel_setSpecifiers,
             rows({PSSpecifier::make("Photos", "Photos", PSCellType::Group), std::move(roll)}));
  return self;
}

}  // namespace

objc::Class* WallpaperController::cls() {
  static objc::Class* c = objc::defineClass<WallpaperController>(
      "WallpaperController", PSListController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Wallpaper_initForContentSize);
        k->addMethod(sel__pushAlbumListTableViewController, &Wallpaper_pushAlbumList);
      });
  return c;
}

objc::Class* WallpaperAlbumListController::cls() {
  static objc::Class* c = objc::defineClass<WallpaperAlbumListController>(
      "WallpaperAlbumListController", PSListController::cls(),
      [](objc::Class* k) { k->addMethod(sel_initForContentSize, &Albums_initForContentSize); });
  return c;
}

// Calling cls() during static initialisation defines the class before any code looks it up by
// name.
[[maybe_unused]] static objc::Class* const kWallpaperControllerRegistered =
    WallpaperController::cls();
[[maybe_unused]] static objc::Class* const kWallpaperAlbumListControllerRegistered =
    WallpaperAlbumListController::cls();
