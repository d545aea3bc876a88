/*
 * Wraps a cairo context to draw in points. Shapes are built by addRoundedRect and then filled or
 * stroked with a colour set just before. Text goes from text() through layOutLines, which wraps or
 * shrinks, and truncated, which adds the ellipsis. Every measurement calls textWidth, which
 * selects the font again on the shared context, so font size and weight are set by whatever was
 * measured last. That is why text() selects the font again after layout, before drawing.
 */
#include "platform/uikit/screen_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text_layout.h"

namespace ui::drawing {
namespace {

// A single line never shrinks below this share of its font size.
constexpr double kSmallestShrink = 0.4;
// The single character U+2026, horizontal ellipsis, in UTF-8.
constexpr const char* kEllipsis = "\u2026";

void popLastCharacter(std::string& text) {
  // Drops the trailing continuation bytes first and then the lead byte, so a whole UTF-8 character
  // goes at a time and no partial sequence is left.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
    text.pop_back();  // continuation bytes of a UTF-8 sequence
  if (!text.empty()) text.pop_back();
}

}  // namespace

void Painter::setColor(const gfx::Color& color) {
  cairo_set_source_rgba(cr_, color.red(), color.green(), color.blue(), color.alpha());
}

void Painter::addRoundedRect(CGRect rect, double radius) {
  const double x = rect.origin.x, y = rect.origin.y;
  const double w = rect.size.width, h = rect.size.height;
  // The radius is clamped to half the shorter side, so a radius of 100 on a 40x20 rectangle
  // becomes 10 and the ends are fully round. Zero or negative gives square corners.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  if (r <= 0) {
    cairo_rectangle(cr_, x, y, w, h);
    return;
  }
  // A new sub-path keeps the first arc from being joined to any earlier current point; the four
  // arcs run clockwise from the top-right corner.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Painter::fill(CGRect rect, const gfx::Color& color, double radius) {
  addRoundedRect(rect, radius);
  setColor(color);
  cairo_fill(cr_);
}

void Painter::stroke(CGRect rect, const gfx::Color& color, double width, double radius) {
  // Inside the rectangle, as a border is drawn.
  const double in = width / 2;
  // Insetting by half the line width keeps the whole stroke inside the rectangle: a 100x30
  // rectangle at (0,0) with width 2 is stroked along (1,1 98x28), with the radius reduced by 1 to
  // stay concentric.
  addRoundedRect(CGRect{rect.origin.x + in, rect.origin.y + in, rect.size.width - width,
                        rect.size.height - width},
                 radius - in);
  setColor(color);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Painter::fillCircle(CGPoint centre, double radius, const gfx::Color& color) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
  setColor(color);
  cairo_fill(cr_);
}

void Painter::image(const gfx::Image& image, CGRect rect) {
  const gfx::Bitmap* bitmap = image.bitmap();
  // Draws nothing for a missing or empty bitmap or a rectangle with no area, which also keeps the
  // scale below from dividing by zero.
  if (!bitmap || bitmap->empty() || rect.size.width <= 0 || rect.size.height <= 0) return;
  // The bitmap's layout is cairo's ARGB32 (premultiplied, a 32-bit word a
  // pixel); cairo only reads a source surface.
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      const_cast<unsigned char*>(bitmap->bytes()), CAIRO_FORMAT_ARGB32, bitmap->width(),
      bitmap->height(), bitmap->width() * 4);
  // The clip and the transform are scoped by save and restore, so they do not affect later
  // drawing.
  cairo_save(cr_);
  cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_clip(cr_);
  cairo_translate(cr_, rect.origin.x, rect.origin.y);
  // Maps the bitmap's pixel grid onto the rectangle; the two axes scale separately, so the aspect
  // ratio is not kept.
  cairo_scale(cr_, rect.size.width / bitmap->width(), rect.size.height / bitmap->height());
  cairo_set_source_surface(cr_, source, 0, 0);
  // Padding repeats the edge pixels, so filtering at the borders does not blend in transparency.
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(source);
}

