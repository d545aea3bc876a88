/*
 * Draws a screen tree into a pixel bitmap with cairo. drawScreen makes the bitmap, lets cairo draw
 * straight into its bytes, scales the context so everything after is in points, and fills the
 * screen black. It then draws each window back to front through Renderer, which goes depth first
 * and draws each view's background, control look, images and text before its children. Last, the
 * status bar is drawn along the device's top edge, light or dark depending on the pixels already
 * drawn under it. The context and surface are destroyed before the bitmap is returned, so nothing
 * else still writes into it.
 */
#include "platform/uikit/screen_renderer.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/screen_looks.h"
#include "platform/uikit/ui_screen.h"

namespace ui {
namespace {

using drawing::Painter;
using drawing::TextStyle;

// cairo is given the bitmap's own bytes as ARGB32 with no conversion, so both must agree on byte
// order.
static_assert(std::endian::native == std::endian::little,
              "gfx::Bitmap has cairo's ARGB32 layout on little-endian machines only");

// Pictures larger than this on a side are refused.
constexpr int kMostPixels = 8192;
// Taken off each side of a text field's box, so its width shrinks by twice this.
constexpr double kFieldInset = 7;
// Room at the left of a back button for the chevron drawn before its title.
constexpr double kBackTitleIndent = 18;
constexpr double kDefaultFontSize = 17;
// Multiplies the title's alpha: an opaque title ends up at 0.35.
constexpr double kDisabledTitleAlpha = 0.35;

// Only the exact class name counts; a view that reports any other name is drawn as a plain view.
bool isButton(const ViewNode& node) { return node.className == "UIButton"; }
// Any view that has a keyboard type is drawn as a text field, whatever its class.
bool isTextField(const ViewNode& node) { return node.keyboardType.has_value(); }
bool isIn(const ViewNode* parent, const char* className) {
  return parent && parent->className == className;
}

// The text shown beside a view in the same parent: an icon's name.
std::string captionBeside(const ViewNode& node, const ViewNode* parent) {
  // Takes the first sibling with text, in child order; a view with no parent, or no such sibling,
  // gets an empty caption.
  if (!parent) return "";
  for (const ViewNode& sibling : parent->children)
    if (&sibling != &node && !sibling.text.empty()) return sibling.text;
  return "";
}

// An image shown at its own size, centred (made smaller to fit when asked).
CGRect centredAtOwnSize(const gfx::Image& image, CGRect frame, bool shrinkToFit) {
  const gfx::Size size = image.size();
  // An image with no size can't be centred, so it is stretched over the whole frame instead.
  if (size.width <= 0 || size.height <= 0) return frame;
  // The factor is capped at 1, so images are only ever made smaller. For example, a 40×40 image in
  // a 20×30 frame gets min(1, 0.5, 0.75) = 0.5 and is drawn 20×20, 5 points below the frame's top.
  const double factor =
      shrinkToFit ? std::min({1.0, frame.size.width / size.width, frame.size.height / size.height})
                  : 1.0;
  const double width = size.width * factor, height = size.height * factor;
  return CGRect{frame.origin.x + (frame.size.width - width) / 2,
                frame.origin.y + (frame.size.height - height) / 2, width, height};
}

// Draws one view tree into a cairo context. images_ is a reference to drawScreen's argument and is
// only used while that call runs.
class Renderer {
 public:
  Renderer(cairo_t* cr, const ImageSource& images) : paint_(cr), images_(images) {}

  void drawView(const ViewNode& node, const ViewNode* parent) {
    // A view that isn't shown hides its whole subtree, because its children are drawn only from
    // here.
    if (!isShown(node)) return;
    cairo_t* cr = paint_.cr();
    // The save and restore keep this view's clip and group from reaching its siblings. The group
    // has to be popped before the restore.
    cairo_save(cr);
    // The clip is set before anything is drawn, so it also cuts the children.
    if (node.clipsToBounds) {
      paint_.addRoundedRect(node.frame, node.cornerRadius);
      cairo_clip(cr);
    }
    const bool translucent = node.alpha < 1;
    // The view and its subtree are drawn into a group and painted once at the view's alpha.
    // Overlapping parts therefore don't show through each other, as they would if each were faded
    // on its own.
    if (translucent) cairo_push_group(cr);
    // Order matters, because each step paints over the last: background, control look, images,
    // text, then the children.
    drawBackground(node);
    looks::drawControl(paint_, node);
    drawImage(node, parent);
    drawText(node, parent);
    for (const ViewNode& child : node.children) drawView(child, &node);
    if (translucent) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, node.alpha);
    }
    cairo_restore(cr);
  }

