/*
 * Checks panel::applyBlurWithRadius and its presets against a reference built here from plain
 * definitions: a triple box blur with clamped edges, a 3 x 3 saturation matrix in 1/256ths, and
 * canvas drawing of that effect over the image, optionally through a mask, followed by a tint.
 * Each table case sets the main screen scale first, because results are laid out at that scale,
 * then compares bitmaps byte for byte. Further tests check clipping by the mask column by column,
 * drawing at the screen scale rather than the image's, the logged refusal messages, and that each
 * preset equals the general call.
 */
#include "panel/toolkit/image_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "platform/foundation/log.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/screen.h"

namespace {

// Opaque and translucent premultiplied pixels, fixed by the seed.
gfx::Bitmap randomPixels(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Every third column gets a random alpha and the rest are opaque; channels are taken modulo
      // a + 1, so each stays at or below alpha as premultiplied pixels require.
      const auto a = static_cast<std::uint8_t>(x % 3 == 0 ? random() : 255);
      auto channel = [&] { return static_cast<std::uint8_t>(random() % (a + 1u)); };
      b.at(x, y) = {channel(), channel(), channel(), a};
    }
  }
  return b;
}

// --- A straightforward reference of the effect, written from its definition.

gfx::Bitmap referenceBox(const gfx::Bitmap& src, int d) {
  // With the odd sizes the cases use, r = d / 2 gives exactly d taps per axis, e.g. d = 7 spans
  // -3..3, and d = 1 leaves every pixel unchanged.
  const int r = d / 2;
  const long area = static_cast<long>(d) * d;
  gfx::Bitmap out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      long sum[4] = {};
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          // Samples past the border repeat the nearest edge pixel, so every window sums exactly
          // area values.
          const gfx::Pixel& p = src.at(std::clamp(x + dx, 0, src.width() - 1),
                                       std::clamp(y + dy, 0, src.height() - 1));
          sum[0] += p.b;
          sum[1] += p.g;
          sum[2] += p.r;
          sum[3] += p.a;
        }
      }
      auto mean = [&](long s) { return static_cast<std::uint8_t>(std::lround(double(s) / area)); };
      out.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
  }
  return out;
}

// Saturation by factor s on blue, green, red with the luminance weights
// 0.0722, 0.7152, 0.2126, in 1/256ths.
gfx::Bitmap referenceSaturation(const gfx::Bitmap& src, double s) {
  const double w[3] = {0.0722, 0.7152, 0.2126};
  // Diagonal entries are w + gain * s and off-diagonal ones w - w * s, so at s = 1 blue's diagonal
  // is lround(256 * (0.0722 + 0.9278)) = 256, red's lround(255.97) = 256, and every off-diagonal
  // entry is 0.
  const double gain[3] = {0.9278, 0.2848, 0.7873};
  long m[3][3];
  for (int from = 0; from < 3; ++from)
    for (int to = 0; to < 3; ++to)
      m[from][to] =
          std::lround(256 * (from == to ? w[from] + gain[from] * s : w[from] - w[from] * s));
  gfx::Bitmap out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      const gfx::Pixel& p = src.at(x, y);
      // Rows of m are indexed by source channel and columns by destination channel, both in the
      // pixel's blue, green, red order.
      const long in[3] = {p.b, p.g, p.r};
      std::uint8_t c[3];
      for (int to = 0; to < 3; ++to) {
        const long sum = in[0] * m[0][to] + in[1] * m[1][to] + in[2] * m[2][to];
        // Negative sums become 0; others round by adding 128 before dividing by 256, then clamp to
        // 255. Alpha passes through unchanged.
        c[to] = static_cast<std::uint8_t>(std::clamp(sum < 0 ? 0L : (sum + 128) / 256, 0L, 255L));
      }
      out.at(x, y) = {c[0], c[1], c[2], p.a};
    }
  }
  return out;
}

// Describes the expected output in the reference's own terms: a box size instead of a radius, and
// a factor only when saturation is expected.
struct Expected {
  int d = 0;            // 0: no blur
  double factor = 1.0;  // 1: no saturation change
  std::optional<gfx::Color> tint;
  std::optional<gfx::Image> mask;
};

