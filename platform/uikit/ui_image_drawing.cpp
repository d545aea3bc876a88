// drawInRect: and drawAtPoint: (a category on UIImage): the image is recorded
// into the current graphics context, scaled into the rectangle or at its own
// size in points. Outside a drawing nothing happens.
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_graphics_context.h"
#include "platform/uikit/ui_image.h"

namespace {

void Image_drawInRect(objc::id self, objc::SEL, CGRect rect) {
  ui::GraphicsContext* context = ui::currentContext();
  if (!context) return;
  const auto* image = static_cast<UIImage*>(self);
  ui::DrawOp op;
  op.kind = ui::DrawOp::Kind::Image;
  op.rect = rect;
  op.imageName = image->name;
  op.picture = image->picture;
  context->record(std::move(op));
}

void Image_drawAtPoint(objc::id self, objc::SEL, CGPoint point) {
  const auto* image = static_cast<UIImage*>(self);
  const gfx::Size size = image->picture ? image->picture->size() : gfx::Size{};
  objc::send(self, sel_drawInRect, CGRect{point.x, point.y, size.width, size.height});
}

[[maybe_unused]] const bool kImageDrawingAdded = [] {
  UIImage::cls()->addMethod(sel_drawInRect, &Image_drawInRect);
  UIImage::cls()->addMethod(sel_drawAtPoint, &Image_drawAtPoint);
  return true;
}();

}  // namespace
