/*
 * Records drawing instead of painting it. recordDrawing pushes a fresh GraphicsContext onto a
 * process-wide stack, runs the caller's code, and returns the operations that code appended.
 * fillRect, fillRoundedRect and the text functions each append one DrawOp in the context's current
 * fill colour. Text is measured with a fixed per-unit width, so measuring and recording agree.
 * Text drawn while the stack is empty is still measured but not recorded.
 */
#include "platform/uikit/ui_graphics_context.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/value.h"
#include "platform/uikit/text_layout.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_font.h"

namespace ui {
namespace {

// Each UTF-16 unit is this fraction of the point size wide; for example, 5 units at 17 pt is
// 5*17*0.6 = 51.
constexpr double kCharacterWidthRatio = 0.6;

std::vector<GraphicsContext*>& contextStack() {
  // Heap-allocated and never deleted, so the stack stays usable even while other statics are being
  // destroyed.
  static std::vector<GraphicsContext*>* stack = new std::vector<GraphicsContext*>;
  return *stack;
}

}  // namespace

void GraphicsContext::fillRect(CGRect rect) {
  DrawOp op;
  op.kind = DrawOp::Kind::FillRect;
  op.rect = rect;
  op.color = fill_;
  ops_.push_back(std::move(op));
}

void GraphicsContext::fillRoundedRect(CGRect rect, double cornerRadius) {
  DrawOp op;
  op.kind = DrawOp::Kind::FillRoundedRect;
  op.rect = rect;
  op.cornerRadius = cornerRadius;
  op.color = fill_;
  ops_.push_back(std::move(op));
}

// The innermost recordDrawing's context is the current one.
GraphicsContext* currentContext() {
  auto& stack = contextStack();
  return stack.empty() ? nullptr : stack.back();
}

Drawing recordDrawing(const std::function<void()>& draw) {
  GraphicsContext context;
  // The context lives on this frame, so its address must leave the stack before returning. The Pop
  // guard pops in its destructor, so the stack is restored even if draw throws. Nested recordings
  // each see their own context, and the outer one resumes afterwards.
  contextStack().push_back(&context);
  struct Pop {
    ~Pop() { contextStack().pop_back(); }
  } pop;
  draw();
  return context.takeOperations();
}

CGSize sizeWithFont(const std::string& text, const UIFont* font) {
  // A null font measures as a zero size.
  if (!font) return {};
  const double units = static_cast<double>(ns::utf16Length(text));
  // Both sides are rounded up to whole points: "Hello" at 17 pt is ceil(5*17*0.6) = 51 wide. An 18
  // pt font with lineHeight 21.48 is 22 high.
  return {std::ceil(units * font->pointSize * kCharacterWidthRatio), std::ceil(font->lineHeight())};
}

CGSize drawInRect(const std::string& text, CGRect rect, const UIFont* font, long lineBreakMode,
                  long alignment) {
  CGSize size = sizeWithFont(text, font);
  GraphicsContext* context = currentContext();
  // The measured size is returned even outside a drawing, so callers can lay text out without
  // recording it.
  if (!context || !font) return size;
  DrawOp op;
  op.kind = DrawOp::Kind::Text;
  op.rect = rect;
  // Text takes the fill colour current at this moment, so setFillColor must come before the call.
  op.color = context->fillColor();
  op.text = text;
  op.fontSize = font->pointSize;
  op.boldFont = font->bold;
  op.lineBreakMode = lineBreakMode;
  op.alignment = alignment;
  context->record(std::move(op));
  return size;
}

CGSize drawAtPointForWidth(const std::string& text, CGPoint point, double width, const UIFont* font,
                           long lineBreakMode) {
  if (!font) return {};
  // Only tail truncation shortens the text here; other modes pass it whole and rely on the rect's
  // width.
  const std::string shown =
      lineBreakMode == NSLineBreakByTruncatingTail ? truncatedAtTail(*font, text, width) : text;
  // The reported width is that of the text shown, capped at `width`. The height is always one
  // rounded-up line.
  const CGSize size{std::min(sizeWithFont(shown, font).width, width),
                    std::ceil(font->lineHeight())};
  // Recorded left-aligned, in a rect `width` wide and one line high whose corner is `point`.
  drawInRect(shown, CGRect{point.x, point.y, width, size.height}, font, lineBreakMode,
             NSTextAlignmentLeft);
  return size;
}

}  // namespace ui
