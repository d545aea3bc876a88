// Drawing in points with cairo, as pictures of the screen need it: filled
// and stroked (rounded) rectangles, images stretched into a rectangle, and
// text laid out in a box (aligned, centred vertically, wrapped, truncated
// with an ellipsis or shrunk to fit, with a shadow). Text uses a sans-serif
// face close to the device's system font, found through fontconfig.
//
//   ui::drawing::Painter paint(cr);
//   paint.fill(CGRect{0, 0, 375, 667}, gfx::Color::rgb(0.12, 0.23, 0.37));
//   paint.text("Calendar", CGRect{8, 116, 76, 20}, ui::drawing::TextStyle::line(12, white, 1));
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/uikit/geometry.h"

namespace ui::drawing {

inline constexpr const char* kFontFamily = "Liberation Sans";

struct TextStyle {
  double size = 17;
  bool bold = false;
  gfx::Color color = gfx::Color::white(0);
  long alignment = 0;   // NSTextAlignment: left, centre, right
  long lines = 1;       // 0: as many as fit the box
  bool shrink = false;  // a single line too wide is drawn smaller instead of cut
  std::optional<gfx::Color> shadow;
  CGSize shadowOffset;

  // One line in a font size, colour and alignment.
  static TextStyle line(double size, const gfx::Color& color, long alignment = 0,
                        bool bold = false) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.alignment = alignment;
    style.bold = bold;
    return style;
  }
};

class Painter {
 public:
  explicit Painter(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() const { return cr_; }

  void setColor(const gfx::Color& color);
  // Adds the outline of the rectangle with its corners rounded to the path.
  void addRoundedRect(CGRect rect, double radius);
  void fill(CGRect rect, const gfx::Color& color, double radius = 0);
  void stroke(CGRect rect, const gfx::Color& color, double width, double radius = 0);
  void fillCircle(CGPoint centre, double radius, const gfx::Color& color);
  // The image's pixels stretched over the rectangle.
  void image(const gfx::Image& image, CGRect rect);

  double textWidth(const std::string& text, double size, bool bold);
  void text(const std::string& text, CGRect box, const TextStyle& style);

 private:
  void selectFont(double size, bool bold);
  // The lines shown in the box; may make style.size smaller (shrinking).
  std::vector<std::string> layOutLines(const std::string& text, CGRect box, TextStyle& style);
  // The text cut at its end to fit `width`, with an ellipsis.
  std::string truncated(std::string text, double width, const TextStyle& style);

  cairo_t* cr_;
};

}  // namespace ui::drawing
