// Colours as drawing code takes them (UIColor): components from 0 to 1, not
// premultiplied, either a grey level with alpha or red, green, blue with alpha.
//
//   gfx::Color veil = gfx::Color::white(0.97, 0.82);
//   veil.componentCount();                       // 2: a grey level and alpha
//   gfx::Color blue = gfx::Color::rgb(0.169, 0.361, 0.825, 0.3);
//   blue.withAlpha(0.6).alpha();                 // 0.6, still red, green, blue
#pragma once

namespace gfx {

class Color {
 public:
  static Color white(double level, double alpha = 1.0) {
    return Color(level, level, level, alpha, true);
  }
  static Color rgb(double red, double green, double blue, double alpha = 1.0) {
    return Color(red, green, blue, alpha, false);
  }

  // 2 for a grey colour (level, alpha), 4 for an RGB one.
  int componentCount() const { return grey_ ? 2 : 4; }
  double red() const { return red_; }
  double green() const { return green_; }
  double blue() const { return blue_; }
  double alpha() const { return alpha_; }
  // The grey level of a grey colour (its red for an RGB one).
  double whiteLevel() const { return red_; }

  // The same colour in the same space with another alpha.
  Color withAlpha(double alpha) const { return Color(red_, green_, blue_, alpha, grey_); }

  bool operator==(const Color&) const = default;

 private:
  Color(double r, double g, double b, double a, bool grey)
      : red_(r), green_(g), blue_(b), alpha_(a), grey_(grey) {}

  double red_;
  double green_;
  double blue_;
  double alpha_;
  bool grey_;
};

}  // namespace gfx
