// View geometry beyond the frame, and the display of views that draw
// themselves. Every view answers bounds, center, setCenter:, setNeedsDisplay
// and drawRect: (a category on UIView; the default drawRect: draws nothing).
//
// A view shows what its drawRect: drew the last time it was displayed. It is
// displayed when it is first shown and after setNeedsDisplay; changing its
// state without setNeedsDisplay leaves the old picture on screen.
//
//   objc::send(badge, sel_setNeedsDisplay);
//   ui::displayPendingViews();                    // the end of a run-loop pass
//   const ui::Drawing* shown = ui::shownDrawing(badge);
#pragma once

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/forward.h"
#include "platform/uikit/ui_graphics_context.h"

namespace ui {

// Redraws every living view marked with setNeedsDisplay.
void displayPendingViews();
// Draws `view` when it is marked or has never been drawn (it is being shown).
void displayIfNeeded(UIView* view);
bool needsDisplay(const UIView* view);
// The view's last drawing, or null when it has never been drawn.
const Drawing* shownDrawing(const UIView* view);

}  // namespace ui
