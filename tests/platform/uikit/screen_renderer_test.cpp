/*
 * Tests that the screen drawer turns a tree of view nodes into pixels. The Picture fixture builds
 * a fixed window tree and draws it through ui::drawScreen. The image loader it passes records each
 * path asked for and answers with a solid green 4 x 4 bitmap. Single pixels are then read back at
 * point positions and compared with expected colours, within a small tolerance. A second test
 * checks that sizes with no pixels, or too many, give an empty result.
 */
#include "platform/uikit/screen_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const gfx::Color kRed = gfx::Color::rgb(1, 0, 0);
const gfx::Color kBlue = gfx::Color::rgb(0, 0, 1);
const gfx::Color kGreen = gfx::Color::rgb(0, 1, 0);

ui::ViewNode view(CGRect frame, std::optional<gfx::Color> background) {
  ui::ViewNode node;
  node.className = "UIView";
  node.frame = frame;
  node.background = background;
  return node;
}

// The colour at a point (in points), as red, green, blue from 0 to 255.
struct Rgb {
  int r, g, b;
};
// Points become pixel indexes by multiplying by the image's scale and truncating, so at scale 2
// the point (5.5, 35.5) reads pixel (11, 71).
Rgb at(const gfx::Image& image, double x, double y) {
  const gfx::Pixel& p =
      image.bitmap()->at(static_cast<int>(x * image.scale()), static_cast<int>(y * image.scale()));
  return {p.r, p.g, p.b};
}
// Each channel may differ by up to 3, which absorbs rounding in blending: white at alpha 0.5 over
// red gives green and blue of 127.5, which may land on 127 or 128.
bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// A red window, 40 x 60 points, with a view of each kind at a known place.
struct Picture {
  // Nested nodes below repeat their parent's frame, and the probes expect them on the same spot,
  // so frames in this tree are read in window points.
  ui::ViewNode window = view(CGRect{0, 0, 40, 60}, kRed);
  std::vector<std::string> imagesAsked;

  Picture() {
    window.className = "UIWindow";
    window.children.push_back(view(CGRect{5, 5, 10, 10}, kBlue));
    ui::ViewNode hidden = view(CGRect{20, 5, 10, 10}, kGreen);
    hidden.hidden = true;
    // Being under a hidden parent, this image must not be fetched either: its path is absent from
    // the list checked after drawing.
    ui::ViewNode hiddenImage = view(CGRect{20, 5, 10, 10}, std::nullopt);
    hiddenImage.image = hiddenImage.imagePath = "/hidden.png";
    hidden.children.push_back(hiddenImage);
    window.children.push_back(hidden);
    ui::ViewNode veil = view(CGRect{5, 20, 10, 10}, gfx::Color::white(1));
    veil.alpha = 0.5;
    window.children.push_back(veil);
    ui::ViewNode image = view(CGRect{20, 20, 10, 10}, std::nullopt);
    image.className = "UIImageView";
    image.image = "dot.png";
    image.imagePath = "/Applications/Test.app/dot.png";
    window.children.push_back(image);
    // The same 4 x 4 image at its own size in the middle of a 10 x 10 view.
    ui::ViewNode centred = image;
    centred.frame = CGRect{30, 5, 10, 10};
    centred.imageCentred = true;
    window.children.push_back(centred);
    // A view that drew an image of its own at (2, 2), 4 x 4.
    ui::ViewNode drawing = view(CGRect{30, 20, 10, 10}, std::nullopt);
    drawing.drawnImages.push_back({"/Library/mark.png", 1, CGRect{2, 2, 4, 4}});
    window.children.push_back(drawing);
    // A round tile that cuts its square content at its corners.
    ui::ViewNode tile = view(CGRect{5, 35, 20, 20}, std::nullopt);
    tile.cornerRadius = 10;
    tile.clipsToBounds = true;
    tile.children.push_back(view(tile.frame, kBlue));
    window.children.push_back(tile);
    ui::ViewNode label = view(CGRect{28, 35, 12, 20}, std::nullopt);
    label.className = "UILabel";
    label.text = "W";
    label.fontSize = 17;
    label.textColor = gfx::Color::rgb(0, 0, 0);
    window.children.push_back(label);
  }