void Painter::selectFont(double size, bool bold) {
  cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

double Painter::textWidth(const std::string& text, double size, bool bold) {
  selectFont(size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  // The advance width, not the ink extents, so trailing spaces count toward the width.
  return extents.x_advance;
}

std::string Painter::truncated(std::string text, double width, const TextStyle& style) {
  // Text that already fits is returned unchanged, without an ellipsis.
  if (textWidth(text, style.size, style.bold) <= width) return text;
  // Removes one character at a time until the text plus the ellipsis fits. If nothing fits, the
  // result is the ellipsis alone.
  while (!text.empty() && textWidth(text + kEllipsis, style.size, style.bold) > width)
    popLastCharacter(text);
  return text + kEllipsis;
}

std::vector<std::string> Painter::layOutLines(const std::string& text, CGRect box,
                                              TextStyle& style) {
  const double width = box.size.width;
  if (style.lines == 1) {
    std::string line = text;
    // A single line shows newlines as spaces.
    std::replace(line.begin(), line.end(), '\n', ' ');
    const double natural = textWidth(line, style.size, style.bold);
    // Shrinks by the overflow ratio but never below 40% of the size: a line twice too wide is
    // drawn at half size, while one three times too wide stops at 0.4 and is then truncated.
    // `natural > 0` rules out dividing by zero.
    if (style.shrink && natural > width && natural > 0)
      style.size *= std::max(width / natural, kSmallestShrink);
    return {truncated(line, width, style)};
  }
  selectFont(style.size, style.bold);
  cairo_font_extents_t font;
  cairo_font_extents(cr_, &font);
  const double lineHeight = font.ascent + font.descent;
  // As many lines as the box height holds, but always at least one; a positive style.lines lowers
  // that limit further.
  std::size_t most =
      static_cast<std::size_t>(std::max(1.0, std::floor(box.size.height / lineHeight)));
  if (style.lines > 0) most = std::min(most, static_cast<std::size_t>(style.lines));

  // Wrapping measures each candidate line with this style's font through the callback.
  std::vector<std::string> lines = wrapLines(text, width, [&](const std::string& line) {
    return textWidth(line, style.size, style.bold);
  });
  // Extra lines are joined onto the last line kept, which the truncation below then cuts with an
  // ellipsis.
  if (lines.size() > most) {
    std::string rest = lines[most - 1];
    for (std::size_t i = most; i < lines.size(); ++i) rest += " " + lines[i];
    lines.resize(most);
    lines.back() = rest;
  }
  for (std::string& line : lines) line = truncated(line, width, style);
  return lines;
}

void Painter::text(const std::string& text, CGRect box, const TextStyle& given) {
  if (text.empty()) return;
  // A copy, because layout may shrink its size.
  TextStyle style = given;
  const std::vector<std::string> lines = layOutLines(text, box, style);
  selectFont(style.size, style.bold);
  cairo_font_extents_t font;
  cairo_font_extents(cr_, &font);
  const double lineHeight = font.ascent + font.descent;
  // The block of lines is centred vertically in the box; it can start above the box when it is
  // taller than the box.
  const double top =
      box.origin.y + (box.size.height - lineHeight * static_cast<double>(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double free = box.size.width - textWidth(lines[i], style.size, style.bold);
    // Alignment 1 centres each line and 2 right-aligns it; any other value aligns it left.
    const double x = box.origin.x + (style.alignment == 1   ? free / 2
                                     : style.alignment == 2 ? free
                                                            : 0);
    const double baseline = top + font.ascent + lineHeight * static_cast<double>(i);
    // The shadow is drawn first, so the text covers it.
    if (style.shadow) {
      setColor(*style.shadow);
      cairo_move_to(cr_, x + style.shadowOffset.width, baseline + style.shadowOffset.height);
      cairo_show_text(cr_, lines[i].c_str());
    }
    setColor(style.color);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, lines[i].c_str());
  }
}

}  // namespace ui::drawing