 private:
  void drawBackground(const ViewNode& node) {
    if (!node.background) return;
    CGRect area = node.frame;
    // A navigation bar right under the status bar reaches up behind it.
    if (node.className == "UINavigationBar" && area.origin.y == kUIStatusBarHeight) {
      area.origin.y = 0;
      area.size.height += kUIStatusBarHeight;
    }
    paint_.fill(area, *node.background, node.cornerRadius);
  }

  // The images a view that draws itself drew, where it drew them.
  void drawDrawnImages(const ViewNode& node) {
    for (const DrawnImage& drawn : node.drawnImages) {
      // The image source takes a view, so a temporary node carrying only this image's path and
      // scale is used to ask it.
      ViewNode file;
      file.imagePath = drawn.path;
      file.imageScale = drawn.scale;
      // When there is no source, or it has no pixels for this image, that image is skipped without
      // drawing anything.
      std::optional<gfx::Image> pixels = images_ ? images_(file) : std::nullopt;
      if (!pixels) continue;
      // drawn.rect is relative to the view, so it is moved by the frame's origin to get screen
      // points.
      paint_.image(*pixels, CGRect{node.frame.origin.x + drawn.rect.origin.x,
                                   node.frame.origin.y + drawn.rect.origin.y, drawn.rect.size.width,
                                   drawn.rect.size.height});
    }
  }

  void drawImage(const ViewNode& node, const ViewNode* parent) {
    drawDrawnImages(node);
    if (node.image.empty()) return;
    if (node.imagePath.empty()) {
      looks::drawStandIn(paint_, node.image, captionBeside(node, parent), node.frame);
      return;
    }
    std::optional<gfx::Image> pixels = images_ ? images_(node) : std::nullopt;
    if (!pixels) return;
    // A button shows its image as it is (made smaller to fit); an image view
    // fills itself with it unless it centres it at its own size.
    const bool atOwnSize = isButton(node) || node.imageCentred;
    paint_.image(*pixels,
                 atOwnSize ? centredAtOwnSize(*pixels, node.frame, isButton(node)) : node.frame);
  }

  void drawText(const ViewNode& node, const ViewNode* parent) {
    // With no colour set, text is drawn in white(0), which is black. With no font size, it uses 17
    // points.
    TextStyle style =
        TextStyle::line(node.fontSize > 0 ? node.fontSize : kDefaultFontSize,
                        node.textColor.value_or(gfx::Color::white(0)),
                        isButton(node) ? NSTextAlignmentCenter : node.textAlignment, node.boldFont);
    style.lines = node.numberOfLines;
    style.shrink = node.shrinksToFit;
    style.shadow = node.shadowColor;
    style.shadowOffset = node.shadowOffset;
    if (isButton(node) && !node.enabled)  // a disabled button's title is faded
      style.color = style.color.withAlpha(style.color.alpha() * kDisabledTitleAlpha);
    CGRect box = node.frame;
    // textRect is relative to the view, like drawn images.
    if (node.textRect)  // drawn by the view itself, at its own place
      box = CGRect{node.frame.origin.x + node.textRect->origin.x,
                   node.frame.origin.y + node.textRect->origin.y, node.textRect->size.width,
                   node.textRect->size.height};
    std::string text = node.text;
    if (isTextField(node)) {
      box.origin.x += kFieldInset;
      box.size.width -= 2 * kFieldInset;
      // An empty text field shows its placeholder in light grey instead.
      if (text.empty()) {
        text = node.placeholder;
        style.color = gfx::Color::white(0.78);
      }
    } else if (node.className == "UIProgressHUD") {
      // The text goes in a band below the spinner. For example, a 100-point-tall HUD gets a box
      // starting 55 points down and 20 points tall. The whole style is replaced, so the view's own
      // font and colour are not used.
      box.origin.y += box.size.height * 0.55;  // under the spinner
      box.size.height *= 0.2;
      style = TextStyle::line(16, gfx::Color::white(1), NSTextAlignmentCenter, true);
    } else if (isButton(node) && text.empty() && isIn(parent, "UIKeyboard")) {
      looks::drawKeyGlyph(paint_, node);
    } else if (isButton(node) && node.identifier == "Back" && isIn(parent, "UINavigationBar")) {
      looks::drawBackChevron(paint_, node.frame, style.color);
      box.origin.x += kBackTitleIndent;
      box.size.width -= kBackTitleIndent;
      style.alignment = NSTextAlignmentLeft;
    }
    paint_.text(text, box, style);
    // The caret goes at the end of node.text, not of the placeholder, so in an empty field it sits
    // at the inner left edge.
    if (isTextField(node) && node.editing)
      looks::drawCaret(paint_, node,
                       box.origin.x + paint_.textWidth(node.text, style.size, style.bold));
  }