  // Draws the window alone on a screen of the given size. The loader is called for each image a
  // node needs and always succeeds, so any image shows as green wherever the drawer places it.
  std::optional<gfx::Image> draw(CGSize size = CGSize{40, 60}) {
    ui::ScreenPicture picture;
    picture.size = size;
    picture.windows = {&window};
    return ui::drawScreen(picture, [this](const ui::ViewNode& node) {
      imagesAsked.push_back(node.imagePath);
      gfx::Bitmap green(4, 4);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) green.at(x, y) = gfx::Pixel::fromStraight(0, 255, 0, 255);
      return std::optional<gfx::Image>(gfx::Image(std::move(green)));
    });
  }
};

TEST(ScreenRenderer, DrawsWhatAPersonSeesWhereTheTreeSays) {
  Picture tree;
  std::optional<gfx::Image> image = tree.draw();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bitmap()->width(), 80);  // two pixels a point
  EXPECT_EQ(image->bitmap()->height(), 120);

  struct Probe {
    const char* what;
    double x, y;
    Rgb colour;
  };
  // Worked placements: the centred 4-point image in the 10-point view at x 30 starts at 33, so x
  // 32 still shows the red window. The drawn image at (2, 2) inside the view at (30, 20) covers 32
  // to 36 across and 22 to 26 down, so (34, 24) is inside it and (31, 21) is outside. The tile's
  // centre is (15, 45), and the corner probe lies about 13.4 points from it, beyond the radius of
  // 10.
  const Probe probes[] = {
      {"the window's background", 2, 2, {255, 0, 0}},
      {"a view's background", 10, 10, {0, 0, 255}},
      {"a hidden view is not drawn", 25, 10, {255, 0, 0}},
      {"white at half alpha over red", 10, 25, {255, 128, 128}},
      {"the image, stretched over its view", 25, 25, {0, 255, 0}},
      {"a centred image in the middle of its view", 35, 10, {0, 255, 0}},
      {"... and not beyond its own size", 32, 7, {255, 0, 0}},
      {"an image a view drew, where it drew it", 34, 24, {0, 255, 0}},
      {"... and nowhere else", 31, 21, {255, 0, 0}},
      {"inside a round tile", 15, 45, {0, 0, 255}},
      {"the corner a round tile cuts away", 5.5, 35.5, {255, 0, 0}},
  };
  for (const Probe& p : probes) {
    const Rgb seen = at(*image, p.x, p.y);
    EXPECT_TRUE(near(seen, p.colour))
        << p.what << ": saw " << seen.r << "," << seen.g << "," << seen.b;
  }
  EXPECT_EQ(tree.imagesAsked,
            (std::vector<std::string>{"/Applications/Test.app/dot.png",
                                      "/Applications/Test.app/dot.png", "/Library/mark.png"}));

  // Black text: some of the label's pixels are dark, whatever the font.
  int dark = 0;
  // Stepping half a point samples every pixel of the label's 12 x 20 point frame at scale 2, 960
  // in all. The red background has red 255, so only glyph pixels can fall below 100.
  for (double y = 35; y < 55; y += 0.5)
    for (double x = 28; x < 40; x += 0.5) dark += at(*image, x, y).r < 100;
  EXPECT_GT(dark, 4);
}

TEST(ScreenRenderer, RefusesPicturesWithoutPixelsOrTooLarge) {
  Picture tree;
  // Zero width, negative height and a width far too large each make drawScreen return no image.
  EXPECT_FALSE(tree.draw(CGSize{0, 60}));
  EXPECT_FALSE(tree.draw(CGSize{40, -1}));
  EXPECT_FALSE(tree.draw(CGSize{100000, 60}));
}

}  // namespace
