/*
 * Draws the parts of a screen picture that are not plain backgrounds, images or text, all through
 * a drawing::Painter and, for paths it builds itself, the cairo context under it. drawControl
 * picks one look from a view's class name, tag and which optional state fields are set.
 * drawStandIn turns a named image without pixels into a hashed-colour app icon, a folder of mini
 * icons or a labelled grey plate. The status bar, caret, key glyphs and back chevron are drawn at
 * fixed point offsets from the rectangle or width they are given.
 */
#include "platform/uikit/screen_looks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace ui::looks {
namespace {

using drawing::Painter;
using drawing::TextStyle;

// Takes 0xRRGGBB, with red in bits 16 to 23, and scales each byte to 0..1.
gfx::Color hex(std::uint32_t rgb, double alpha = 1) {
  return gfx::Color::rgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0, alpha);
}

// A white of level 0 is black.
const gfx::Color kWhite = gfx::Color::white(1);
const gfx::Color kBlack = gfx::Color::white(0);

// Icon colours of the flat style, lighter at the top.
struct Gradient {
  std::uint32_t top;
  std::uint32_t bottom;
};
// Indexed by a name's hash modulo the count, so adding or reordering entries changes every icon's
// colour.
constexpr std::array<Gradient, 10> kIconColours{{
    {0xFF5E3A, 0xFF2A68},  // red
    {0xFF9500, 0xFF5E3A},  // orange
    {0xFFDB4C, 0xFFCD02},  // yellow
    {0x87FC70, 0x0BD318},  // green
    {0x52EDC7, 0x5AC8FB},  // teal
    {0x1AD6FD, 0x1D62F0},  // blue
    {0xC644FC, 0x5856D6},  // violet
    {0xEF4DB6, 0xC643FC},  // pink
    {0xDBDDDE, 0x898C90},  // grey
    {0x5AD427, 0x1D9A00},  // deep green
}};

// FNV-1a: the same colour for the same name on every machine.
std::uint32_t stableHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The first character (a whole UTF-8 sequence), upper case when it is a letter of ASCII.
std::string initialOf(const std::string& text) {
  // An empty name gives an empty initial, and Painter::text draws nothing for it.
  if (text.empty()) return "";
  std::size_t length = 1;
  // Extends past UTF-8 continuation bytes (10xxxxxx), so a multi-byte first character is kept
  // whole rather than split.
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  std::string initial = text.substr(0, length);
  // Only the first byte goes through toupper, so a multi-byte initial is not changed by it.
  initial[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(initial[0])));
  return initial;
}

CGRect centredSquare(CGRect rect) {
  // A rectangle of 100x76 at (0,0) gives the square (12,0 76x76).
  const double side = std::min(rect.size.width, rect.size.height);
  return CGRect{rect.origin.x + (rect.size.width - side) / 2,
                rect.origin.y + (rect.size.height - side) / 2, side, side};
}

// A 76-point icon gets corners of about 17 points.
double iconCornerRadius(double side) { return side * 0.2237; }

void fillGradient(Painter& paint, CGRect rect, double radius, const Gradient& colours) {
  cairo_t* cr = paint.cr();
  const gfx::Color top = hex(colours.top), bottom = hex(colours.bottom);
  // The gradient runs vertically from the rectangle's top edge to its bottom edge, so the colours
  // follow the rectangle wherever it is placed.
  cairo_pattern_t* gradient =
      cairo_pattern_create_linear(0, rect.origin.y, 0, rect.origin.y + rect.size.height);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.red(), top.green(), top.blue());
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.red(), bottom.green(), bottom.blue());
  // The rounded path is filled with the gradient as its source; the pattern is released once the
  // fill has used it.
  paint.addRoundedRect(rect, radius);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void drawAppIcon(Painter& paint, const std::string& key, const std::string& caption,
                 CGRect square) {
  const double side = square.size.width;
  // The key alone picks the colour, so a caption never changes it.
  fillGradient(paint, square, iconCornerRadius(side),
               kIconColours[stableHash(key) % kIconColours.size()]);
  std::string name = caption;
  // With no caption the text after the last dot is used: "com.apple.mobilecal" gives "mobilecal",
  // and so "M". With no dot, rfind gives npos, npos + 1 wraps to 0, and the whole key is used.
  if (name.empty()) name = key.substr(key.rfind('.') + 1);
  paint.text(initialOf(name), square, TextStyle::line(side * 0.52, kWhite, 1, true));
}

