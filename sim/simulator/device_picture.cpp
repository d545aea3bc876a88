/*
 * Draws screen trees into images and saves them as PNG files. pictureOfScreen and pictureOfProcess
 * gather windows into a ui::ScreenPicture, register each window's views with a PictureImages, add
 * a status bar, and pass both to ui::drawScreen with PictureImages as the image source.
 * PictureImages reads an image from the device's files first and, failing that, asks the process
 * that owns the view for it by the view's dotted path. Results, failures included, are cached by
 * image path for the one picture. savePicture refuses to write over anything but a regular file.
 */
#include "sim/simulator/device_picture.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "platform/foundation/file_manager.h"
#include "platform/graphics/png.h"
#include "platform/uikit/screen_renderer.h"
#include "sim/protocol/control_protocol.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

namespace stdfs = std::filesystem;

// 9:41 expressed as minutes after midnight, 581.
constexpr int kStatusBarStartMinute = 9 * 60 + 41;

// The images a picture needs: from the device's files, else from the
// process whose view shows them. Each is fetched once a picture.
class PictureImages {
 public:
  explicit PictureImages(Simulator& device) : device_(device) {}

  // Notes which process holds the window's views, and their paths.
  void addWindow(HostProcess& process, std::size_t index, const ui::ViewNode& window) {
    // The window's index is the path's first element, so window 1's third child's first child is
    // "1.2.0", the form sent with "image".
    note(process, window, std::to_string(index));
  }

  std::optional<gfx::Image> operator()(const ui::ViewNode& node) {
    // The cache is keyed by image path, so nodes sharing a path share one result; a failure is
    // stored as nullopt and is not retried.
    auto cached = cache_.find(node.imagePath);
    if (cached != cache_.end()) return cached->second;
    std::optional<gfx::Image> image;
    if (std::optional<ns::Data> bytes = ns::fs::readFile(node.imagePath))
      image = gfx::decodePNG(*bytes, node.imageScale);
    if (!image) image = askOwner(node);
    cache_[node.imagePath] = image;
    return image;
  }

 private:
  struct Owner {
    HostProcess* process;
    std::string path;  // "WINDOW.SUBVIEW.SUBVIEW..."
  };

  void note(HostProcess& process, const ui::ViewNode& node, const std::string& path) {
    // Only nodes that name an image are recorded. They are keyed by address, so the trees must
    // outlive this object for the duration of the picture.
    if (!node.imagePath.empty()) owners_[&node] = Owner{&process, path};
    for (std::size_t i = 0; i < node.children.size(); ++i)
      note(process, node.children[i], path + "." + std::to_string(i));
  }

  std::optional<gfx::Image> askOwner(const ui::ViewNode& node) {
    auto owner = owners_.find(&node);
    if (owner == owners_.end()) return std::nullopt;
    std::vector<std::string> reply =
        device_.call(*owner->second.process, "image " + owner->second.path);
    // The first reply line must be the PNG in hex; an empty reply or text that does not decode
    // gives no image.
    std::optional<ns::Data> bytes = reply.empty() ? std::nullopt : protocol::fromHex(reply[0]);
    if (!bytes) return std::nullopt;
    return gfx::decodePNG(*bytes, node.imageScale);
  }

  Simulator& device_;
  std::map<const ui::ViewNode*, Owner> owners_;
  std::map<std::string, std::optional<gfx::Image>> cache_;
};

ui::ScreenPicture pictureOfSize(CGSize size, const std::string& orientation) {
  ui::ScreenPicture picture;
  picture.size = size;
  picture.scale = kPictureScale;
  picture.orientation = orientation;
  return picture;
}

// The time the status bar shows at `seconds` on the shared clock: "9:41 AM".
std::string statusBarTime(double seconds) {
  // For 3700 seconds: floor(3700 / 60) = 61, 581 + 61 = 642 minutes, giving hour 10 and minute 42,
  // "10:42 AM". Hours wrap at 24; hour 0 shows as "12 AM" and hour 12 as "12 PM".
  const long minutes = kStatusBarStartMinute + static_cast<long>(std::floor(seconds / 60));
  const long hour = minutes / 60 % 24, minute = minutes % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%ld:%02ld %s", hour % 12 == 0 ? 12 : hour % 12, minute,
                hour < 12 ? "AM" : "PM");
  return text;
}

// A full battery.
ui::StatusBar statusBarAt(double seconds) {
  ui::StatusBar bar;
  bar.time = statusBarTime(seconds);
  return bar;
}

gfx::Image draw(const ui::ScreenPicture& picture, PictureImages& images) {
  std::optional<gfx::Image> drawn = ui::drawScreen(picture, std::ref(images));
  // drawScreen reports failure only as an empty result, so the message can give just the size that
  // was asked for.
  if (!drawn)
    throw SimError("cannot draw a screen of " + std::to_string(picture.size.width) + " x " +
                   std::to_string(picture.size.height) + " points");
  return std::move(*drawn);
}

}  // namespace

gfx::Image pictureOfScreen(Simulator& device, const DeviceScreen& screen) {
  ui::ScreenPicture picture = pictureOfSize(screen.size(), screen.orientation());
  PictureImages images(device);
  // With the display off, no windows and no status bar are added; only the empty picture of the
  // screen's size is drawn.
  if (screen.state().displayOn) {
    for (const DeviceScreen::Layer& layer : screen.layers()) {
      picture.windows.push_back(layer.node);
      images.addWindow(*layer.process, layer.window, *layer.node);
    }
    picture.statusBar = statusBarAt(device.now());
  }
  return draw(picture, images);
}

gfx::Image pictureOfProcess(Simulator& device, HostProcess& process, const ui::ScreenTree& tree) {
  ui::ScreenPicture picture = pictureOfSize(tree.screenSize, tree.orientation);
  PictureImages images(device);
  // Every window of the process's tree is drawn, whatever its level, as if the process were alone
  // in front.
  for (std::size_t i = 0; i < tree.windows.size(); ++i) {
    picture.windows.push_back(&tree.windows[i]);
    images.addWindow(process, i, tree.windows[i]);
  }
  picture.statusBar = statusBarAt(device.now());
  return draw(picture, images);
}

void savePicture(const gfx::Image& picture, const stdfs::path& file) {
  std::error_code error;
  // symlink_status describes a link itself, not what it points to. A missing file yields a
  // not-found status that passes the check, and the error code is not consulted.
  const stdfs::file_status there = stdfs::symlink_status(file, error);
  if (stdfs::exists(there) && !stdfs::is_regular_file(there))
    throw SimError("will not write " + file.string() + ": something other than a file is there");
  std::optional<ns::Data> png = gfx::encodePNG(picture);
  // encodePNG gives nothing for an empty image, reported here as an empty picture.
  if (!png) throw SimError("cannot write " + file.string() + ": the picture is empty");
  // Renamed over the file once written whole: a link put there meanwhile is
  // replaced, not followed.
  if (!ns::fs::writeHostFileAtomically(file, *png))
    throw SimError("cannot write " + file.string() + ": " + std::strerror(errno));
}

}  // namespace sim
