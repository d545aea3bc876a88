// Settings' wallpaper chooser. The root list's "Wallpaper" row opens a
// WallpaperController; its "Choose a New Wallpaper" row sends it
// _pushAlbumListTableViewController, which pushes the album list (one row
// per album of the photo library) onto Settings' navigation controller.
//
//   auto wallpaper = objc::getClass("WallpaperController")->createInstance();
//   objc::send(wallpaper, sel_initForContentSize, ps::settingsContentSize());
//   objc::send(wallpaper, sel_setRootController, root);
//   objc::send(wallpaper, sel__pushAlbumListTableViewController);   // the albums are on top
#pragma once

#include "platform/preferences/ps_list_controller.h"

inline constexpr objc::Selector<void()> sel__pushAlbumListTableViewController{
    "_pushAlbumListTableViewController"};

class WallpaperController : public PSListController {
 public:
  static objc::Class* cls();
  static constexpr const char* kRowID = "Wallpaper";
};

class WallpaperAlbumListController : public PSListController {
 public:
  static objc::Class* cls();
};
