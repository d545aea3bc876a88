// Drawing inside drawRect:. The stand-in's graphics context records what is
// drawn (filled shapes and text, with the colour and font in use) instead of
// painting pixels; the display pass keeps the recording as what the view
// shows (ui_view_display.h).
//
//   ui::Drawing drawn = ui::recordDrawing([&] {
//     ui::GraphicsContext* context = ui::currentContext();   // UIGraphicsGetCurrentContext
//     context->setFillColor(gfx::Color::white(0, 0.3));
//     context->fillRoundedRect(CGRect{0, 0, 35, 24}, 6);
//     ui::drawInRect("12", CGRect{0, 1, 35, 22}, font, NSLineBreakByWordWrapping,
//                    NSTextAlignmentCenter);
//   });
//   drawn[1].text;   // "12", in the fill colour of the time
//
// Text metrics follow UIFont: a line is ceil(lineHeight) high and each UTF-16
// unit 0.6 of the point size wide (rounded up), as sizeWithFont: measures.
// Images are recorded with their pictures, scaled into the rectangle drawn:
//
//   objc::send(icon, sel_drawInRect, CGRect{5, 7, 30, 30});
//   objc::send(lockMark, sel_drawAtPoint, CGPoint{312, 5});   // at its own size
//   ui::drawAtPointForWidth("Calendar", CGPoint{44, 11}, 40, font, NSLineBreakByTruncatingTail);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/geometry.h"

class UIFont;

namespace ui {

struct DrawOp {
  enum class Kind { FillRect, FillRoundedRect, Text, Image };
  Kind kind = Kind::FillRect;
  CGRect rect;
  double cornerRadius = 0;
  gfx::Color color = gfx::Color::white(0, 1);  // the fill colour when drawn
  std::string text;
  double fontSize = 0;
  bool boldFont = false;
  long lineBreakMode = 0;
  long alignment = 0;
  std::string imageName;              // an image's name (its file, for one read from a file)
  std::optional<gfx::Image> picture;  // an image's pixels, when it has them
};
using Drawing = std::vector<DrawOp>;

class GraphicsContext {
 public:
  // Shapes and text are filled with this colour; opaque black at first.
  void setFillColor(const gfx::Color& color) { fill_ = color; }
  const gfx::Color& fillColor() const { return fill_; }

  void fillRect(CGRect rect);
  void fillRoundedRect(CGRect rect, double cornerRadius);
  void record(DrawOp op) { ops_.push_back(std::move(op)); }

  const Drawing& operations() const { return ops_; }
  Drawing takeOperations() { return std::move(ops_); }

 private:
  gfx::Color fill_ = gfx::Color::white(0, 1);
  Drawing ops_;
};

// The context drawing goes to (UIGraphicsGetCurrentContext), or null outside
// a drawing.
GraphicsContext* currentContext();

// Runs `draw` with a fresh current context and returns what it drew. Nests.
Drawing recordDrawing(const std::function<void()>& draw);

// NSString's drawing additions.
CGSize sizeWithFont(const std::string& text, const UIFont* font);
// Draws into the current context (nothing outside a drawing); returns the size
// the text takes, as measured by sizeWithFont.
CGSize drawInRect(const std::string& text, CGRect rect, const UIFont* font, long lineBreakMode,
                  long alignment);
// One line at `point`, cut to `width` as the line break mode says (the tail
// truncated: what fits and an ellipsis); returns the size drawn.
CGSize drawAtPointForWidth(const std::string& text, CGPoint point, double width, const UIFont* font,
                           long lineBreakMode);

}  // namespace ui