void drawFolderIcon(Painter& paint, CGRect square) {
  const double side = square.size.width;
  paint.fill(square, gfx::Color::white(0.85, 0.45), iconCornerRadius(side));
  const double pad = side * 0.15, gap = side * 0.05;
  // Three minis and two gaps fill the square inside the padding: a side of 60 gives pad 9, gap 3
  // and minis of 12.
  const double mini = (side - 2 * pad - 2 * gap) / 3;
  for (int i = 0; i < 9; ++i) {
    const CGRect at{square.origin.x + pad + (i % 3) * (mini + gap),
                    square.origin.y + pad + (i / 3) * (mini + gap), mini, mini};
    // (i * 3 + 1) % 10 visits entries 1, 4, 7, 0, 3, 6, 9, 2, 5, so the nine minis all differ and
    // the grey entry is never used.
    fillGradient(paint, at, iconCornerRadius(mini),
                 kIconColours[(i * 3 + 1) % kIconColours.size()]);
  }
}

void drawSwitch(Painter& paint, const ViewNode& node) {
  const CGRect& f = node.frame;
  const double radius = f.size.height / 2;
  // Dereferences node.on unchecked; drawControl only calls this when it is set.
  if (*node.on) {
    paint.fill(f, hex(0x4CD964), radius);
  } else {
    paint.fill(f, kWhite, radius);
    paint.stroke(f, hex(0xE5E5EA), 1.5, radius);
  }
  // The knob sits 1.5 points inside the track, at the right end when on and the left end when off.
  const double knob = radius - 1.5;
  const CGPoint centre{*node.on ? f.origin.x + f.size.width - radius : f.origin.x + radius,
                       f.origin.y + radius};
  // A slightly larger, 15% black circle 1.5 points lower is drawn first, as the knob's shadow.
  paint.fillCircle(CGPoint{centre.x, centre.y + 1.5}, knob + 0.5, gfx::Color::white(0, 0.15));
  paint.fillCircle(centre, knob, kWhite);
}

void drawProgressBar(Painter& paint, const ViewNode& node) {
  const CGRect& f = node.frame;
  // The track is at most 2 points tall and centred vertically in the frame.
  const double height = std::min(2.0, f.size.height);
  const double y = f.origin.y + (f.size.height - height) / 2;
  paint.fill(CGRect{f.origin.x, y, f.size.width, height}, hex(0xB7B7B7));
  // A value of 0.3 in a 200-point frame fills 60 points; values outside 0..1 are clamped, so the
  // fill never runs past the track.
  const double done = std::clamp(*node.value, 0.0, 1.0);
  paint.fill(CGRect{f.origin.x, y, f.size.width * done, height}, kTint);
}

// The busy panel: a dark plate with a spinner over its text.
void drawProgressPanel(Painter& paint, const ViewNode& node) {
  const CGRect& f = node.frame;
  paint.fill(f, gfx::Color::white(0, 0.78), 10);
  cairo_t* cr = paint.cr();
  // The spinner is centred at 40% of the plate's height, leaving room below it.
  const CGPoint centre{f.origin.x + f.size.width / 2, f.origin.y + f.size.height * 0.4};
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int spoke = 0; spoke < 12; ++spoke) {
    // Twelve spokes 30 degrees apart, each from radius 8 to 15. The alpha climbs from 0.25 on the
    // first to 1 on the last, which gives the trailing fade.
    const double angle = spoke * M_PI / 6;
    paint.setColor(gfx::Color::white(1, 0.25 + 0.75 * spoke / 11.0));
    cairo_move_to(cr, centre.x + 8 * std::cos(angle), centre.y + 8 * std::sin(angle));
    cairo_line_to(cr, centre.x + 15 * std::cos(angle), centre.y + 15 * std::sin(angle));
    cairo_stroke(cr);
  }
}

}  // namespace

// An editing table's row controls: the red delete circle with its bar, and
// the three lines of the reorder grip.
constexpr long kDeleteControlTag = -7001;

