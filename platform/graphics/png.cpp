/*
 * Converts between PNG bytes and gfx::Image through libpng's simplified png_image API; readPNG and
 * writePNG only move whole byte buffers between files and decodePNG or encodePNG. Decoding has
 * libpng produce packed 8-bit straight RGBA and converts each pixel with Pixel::fromStraight;
 * encoding does the reverse with toStraight. The scale is never written to the file, so reading
 * back needs it passed again.
 */
#include "platform/graphics/png.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace gfx {

std::optional<Image> decodePNG(const ns::Data& bytes, double scale) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Set after the header is read and before PNG_IMAGE_SIZE, so the buffer holds 4 bytes per pixel
  // whatever colour type or bit depth the file has.
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> straight(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, straight.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  Bitmap pixels(static_cast<int>(png.width), static_cast<int>(png.height));
  const std::uint8_t* in = straight.data();
  for (int y = 0; y < pixels.height(); ++y) {
    Pixel* out = pixels.row(y);
    for (int x = 0; x < pixels.width(); ++x, in += 4) {
      out[x] = Pixel::fromStraight(in[0], in[1], in[2], in[3]);
    }
  }
  // The size in points is the pixel size over the scale: a 128 x 128 file read at scale 2 gives a
  // 64 x 64 point image.
  return Image(std::move(pixels), scale);
}

std::optional<ns::Data> encodePNG(const Image& image) {
  const Bitmap* pixels = image.bitmap();
  if (!pixels || pixels->empty()) return std::nullopt;
  std::vector<std::uint8_t> straight(static_cast<std::size_t>(pixels->width()) *
                                     static_cast<std::size_t>(pixels->height()) * 4);
  std::uint8_t* out = straight.data();
  for (int y = 0; y < pixels->height(); ++y) {
    const Pixel* in = pixels->row(y);
    for (int x = 0; x < pixels->width(); ++x, out += 4) in[x].toStraight(out);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(pixels->width());
  png.height = static_cast<png_uint_32>(pixels->height());
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Measures the encoded size first; the write below fills a buffer of that size and sets size to
  // the bytes actually written, which the resize then keeps.
  if (!png_image_write_get_memory_size(png, size, 0, straight.data(), 0, nullptr)) {
    return std::nullopt;
  }
  ns::Data encoded(size);
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, straight.data(), 0, nullptr)) {
    return std::nullopt;
  }
  encoded.resize(size);
  return encoded;
}

std::optional<Image> readPNG(const std::filesystem::path& hostPath, double scale) {
  std::ifstream file(hostPath, std::ios::binary);
  if (!file) return std::nullopt;
  ns::Data bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return decodePNG(bytes, scale);
}

bool writePNG(const Image& image, const std::filesystem::path& hostPath) {
  std::optional<ns::Data> bytes = encodePNG(image);
  if (!bytes) return false;
  std::ofstream file(hostPath, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
  return static_cast<bool>(file.flush());
}

}  // namespace gfx