// The image laid out at `scale`, blurred three times, re-saturated, drawn over
// the image (through the mask) and tinted.
gfx::Bitmap referenceEffect(const gfx::Image& image, double scale, const Expected& e) {
  // The effect starts from the image laid out at the target scale, so the blur runs over scaled
  // pixels, not over the image's own bitmap.
  gfx::Canvas layout(image.size(), scale);
  layout.drawImage(image);
  gfx::Bitmap effect = layout.bitmap();
  if (e.d > 0) {
    for (int pass = 0; pass < 3; ++pass) effect = referenceBox(effect, e.d);
  }
  if (e.factor != 1.0) effect = referenceSaturation(effect, e.factor);
  gfx::Canvas out(image.size(), scale);
  out.drawImage(image);
  // The effect layer is drawn only when blur or saturation changed something; otherwise the output
  // holds just the image and any tint.
  if (e.d > 0 || e.factor != 1.0) {
    const gfx::Image effectImage(std::move(effect), image.size(), scale);
    if (e.mask) {
      out.drawImage(effectImage, *e.mask);
    } else {
      out.drawImage(effectImage);
    }
  }
  // The tint covers the whole canvas, masked-out areas included.
  if (e.tint) out.fill(*e.tint);
  return out.bitmap();
}

// Opaque white over columns x < width / 2, e.g. 0..11 for width 24; the other columns keep the
// bitmap's initial pixels.
gfx::Image leftHalfMask(int width, int height) {
  gfx::Bitmap m(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width / 2; ++x) m.at(x, y) = {255, 255, 255, 255};
  return gfx::Image(std::move(m));
}

const gfx::Color kPickerTint = gfx::Color::rgb(0.169, 0.361, 0.825, 0.3);

struct Case {
  const char* name;
  double radius;
  double screenScale;
  double factor;
  std::optional<gfx::Color> tint;
  bool masked;
  // Box size expected from radius and screen scale, e.g. radius 10 at scale 2 gives floor(37.599 +
  // 0.5) = 38, made odd as 39.
  int expectedBox;  // 0: no blur
  // When false the reference uses factor 1, as for a factor within 1e-8 of 1.
  bool expectsSaturation;
};

// Box sizes: floor(radius * scale * 1.8799712 + 0.5), made odd.
const Case kCases[] = {
    {"radius 0, factor 1: the image itself", 0, 2, 1.0, std::nullopt, false, 0, false},
    {"radius 0, factor 1, tint: only the tint", 0, 2, 1.0, kPickerTint, false, 0, false},
    {"radius 10 at scale 2: d = 38 made odd", 10, 2, 1.0, std::nullopt, false, 39, false},
    {"the picker's folder tile", 10, 2, 1.0, kPickerTint, false, 39, false},
    {"radius 2 at scale 1: d = 4 made odd", 2, 1, 1.0, std::nullopt, false, 5, false},
    {"radius 3 at scale 1: d = 6 made odd", 3, 1, 1.0, std::nullopt, false, 7, false},
    {"radius 2.5 at scale 1: d = 5", 2.5, 1, 1.0, std::nullopt, false, 5, false},
    {"a tiny radius still blurs with d = 1", 0.1, 1, 1.0, std::nullopt, false, 1, false},
    {"blur then saturation", 3, 1, 1.8, std::nullopt, false, 7, true},
    {"blur then desaturation, grey tint", 3, 1, -1.0, gfx::Color::white(0.5, 0.6), false, 7, true},
    {"saturation weight of red is 0.7873", 3, 1, 2.6, std::nullopt, false, 7, true},
    {"saturation alone is drawn too", 0, 1, 1.8, std::nullopt, false, 0, true},
    {"a factor within epsilon of 1 is none", 0, 1, 1.0 + 1e-8, std::nullopt, false, 0, false},
    {"the mask clips the effect", 3, 1, 1.0, std::nullopt, true, 7, false},
    {"the mask clips the saturation too", 0, 1, -1.0, kPickerTint, true, 0, true},
};

TEST(ImageEffects, MatchesTheReferenceByteForByte) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Set before building the image and calling, since the result is drawn at the main screen's
    // scale.
    gfx::setMainScreenScale(c.screenScale);
    // 24 x 16 pixels at the screen's scale: no stretching, so every byte counts.
    const gfx::Image image(randomPixels(24, 16, 11), c.screenScale);
    std::optional<gfx::Image> mask;
    if (c.masked) mask = leftHalfMask(24, 16);
    // The factor reaches the reference only when a saturation change is expected.
    const Expected expected{c.expectedBox, c.expectsSaturation ? c.factor : 1.0, c.tint, mask};

    const std::optional<gfx::Image> result =
        panel::applyBlurWithRadius(image, c.radius, c.tint, c.factor, mask);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), image.size());
    EXPECT_EQ(result->scale(), c.screenScale);
    EXPECT_EQ(*result->bitmap(), referenceEffect(image, c.screenScale, expected));
  }
}

