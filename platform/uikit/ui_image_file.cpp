// UIImage read from a PNG file of the device. A name ending in "@2x" is
// drawn at scale 2, as the platform reads such files.
#include "platform/foundation/file_manager.h"
#include "platform/graphics/png.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_image.h"

namespace {

double scaleOfFile(const std::string& path) {
  const auto dot = path.rfind('.');
  const std::string stem = path.substr(0, dot);
  return stem.size() >= 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0 ? 2.0 : 1.0;
}

objc::Ref<objc::Object> Image_imageWithContentsOfFile(objc::id, objc::SEL, std::string path) {
  std::optional<ns::Data> bytes = ns::fs::readFile(path);
  if (!bytes) return nullptr;
  std::optional<gfx::Image> picture = gfx::decodePNG(*bytes, scaleOfFile(path));
  if (!picture) return nullptr;
  objc::Ref<UIImage> image = UIImage::named(path);
  image->picture = std::move(picture);
  return image;
}

[[maybe_unused]] const bool kImageFileMethodAdded = [] {
  UIImage::cls()->addClassMethod(sel_imageWithContentsOfFile, &Image_imageWithContentsOfFile);
  return true;
}();

}  // namespace
