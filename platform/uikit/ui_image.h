// UIImage: a picture, known in the stand-in by a name that says what it shows
// (for example "snapshot of com.apple.mobilemail"). One read from a file
// (imageWithContentsOfFile:, picker_selectors.h) also carries its pixels.
//
//   objc::Ref<UIImage> image = UIImage::named("launch image of com.apple.mobilemail");
//   image->name;
//
// One read from a file is named by its device path; the screen tree shows
// its file name and keeps the path for drawing.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/image.h"
#include "platform/objc/runtime.h"

namespace ui {
struct ViewNode;
}  // namespace ui

class UIImage : public NSObject {
 public:
  static objc::Class* cls();
  static objc::Ref<UIImage> named(std::string name);

  std::string name;
  std::optional<gfx::Image> picture;  // none for a named stand-in image

  // Sets the node's image (and the path of a file's).
  void describe(ui::ViewNode& node) const;
};