  Painter paint_;
  const ImageSource& images_;
};

// Whether what lies under the status bar is dark, so that it takes light content.
bool darkUnderStatusBar(cairo_t* cr, const gfx::Bitmap& pixels, double width) {
  double sum = 0;
  int count = 0;
  for (double x = 2; x < width; x += 6) {
    for (double y = 2; y < kUIStatusBarHeight; y += 5) {
      double px = x, py = y;
      // The context's matrix includes both the point scale and the orientation turn, so the
      // samples follow the rotated bar into real pixels. Clamping keeps them inside the bitmap.
      cairo_user_to_device(cr, &px, &py);
      const int ix = std::clamp(static_cast<int>(px), 0, pixels.width() - 1);
      const int iy = std::clamp(static_cast<int>(py), 0, pixels.height() - 1);
      const gfx::Pixel& p = pixels.at(ix, iy);
      sum += (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) / 255.0;
      ++count;
    }
  }
  return count > 0 && sum / count < 0.6;
}

// The status bar along the edge that is the top for the device's orientation.
void drawStatusBarOver(cairo_t* cr, cairo_surface_t* surface, const gfx::Bitmap& pixels,
                       const ScreenPicture& picture) {
  // The bar is always drawn in its own upright space, 'width' points long; the matrix carries it
  // onto the right edge of the screen.
  const double w = picture.size.width, h = picture.size.height;
  cairo_matrix_t turn;
  cairo_matrix_init_identity(&turn);
  double width = w;
  if (picture.orientation == "landscape-left") {  // the home button on the right
    // A point (x, y) maps to (w − y, x): the bar's top lies along the right side, running down,
    // and is h long.
    cairo_matrix_init(&turn, 0, 1, -1, 0, w, 0);
    width = h;
  } else if (picture.orientation == "landscape-right") {
    // A point (x, y) maps to (y, h − x): the bar lies along the left side, running up.
    cairo_matrix_init(&turn, 0, -1, 1, 0, 0, h);
    width = h;
  } else if (picture.orientation == "upside-down") {
    // A point (x, y) maps to (w − x, h − y): the bar lies along the bottom, turned round. Any
    // other orientation keeps the identity matrix, so the bar is drawn along the top.
    cairo_matrix_init(&turn, -1, 0, 0, -1, w, h);
  }
  cairo_save(cr);
  cairo_transform(cr, &turn);
  // The pixels are read straight from memory next, so cairo's pending drawing must be written to
  // the bitmap first.
  cairo_surface_flush(surface);
  const bool light = darkUnderStatusBar(cr, pixels, width);
  Painter paint(cr);
  looks::drawStatusBar(paint, *picture.statusBar, width, light);
  cairo_restore(cr);
}

}  // namespace

std::optional<gfx::Image> drawScreen(const ScreenPicture& picture, const ImageSource& images) {
  const CGSize size = picture.size;
  const double scale = picture.scale;
  // The negated comparisons also refuse NaN, not just zero and negative values.
  if (!(scale > 0) || !(size.width > 0) || !(size.height > 0)) return std::nullopt;
  // Partial pixels are rounded up: 320.5 points at scale 2 give 641 pixels.
  const double width = std::ceil(size.width * scale), height = std::ceil(size.height * scale);
  if (width > kMostPixels || height > kMostPixels) return std::nullopt;
  gfx::Bitmap pixels(static_cast<int>(width), static_cast<int>(height));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels.bytes(), CAIRO_FORMAT_ARGB32, pixels.width(), pixels.height(), pixels.width() * 4);
  cairo_t* cr = cairo_create(surface);
  // Everything from here on is given in points.
  cairo_scale(cr, scale, scale);
  // The glass is black where nothing is drawn.
  Painter(cr).fill(CGRect{0, 0, size.width, size.height}, gfx::Color::white(0));
  Renderer renderer(cr, images);
  for (const ViewNode* window : picture.windows) renderer.drawView(*window, nullptr);
  if (picture.statusBar) drawStatusBarOver(cr, surface, pixels, picture);
  cairo_surface_flush(surface);
  // The status is read before the context is destroyed. Any drawing error means no image is
  // returned.
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!drawn) return std::nullopt;
  // The image keeps its size in points along with its scale.
  return gfx::Image(std::move(pixels), gfx::Size{size.width, size.height}, scale);
}

}  // namespace ui