void drawDeleteControl(Painter& paint, const CGRect& f) {
  // A corner radius of half the width makes a circle when the frame is square; the bar is half the
  // width long and 2 points tall across the middle.
  paint.fill(f, hex(0xFF3B30), f.size.width / 2);
  paint.fill(CGRect{f.origin.x + f.size.width * 0.25, f.origin.y + f.size.height / 2 - 1,
                    f.size.width / 2, 2},
             kWhite);
}

void drawReorderGrip(Painter& paint, const CGRect& f) {
  // Three 18-point bars, 5 points apart and centred on the frame.
  const double x = f.origin.x + f.size.width / 2 - 9, y = f.origin.y + f.size.height / 2;
  for (double dy : {-5.0, 0.0, 5.0}) paint.fill(CGRect{x, y + dy - 0.5, 18, 1.5}, hex(0xC7C7CC));
}

void drawControl(Painter& paint, const ViewNode& node) {
  // The order of these checks picks the look when several fields are set: the delete button by tag
  // and class comes first, a switch beats a progress value, and a text field's box is drawn only
  // when the field has no background colour of its own.
  if (node.tag == kDeleteControlTag && node.className == "UIButton") {
    drawDeleteControl(paint, node.frame);
  } else if (node.className == "UITableViewCellReorderControl") {
    drawReorderGrip(paint, node.frame);
  } else if (node.on) {
    drawSwitch(paint, node);
  } else if (node.value) {
    drawProgressBar(paint, node);
  } else if (node.keyboardType && !node.background) {
    paint.fill(node.frame, kWhite, 5);
    paint.stroke(node.frame, hex(0xC7C7CC), 0.5, 5);
  } else if (node.className == "UIProgressHUD") {
    drawProgressPanel(paint, node);
  } else if (node.className == "UINavigationBar") {
    const CGRect& f = node.frame;
    // A navigation bar gets only a 0.5-point line along its bottom edge.
    paint.fill(CGRect{f.origin.x, f.origin.y + f.size.height - 0.5, f.size.width, 0.5},
               hex(0xB2B2B2));
  }
}

void drawCaret(Painter& paint, const ViewNode& node, double textEnd) {
  const CGRect& f = node.frame;
  // `textEnd` is an x in screen points. The caret is 2 points wide, starts 1 point after it, and
  // spans the middle 60% of the field's height.
  paint.fill(CGRect{textEnd + 1, f.origin.y + f.size.height * 0.2, 2, f.size.height * 0.6}, kTint,
             1);
}

// A tablet's hide key: a keyboard with a chevron pointing down under it.
void drawHideKeyboardGlyph(Painter& paint, const ViewNode& key) {
  cairo_t* cr = paint.cr();
  const double x = key.frame.origin.x + key.frame.size.width / 2 - 13;
  const double y = key.frame.origin.y + key.frame.size.height / 2 - 12;
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A 26x15 keyboard outline with two rows of five small keys, then a chevron below it. All of
  // them share one path and are stroked together, so the keys are outlined, not filled.
  cairo_rectangle(cr, x, y, 26, 15);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      cairo_rectangle(cr, x + 3 + 4.4 * column, y + 3.5 + 4 * row, 2, 1.5);
  cairo_move_to(cr, x + 9, y + 19);
  cairo_line_to(cr, x + 13, y + 23);
  cairo_line_to(cr, x + 17, y + 19);
  paint.setColor(kBlack);
  cairo_stroke(cr);
}

void drawKeyGlyph(Painter& paint, const ViewNode& key) {
  if (key.label == "Hide Keyboard") {
    drawHideKeyboardGlyph(paint, key);
    return;
  }
  // Keys with any other label get no glyph.
  if (key.label != "Delete") return;
  cairo_t* cr = paint.cr();
  const double x = key.frame.origin.x + key.frame.size.width / 2 - 11.5;
  const double y = key.frame.origin.y + key.frame.size.height / 2;
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A 23x17 outline with a point on the left, vertically centred on the key, and an X centred 15
  // points from that point.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 7, y - 8.5);
  cairo_line_to(cr, x + 23, y - 8.5);
  cairo_line_to(cr, x + 23, y + 8.5);
  cairo_line_to(cr, x + 7, y + 8.5);
  cairo_close_path(cr);
  const double cx = x + 15, arm = 3.5;
  cairo_move_to(cr, cx - arm, y - arm);
  cairo_line_to(cr, cx + arm, y + arm);
  cairo_move_to(cr, cx + arm, y - arm);
  cairo_line_to(cr, cx - arm, y + arm);
  paint.setColor(kBlack);
  cairo_stroke(cr);
}

