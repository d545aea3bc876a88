// How pictures of the screen draw what is not a plain background, image or
// text: UIKit's own controls, stand-in images without pixels, and the status
// bar. Used by screen_renderer.cpp.
#pragma once

#include <string>

#include "platform/uikit/screen_painter.h"
#include "platform/uikit/screen_renderer.h"
#include "platform/uikit/screen_tree.h"

namespace ui::looks {

inline const gfx::Color kTint = gfx::Color::rgb(0, 0.478, 1);  // the system's blue

// A switch, a progress bar, a text field's box, a progress panel's plate, an
// editing table's delete circle and reorder grip. Nothing for other views.
void drawControl(drawing::Painter& paint, const ViewNode& node);
// What a text field shows after its text while it has the keyboard.
void drawCaret(drawing::Painter& paint, const ViewNode& node, double textEnd);
// The picture of a keyboard key that has no title (delete, a tablet's hide key).
void drawKeyGlyph(drawing::Painter& paint, const ViewNode& key);
// The back button's arrow, at the left of the button.
void drawBackChevron(drawing::Painter& paint, CGRect button, const gfx::Color& color);

// A stand-in image: `caption` is the text shown beside it (an icon's name).
void drawStandIn(drawing::Painter& paint, const std::string& name, const std::string& caption,
                 CGRect rect);

// The status bar along the top of the interface (`width` points wide): dark
// content, or light for a dark screen under it.
void drawStatusBar(drawing::Painter& paint, const StatusBar& bar, double width, bool light);

}  // namespace ui::looks
