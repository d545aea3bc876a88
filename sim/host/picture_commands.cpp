// The pixels of an image the process shows, for pictures of the screen: the
// simulator reads images from the device's files, and asks the process for
// one that exists only in its memory (drawn or filtered there).
//
//   image 1.0.3      -> the PNG bytes, in hexadecimal, of the image of the
//                       view at that path (window, then subview indexes);
//                       nothing when the view's image has no pixels
#include <charconv>
#include <string>

#include "platform/graphics/png.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/screen_tree.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_image.h"
#include "sim/host/role.h"

namespace sim::host {
namespace {

// "1.0.3" as {1, 0, 3}; none for anything else.
std::optional<std::vector<std::size_t>> parsePath(const std::string& text) {
  std::vector<std::size_t> path;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    std::size_t index = 0;
    const auto [next, error] = std::from_chars(at, end, index);
    if (error != std::errc() || next == at) return std::nullopt;
    path.push_back(index);
    if (next == end) return path;
    if (*next != '.') return std::nullopt;
    at = next + 1;
  }
}

Reply image(const Request& r) {
  std::optional<std::vector<std::size_t>> path =
      r.args.size() == 1 ? parsePath(r.args[0]) : std::nullopt;
  if (!path) return Reply::failure("usage: image WINDOW.SUBVIEW...");
  UIView* view = ui::viewAtPath(*path);
  if (!view) return Reply::failure("no view at " + r.args[0]);
  objc::Ref<objc::Object> shown;
  if (auto* button = objc::cast<UIButton>(view))
    shown = button->currentImage();
  else if (view->respondsToSelector(sel_image.name))
    shown = objc::send(view, sel_image);
  auto* picture = objc::cast<UIImage>(shown.get());
  if (!picture || !picture->picture) return {};
  std::optional<ns::Data> png = gfx::encodePNG(*picture->picture);
  if (!png) return {};
  return {{protocol::toHex(*png)}};
}

const HostCommandRegistrar kCommands[] = {
    HostCommandRegistrar({"image", "image WINDOW.SUBVIEW...",
                          "the PNG bytes (hexadecimal) of the image a view shows", &image}),
};

}  // namespace
}  // namespace sim::host
