/*
 * Builds the screen printout. printView walks a view tree depth first, skipping every subtree for
 * which showsSomething is false, and adds one indented line per view from describeView.
 * describeView adds only the facts that are set and differ from the default, in a fixed order,
 * with numbers rounded to three decimals and colours as hex.
 */
#include "platform/uikit/screen_printout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {
namespace {

std::string number(double value) {
  char text[32];
  // Rounds to thousandths and then prints with %g, so 8.875 stays as is, 40.0 prints as "40", and
  // values of seven or more integer digits switch to exponent form.
  std::snprintf(text, sizeof text, "%g", std::round(value * 1000) / 1000);
  return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string hexColor(const gfx::Color& color) {
  auto byte = [](double component) {
    // Each component is clamped to 0..1 and then scaled to a byte.
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
  };
  char text[16];
  // Alpha is appended only when below 1: 0.4 becomes 0x66, so black at 0.4 prints as #00000066.
  if (color.alpha() >= 1)
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.red()), byte(color.green()),
                  byte(color.blue()));
  else
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.red()), byte(color.green()),
                  byte(color.blue()), byte(color.alpha()));
  return text;
}

// Something of its own to show or to name it by: an empty label, a bare
// container do not.
bool hasContent(const ViewNode& node) {
  return !node.text.empty() || !node.placeholder.empty() || !node.image.empty() ||
         node.background || !node.identifier.empty() || !node.label.empty() || node.tag != 0 ||
         node.on || node.keyboardType || node.value || node.contentSize || node.windowLevel;
}

bool showsSomething(const ViewNode& node) {
  if (!isShown(node)) return false;
  // A view counts if it has visible area and content of its own, or if any descendant counts. A
  // bare container is therefore printed only when something inside it is.
  if (node.visible.size.width > 0 && node.visible.size.height > 0 && hasContent(node)) return true;
  for (const ViewNode& child : node.children)
    if (showsSomething(child)) return true;
  return false;
}

}  // namespace

std::string describeView(const ViewNode& node) {
  std::string line = node.className;
  auto add = [&](const std::string& part) { line += " " + part; };
  if (!node.text.empty()) add(quoted(node.text));
  if (!node.identifier.empty()) add("id " + quoted(node.identifier));
  if (!node.label.empty()) add("label " + quoted(node.label));
  if (node.tag != 0) add("tag " + std::to_string(node.tag));
  if (!node.image.empty()) add("image " + quoted(node.image));
  if (!node.image.empty() && node.imageCentred) add("centred");
  // A placeholder is written only while the field has no text.
  if (!node.placeholder.empty() && node.text.empty())
    add("placeholder " + quoted(node.placeholder));
  if (node.windowLevel && *node.windowLevel != 0) add("level " + number(*node.windowLevel));
  if (node.alpha != 1) add("alpha " + number(node.alpha));
  if (!node.enabled) add("disabled");
  if (node.selected) add("selected");
  // An unset `on` writes nothing; a set one writes "on" or "off".
  if (node.on) add(*node.on ? "on" : "off");
  if (node.secure) add("secure");
  if (node.keyboardType) add(std::string("keyboard ") + keyboardTypeName(*node.keyboardType));
  if (node.editing) add("editing");
  if (node.value) add("value " + number(*node.value));
  if (node.contentSize)
    add("content " + number(node.contentSize->width) + "x" + number(node.contentSize->height));
  if (!node.scrollIndicators) add("no indicators");
  const CGRect& f = node.frame;
  add("(" + number(f.origin.x) + "," + number(f.origin.y) + " " + number(f.size.width) + "x" +
      number(f.size.height) + ")");
  if (node.textColor) add("color " + hexColor(*node.textColor));
  if (node.background) add("background " + hexColor(*node.background));
  if (node.shadowColor)
    add("shadow " + hexColor(*node.shadowColor) + " (" + number(node.shadowOffset.width) + "," +
        number(node.shadowOffset.height) + ")");
  return line;
}

void printView(const ViewNode& node, int indent, std::vector<std::string>& lines) {
  if (!showsSomething(node)) return;
  lines.push_back(std::string(indent, ' ') + describeView(node));
  // Children are indented two spaces more than their parent.
  for (const ViewNode& child : node.children) printView(child, indent + 2, lines);
}

}  // namespace ui
