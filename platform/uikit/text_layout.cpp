/*
 * Lays out text with a fixed width per character. textWidth multiplies the UTF-16 length by the
 * point size and a ratio. wrapLines splits the text at line breaks and fills each paragraph
 * greedily, word by word, with a measure the caller can replace. textSize wraps the text, caps the
 * line count and rounds the result up to whole points. truncatedAtTail drops UTF-8 characters from
 * the end until the rest plus an ellipsis fits.
 */
#include "platform/uikit/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/value.h"
#include "platform/uikit/ui_font.h"

namespace ui {
namespace {

// Every UTF-16 unit is this share of the point size wide: at 15 points, 0.6 x 15 = 9.
constexpr double kCharacterWidthRatio = 0.6;

// The UTF-8 characters of `text`, one string each.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> result;
  for (unsigned char c : text) {
    // A continuation byte (10xxxxxx) joins the character before it; one at the very start becomes
    // a character of its own.
    if ((c & 0xC0) == 0x80 && !result.empty())
      result.back() += static_cast<char>(c);
    else
      result.emplace_back(1, static_cast<char>(c));
  }
  return result;
}

std::vector<std::string> split(const std::string& text, char separator) {
  // Starting with one empty part means empty text gives one empty string, and "a  b" split at
  // spaces gives "a", "", "b".
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// Greedy filling of one paragraph's lines.
void wrapParagraph(const TextMeasure& measure, const std::string& paragraph, double width,
                   std::vector<std::string>& lines) {
  std::string line;
  bool lineStarted = false;
  auto fits = [&](const std::string& text) { return measure(text) <= width; };
  for (const std::string& word : split(paragraph, ' ')) {
    std::string joined = lineStarted ? line + " " + word : word;
    // The first word of a line is always taken, even when too wide; the loop below breaks it up.
    if (!lineStarted || fits(joined)) {
      line = std::move(joined);
      lineStarted = true;
    } else {
      lines.push_back(line);
      line = word;
    }
    // A word wider than a whole line is broken between characters.
    while (!fits(line)) {
      std::string head;
      for (const std::string& c : characters(line)) {
        // At least one character goes on each line even when it alone is too wide, so `line`
        // always shrinks and the loop ends.
        if (!head.empty() && !fits(head + c)) break;
        head += c;
      }
      lines.push_back(head);
      line.erase(0, head.size());
    }
  }
  // The last line is always pushed, so an empty paragraph adds one empty line.
  lines.push_back(line);
}

}  // namespace

double textWidth(const UIFont& font, const std::string& text) {
  return static_cast<double>(ns::utf16Length(text)) * font.pointSize * kCharacterWidthRatio;
}

std::vector<std::string> wrapLines(const UIFont& font, const std::string& text, double width) {
  return wrapLines(text, width, [&font](const std::string& line) { return textWidth(font, line); });
}

std::vector<std::string> wrapLines(const std::string& text, double width,
                                   const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    // With no width, each paragraph stays one line.
    if (width <= 0)
      lines.push_back(paragraph);
    else
      wrapParagraph(measure, paragraph, width, lines);
  }
  return lines;
}

CGSize textSize(const UIFont& font, const std::string& text, double width, long maxLines) {
  if (text.empty()) return {};
  std::vector<std::string> lines = wrapLines(font, text, width);
  // Three wrapped lines with maxLines 2 keep only the first two.
  if (maxLines > 0 && static_cast<long>(lines.size()) > maxLines) lines.resize(maxLines);
  double widest = 0;
  for (const auto& line : lines) widest = std::max(widest, textWidth(font, line));
  if (width > 0) widest = std::min(widest, width);
  // Whole points up, without letting a rounding error in the last bit add one.
  auto wholeUp = [](double points) { return std::ceil(points - 1e-9); };
  return {wholeUp(widest), wholeUp(font.lineHeight() * static_cast<double>(lines.size()))};
}

std::string truncatedAtTail(const UIFont& font, const std::string& text, double width) {
  static const std::string kEllipsis = "\xE2\x80\xA6";
  if (textWidth(font, text) <= width) return text;
  std::string head = text;
  while (!head.empty()) {
    // Drop the last UTF-8 character, continuation bytes first.
    do head.pop_back();
    while (!head.empty() && (static_cast<unsigned char>(head.back()) & 0xC0) == 0x80);
    // A lead byte (11xxxxxx) left at the end is dropped too, so no partial sequence is measured.
    if (!head.empty() && (static_cast<unsigned char>(head.back()) & 0xC0) == 0xC0) head.pop_back();
    if (textWidth(font, head + kEllipsis) <= width) return head + kEllipsis;
  }
  // When no start of the text fits with the ellipsis, the result is the ellipsis alone if it fits,
  // otherwise empty.
  return textWidth(font, kEllipsis) <= width ? kEllipsis : std::string();
}

}  // namespace ui
