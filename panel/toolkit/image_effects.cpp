#include "panel/toolkit/image_effects.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "platform/foundation/log.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/box_convolve.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color_matrix.h"
#include "platform/graphics/screen.h"

namespace panel {
namespace {

// Below this a radius or a saturation change counts as none.
constexpr double kEpsilon = std::numeric_limits<float>::epsilon();
// A box of this many times the radius, run three times, comes close to a
// Gaussian blur of that radius: 3 * sqrt(2 pi) / 4.
constexpr double kSqrtTwoPi = 2.5066282746310002;
constexpr int kBoxPasses = 3;
constexpr std::int32_t kMatrixDivisor = 256;

// The side of the box, in pixels: odd, so that the box has a centre pixel.
int boxSize(double radiusInPixels) {
  const double size = std::floor(radiusInPixels * 3.0 * kSqrtTwoPi * 0.25 + 0.5);
  int d = size >= gfx::kMaxBoxSize ? gfx::kMaxBoxSize : static_cast<int>(size);
  if (d % 2 == 0) d += 1;
  return d;
}

// Rows are source channels, columns destination channels, both in the
// bitmap's memory order: blue, green, red, alpha. Luminance (Rec. 709
// weights) stays; the difference from it is scaled by s.
std::array<std::int16_t, 16> saturationMatrix(double s) {
  const double weights[16] = {
      0.0722 + 0.9278 * s,
      0.0722 - 0.0722 * s,
      0.0722 - 0.0722 * s,
      0,
      0.7152 - 0.7152 * s,
      0.7152 + 0.2848 * s,
      0.7152 - 0.7152 * s,
      0,
      0.2126 - 0.2126 * s,
      0.2126 - 0.2126 * s,
      0.2126 + 0.7873 * s,
      0,
      0,
      0,
      0,
      1,
  };
  std::array<std::int16_t, 16> matrix{};
  for (int i = 0; i < 16; ++i) {
    matrix[i] = static_cast<std::int16_t>(std::lround(weights[i] * kMatrixDivisor));
  }
  return matrix;
}

std::string invalidSizeMessage(const gfx::Image& image) {
  char size[64];
  std::snprintf(size, sizeof size, "(%.2f x %.2f)", image.size().width, image.size().height);
  return std::string("*** error: invalid size: ") + size +
         ". Both dimensions must be >= 1: " + image.description();
}

}  // namespace

std::optional<gfx::Image> applyBlurWithRadius(const gfx::Image& image, double blurRadius,
                                              const std::optional<gfx::Color>& tintColor,
                                              double saturationDeltaFactor,
                                              const std::optional<gfx::Image>& maskImage) {
  if (image.size().width < 1 || image.size().height < 1) {
    ns::log(invalidSizeMessage(image));
    return std::nullopt;
  }
  if (!image.bitmap()) {
    ns::log("*** error: image must be backed by a CGImage: " + image.description());
    return std::nullopt;
  }
  if (maskImage && !maskImage->bitmap()) {
    ns::log("*** error: maskImage must be backed by a CGImage: " + maskImage->description());
    return std::nullopt;
  }

  const double scale = gfx::mainScreenScale();
  const bool hasBlur = blurRadius > kEpsilon;
  const bool hasSaturationChange = std::fabs(saturationDeltaFactor - 1.0) > kEpsilon;

  std::optional<gfx::Image> effectImage;
  if (hasBlur || hasSaturationChange) {
    gfx::Canvas firstCanvas(image.size(), scale);
    firstCanvas.drawImage(image);
    gfx::Bitmap& first = firstCanvas.bitmap();
    gfx::Bitmap second(first.width(), first.height());
    gfx::Bitmap* result = &first;

    if (hasBlur) {
      const int d = boxSize(blurRadius * scale);
      // first -> second -> first -> second
      gfx::Bitmap* from = &first;
      gfx::Bitmap* to = &second;
      for (int pass = 0; pass < kBoxPasses; ++pass) {
        gfx::boxConvolve(*from, *to, d);
        std::swap(from, to);
      }
      result = from;
    }
    if (hasSaturationChange) {
      gfx::Bitmap* target = hasBlur ? &first : &second;
      gfx::multiplyColorMatrix(*result, *target, saturationMatrix(saturationDeltaFactor),
                               kMatrixDivisor);
      result = target;
    }
    effectImage = gfx::Image(std::move(*result), image.size(), scale);
  }

  gfx::Canvas output(image.size(), scale);
  output.drawImage(image);
  // The effect is laid over the image whenever one was made: a saturation
  // change alone (radius 0) is drawn too rather than computed and dropped.
  if (effectImage) {
    if (maskImage) {
      output.drawImage(*effectImage, *maskImage);
    } else {
      output.drawImage(*effectImage);
    }
  }
  if (tintColor) output.fill(*tintColor);
  return std::move(output).image();
}

std::optional<gfx::Image> applyLightEffect(const gfx::Image& image) {
  return applyBlurWithRadius(image, 30, gfx::Color::white(1.0, 0.3), 1.8, std::nullopt);
}

std::optional<gfx::Image> applyExtraLightEffect(const gfx::Image& image) {
  return applyBlurWithRadius(image, 20, gfx::Color::white(0.97, 0.82), 1.8, std::nullopt);
}

std::optional<gfx::Image> applyDarkEffect(const gfx::Image& image) {
  return applyBlurWithRadius(image, 20, gfx::Color::white(0.11, 0.73), 1.8, std::nullopt);
}

std::optional<gfx::Image> applyTintEffectWithColor(const gfx::Image& image,
                                                   const gfx::Color& tintColor) {
  constexpr double kEffectColorAlpha = 0.6;
  const gfx::Color effectColor = tintColor.componentCount() == 2
                                     ? gfx::Color::white(tintColor.whiteLevel(), kEffectColorAlpha)
                                     : gfx::Color::rgb(tintColor.red(), tintColor.green(),
                                                       tintColor.blue(), kEffectColorAlpha);
  return applyBlurWithRadius(image, 10, effectColor, -1.0, std::nullopt);
}

}  // namespace panel
