// Blurred, saturation-adjusted and tinted copies of an image (the
// UIImage(ImageEffects) category), drawn at the main screen's scale.
//
//   std::optional<gfx::Image> tile = panel::applyBlurWithRadius(
//       background, 10, gfx::Color::rgb(0.169, 0.361, 0.825, 0.3), 1.0, std::nullopt);
//   std::optional<gfx::Image> frosted = panel::applyLightEffect(screenshot);
//
// Each returns none, after logging why, for an image smaller than 1 x 1
// point or without pixels, or a mask without pixels.
#pragma once

#include <optional>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace panel {

// Blurs with radius `blurRadius` (points), multiplies the saturation by
// `saturationDeltaFactor`, lays the result over the image (only where
// `maskImage` is light, when given) and fills it with `tintColor` on top.
std::optional<gfx::Image> applyBlurWithRadius(const gfx::Image& image, double blurRadius,
                                              const std::optional<gfx::Color>& tintColor,
                                              double saturationDeltaFactor,
                                              const std::optional<gfx::Image>& maskImage);

std::optional<gfx::Image> applyLightEffect(const gfx::Image& image);
std::optional<gfx::Image> applyExtraLightEffect(const gfx::Image& image);
std::optional<gfx::Image> applyDarkEffect(const gfx::Image& image);
// A strong blur that drains the colour, tinted with `tintColor` at alpha 0.6.
std::optional<gfx::Image> applyTintEffectWithColor(const gfx::Image& image,
                                                   const gfx::Color& tintColor);

}  // namespace panel