void drawBackChevron(Painter& paint, CGRect button, const gfx::Color& color) {
  cairo_t* cr = paint.cr();
  const double x = button.origin.x + 1.5;
  const double y = button.origin.y + button.size.height / 2;
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Two 10-point arms meeting at a point 1.5 points inside the button's left edge, at half its
  // height.
  cairo_move_to(cr, x + 10, y - 10);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + 10, y + 10);
  paint.setColor(color);
  cairo_stroke(cr);
}

void drawStandIn(Painter& paint, const std::string& name, const std::string& caption, CGRect rect) {
  static constexpr std::string_view kIconOf = "icon of ";
  // rfind at position 0 tests for the "icon of " prefix; the rest of the name is the key that
  // picks the icon's colour.
  if (name.rfind(kIconOf, 0) == 0) {
    drawAppIcon(paint, name.substr(kIconOf.size()), caption, centredSquare(rect));
  } else if (name == "folder icon") {
    drawFolderIcon(paint, centredSquare(rect));
  } else {
    // Any other name is written on a light plate, wrapped over as many lines as fit and centred.
    paint.fill(rect, hex(0xEFEFF4));
    TextStyle style = TextStyle::line(13, hex(0x8E8E93), 1);
    style.lines = 0;
    paint.text(name, rect, style);
  }
}

void drawStatusBar(Painter& paint, const StatusBar& bar, double width, bool light) {
  const gfx::Color ink = light ? kWhite : kBlack;
  cairo_t* cr = paint.cr();
  // Five dots, 6.5 points apart from x = 7, at y = 10.
  for (int i = 0; i < 5; ++i) paint.fillCircle(CGPoint{7 + i * 6.5, 10}, 2.75, ink);
  paint.text("Carrier", CGRect{41, 0, 80, 20}, TextStyle::line(12, ink));
  // Wi-Fi: three arcs over a dot.
  const double wifi = 41 + paint.textWidth("Carrier", 12, false) + 11;
  cairo_set_line_width(cr, 1.6);
  paint.setColor(ink);
  for (double radius : {3.0, 6.5, 10.0}) {
    // A new sub-path for each arc keeps the stroke from joining the arcs with straight lines; each
    // spans from -135 to -45 degrees about one centre.
    cairo_new_sub_path(cr);
    cairo_arc(cr, wifi, 15, radius, -3 * M_PI / 4, -M_PI / 4);
  }
  cairo_stroke(cr);
  paint.fillCircle(CGPoint{wifi, 15}, 1.3, ink);

  // The time is centred across the whole width, in bold.
  paint.text(bar.time, CGRect{0, 0, width, 20}, TextStyle::line(12, ink, 1, true));

  const double level = std::clamp(bar.batteryLevel, 0.0, 1.0);
  // The battery sits 6 points from the right edge: with a width of 375 its body starts at x =
  // 344.5, with the nib 23 points further on.
  const CGRect body{width - 6 - 24.5, 5.5, 22.5, 10};
  paint.stroke(body, ink, 1, 2.5);
  paint.fill(CGRect{body.origin.x + 23, 8.5, 1.5, 4}, ink, 0.75);
  // The fill is 18.5 points at full charge, scaled by the clamped level.
  paint.fill(CGRect{body.origin.x + 2, 7.5, 18.5 * level, 6}, ink, 1);
  const std::string percent = std::to_string(static_cast<int>(std::lround(level * 100))) + "%";
  // The percentage is right-aligned in a 60-point box ending 4 points left of the battery. A level
  // of 0.456 rounds to "46%".
  paint.text(percent, CGRect{body.origin.x - 4 - 60, 0, 60, 20}, TextStyle::line(12, ink, 2));
}

}  // namespace ui::looks
