// PNG files to images and back (libpng). Any PNG colour type and bit depth
// reads as 8-bit premultiplied pixels; images write as 8-bit RGBA.
//
//   std::optional<gfx::Image> icon = gfx::readPNG(hostPath, 2.0);   // an @2x file
//   if (icon) gfx::writePNG(*icon, otherHostPath);
//
// Paths are host paths: resolve device paths with ns::fs::hostPath first, or
// pass the bytes of ns::fs::readFile to decodePNG.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/foundation/value.h"
#include "platform/graphics/image.h"

namespace gfx {

// None when the bytes are not a readable PNG.
std::optional<Image> decodePNG(const ns::Data& bytes, double scale = 1.0);
// None for an image without pixels or with no pixel at all.
std::optional<ns::Data> encodePNG(const Image& image);

std::optional<Image> readPNG(const std::filesystem::path& hostPath, double scale = 1.0);
bool writePNG(const Image& image, const std::filesystem::path& hostPath);

}  // namespace gfx
