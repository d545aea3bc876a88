// UIImage read from a PNG file of the device, by path or by name in the main
// bundle. A name ending in "@2x" is drawn at scale 2, as the platform reads
// such files.
#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"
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

objc::Ref<objc::Object> Image_imageNamed(objc::id self, objc::SEL, std::string name) {
  if (name.empty()) return nullptr;
  if (name.find('.') == std::string::npos) name += ".png";
  return objc::send(self, sel_imageWithContentsOfFile,
                    ns::fs::join(ns::ProcessInfo::mainBundlePath(), name));
}

[[maybe_unused]] const bool kImageFileMethodAdded = [] {
  UIImage::cls()->addClassMethod(sel_imageWithContentsOfFile, &Image_imageWithContentsOfFile);
  UIImage::cls()->addClassMethod(sel_imageNamed, &Image_imageNamed);
  return true;
}();

}  // namespace
