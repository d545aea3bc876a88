// Pictures of the screen: windows of screen trees (screen_tree.h) drawn the
// way the device shows them, with cairo. Window and view backgrounds (with
// their corner radius), images, text in its font, colour and alignment (with
// its shadow, shrunk to fit where the label asks, cut with an ellipsis where
// it does not fit), the look of UIKit's own controls (switches, progress
// bars, text fields, the keyboard's keys, the navigation bar), alpha,
// clipping (rounded where the view is), and the status bar over everything.
// Hidden and transparent views are not drawn, nor what is in them.
//
//   ui::ScreenPicture picture{.size = tree.screenSize, .scale = 2};
//   picture.windows = {&tree.windows[0], &tree.windows[1]};   // back to front
//   picture.statusBar = ui::StatusBar{.time = "9:41 AM", .batteryLevel = 1};
//   std::optional<gfx::Image> image = ui::drawScreen(picture, [](const ui::ViewNode& view) {
//     std::optional<ns::Data> bytes = ns::fs::readFile(view.imagePath);
//     return bytes ? gfx::decodePNG(*bytes) : std::nullopt;
//   });
//
// An image that has no pixels behind it (a stand-in named "icon of
// com.apple.mobilemail", "folder icon", "snapshot of ...") is drawn as a
// stand-in: an application icon in a colour of its own with the initial of
// the caption beside it, a folder with small icons in it, or a plain card.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/uikit/screen_tree.h"

namespace ui {

struct StatusBar {
  std::string time;         // as shown: "9:41 AM"
  double batteryLevel = 1;  // 0 to 1
};

struct ScreenPicture {
  CGSize size;                           // in points
  double scale = 2;                      // pixels per point
  std::string orientation = "portrait";  // the device's: where the status bar is
  std::vector<const ViewNode*> windows;  // back to front
  std::optional<StatusBar> statusBar;
};

// The pixels of a view's image, read from the file at node.imagePath or
// asked of its process; none when they cannot be had.
using ImageSource = std::function<std::optional<gfx::Image>(const ViewNode& node)>;

// None when the picture cannot be drawn (no pixels, or too many).
std::optional<gfx::Image> drawScreen(const ScreenPicture& picture, const ImageSource& images);

}  // namespace ui