TEST(ImageEffects, MaskedEffectLeavesTheImageWhereTheMaskIsDark) {
  gfx::setMainScreenScale(1);
  const gfx::Image image(randomPixels(24, 16, 5), 1);
  const auto result = panel::applyBlurWithRadius(image, 3, std::nullopt, 1.0, leftHalfMask(24, 16));
  ASSERT_TRUE(result);
  const auto blurredEverywhere =
      panel::applyBlurWithRadius(image, 3, std::nullopt, 1.0, std::nullopt);
  for (int y = 0; y < 16; ++y) {
    // Column 3 lies in the mask's white left half, so it shows the full effect; column 20 lies
    // outside it and keeps the original pixels.
    EXPECT_EQ(result->bitmap()->at(3, y), blurredEverywhere->bitmap()->at(3, y));
    EXPECT_EQ(result->bitmap()->at(20, y), image.bitmap()->at(20, y));
  }
}

TEST(ImageEffects, DrawsAtTheScreenScale) {
  gfx::setMainScreenScale(2);
  gfx::Bitmap red(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) red.at(x, y) = {0, 0, 255, 255};
  const auto result =
      panel::applyBlurWithRadius(gfx::Image(red, 1), 1, std::nullopt, 1.0, std::nullopt);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->size(), (gfx::Size{3, 2}));
  EXPECT_EQ(result->scale(), 2);
  EXPECT_EQ(result->bitmap()->width(), 6);
  EXPECT_EQ(result->bitmap()->height(), 4);
  // A uniform image blurred with clamped edges stays uniform, so even the far corner of the 6 x 4
  // result is still opaque red.
  EXPECT_EQ(result->bitmap()->at(5, 3), (gfx::Pixel{0, 0, 255, 255}));
}

TEST(ImageEffects, RefusesWhatCannotBeDrawnAndSaysWhy) {
  struct Refusal {
    const char* name;
    gfx::Image image;
    std::optional<gfx::Image> mask;
    std::string messageStart;
    std::string describedImage;  // "image" or "mask"
  };
  const gfx::Image good(gfx::Bitmap(4, 4), 1);
  // Each refusal must return no image and log exactly one line: the message start followed by the
  // description of whichever image was rejected.
  const Refusal refusals[] = {
      {"0 x 5", gfx::Image(gfx::Bitmap(0, 5), 1), std::nullopt,
       "*** error: invalid size: (0.00 x 5.00). Both dimensions must be >= 1: ", "image"},
      {"under a point high", gfx::Image::withoutBitmap({3.5, 0.25}), std::nullopt,
       "*** error: invalid size: (3.50 x 0.25). Both dimensions must be >= 1: ", "image"},
      {"no pixels", gfx::Image::withoutBitmap({4, 4}), std::nullopt,
       "*** error: image must be backed by a CGImage: ", "image"},
      {"mask without pixels", good, gfx::Image::withoutBitmap({4, 4}),
       "*** error: maskImage must be backed by a CGImage: ", "mask"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    const std::size_t before = ns::loggedLines().size();
    EXPECT_FALSE(panel::applyBlurWithRadius(r.image, 10, kPickerTint, 1.0, r.mask));
    // Counting lines before and after checks that a refusal logs once, not merely that the last
    // line matches.
    ASSERT_EQ(ns::loggedLines().size(), before + 1);
    const std::string described =
        r.describedImage == "mask" ? r.mask->description() : r.image.description();
    EXPECT_EQ(ns::loggedLines().back(), r.messageStart + described);
  }
}

TEST(ImageEffects, PresetsUseTheirRadiusTintAndFactor) {
  gfx::setMainScreenScale(1);
  const gfx::Image image(randomPixels(12, 10, 9), 1);
  auto general = [&](double radius, gfx::Color tint, double factor) {
    return *panel::applyBlurWithRadius(image, radius, tint, factor, std::nullopt)->bitmap();
  };
  // Each preset must equal the general call with its fixed radius, tint and factor of 1.8, or -1.0
  // for the tint effect.
  EXPECT_EQ(*panel::applyLightEffect(image)->bitmap(),
            general(30, gfx::Color::white(1.0, 0.3), 1.8));
  EXPECT_EQ(*panel::applyExtraLightEffect(image)->bitmap(),
            general(20, gfx::Color::white(0.97, 0.82), 1.8));
  EXPECT_EQ(*panel::applyDarkEffect(image)->bitmap(),
            general(20, gfx::Color::white(0.11, 0.73), 1.8));
  // The tint keeps its colour space and takes alpha 0.6.
  EXPECT_EQ(*panel::applyTintEffectWithColor(image, gfx::Color::white(0.4, 1.0))->bitmap(),
            general(10, gfx::Color::white(0.4, 0.6), -1.0));
  EXPECT_EQ(*panel::applyTintEffectWithColor(image, gfx::Color::rgb(0.1, 0.2, 0.3, 0.9))->bitmap(),
            general(10, gfx::Color::rgb(0.1, 0.2, 0.3, 0.6), -1.0));
}

}  // namespace
