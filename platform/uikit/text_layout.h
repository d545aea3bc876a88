// How the stand-in lays out text: every character (UTF-16 unit) is 0.6 of
// the font's point size wide, a line is the font's line height, and lines
// break between words (a word wider than the line breaks between characters).
// Labels and buttons measure their text with it.
//
//   auto font = UIFont::systemFont(15, false);
//   ui::textWidth(*font, "Hello");                    // 5 x 9 = 45
//   ui::wrapLines(*font, "Please enter it", 60);      // {"Please", "enter", "it"}
//   ui::textSize(*font, "Please enter it", 60, 0);    // {54, 3 x line height}
//   ui::truncatedAtTail(*font, "Calendar", 45);       // "Cale…"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/geometry.h"

class UIFont;

namespace ui {

double textWidth(const UIFont& font, const std::string& text);
// The lines of `text` within `width` points (no limit when width <= 0).
// Line breaks in the text always break.
std::vector<std::string> wrapLines(const UIFont& font, const std::string& text, double width);
// The same with lines measured another way (in a real font, for pictures).
using TextMeasure = std::function<double(const std::string& line)>;
std::vector<std::string> wrapLines(const std::string& text, double width,
                                   const TextMeasure& measure);
// The size of the wrapped text, whole points, with at most `maxLines` lines
// (0: no limit). Empty text is 0 x 0.
CGSize textSize(const UIFont& font, const std::string& text, double width, long maxLines);
// One line of `text` within `width`: the text itself when it fits, else as
// much of its start as fits before an ellipsis.
std::string truncatedAtTail(const UIFont& font, const std::string& text, double width);

}  // namespace ui
