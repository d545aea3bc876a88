/*
 * Takes a point-in-time copy of an application's windows as ViewNode trees, and turns such trees
 * into lines of text and back. snapshotScreen lays out and displays each window, ordered by level,
 * then copies every view's description along with its frame and its visible part under its
 * ancestors' clips. encodeScreen writes a header line and then one line per view in depth-first
 * order, each with its depth and only its non-default fields. decodeScreen rebuilds the tree from
 * those depths, applying the same defaults that writeNode leaves out. viewAtPath and pathOf use
 * the same window order, so path[0] is an index into tree.windows.
 */
#include "platform/uikit/screen_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/foundation/process_info.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_application_events.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_view_display.h"
#include "platform/uikit/ui_window.h"

namespace ui {
namespace {

CGRect intersection(CGRect a, CGRect b) {
  const double left = std::max(a.origin.x, b.origin.x);
  const double top = std::max(a.origin.y, b.origin.y);
  const double right = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
  const double bottom = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
  // When the rects don't overlap, the result is an empty rect at the would-be corner. For example,
  // {0,0,10,10} and {20,0,5,5} give {20,0,0,0}.
  if (right <= left || bottom <= top) return CGRect{left, top, 0, 0};
  return CGRect{left, top, right - left, bottom - top};
}

ViewNode snapshotView(UIView* view, CGRect clip) {
  // Layout and display run before describe, so the node records the view as it now looks.
  view->layoutSubviews();
  displayIfNeeded(view);
  ViewNode node;
  view->describe(node);
  node.frame = view->screenFrame();
  node.visible = intersection(node.frame, clip);
  // A view that clips limits its children to its own visible part. Otherwise they get the same
  // clip it was given.
  const CGRect inner = view->clipsToBounds ? node.visible : clip;
  // This loop goes over a new vector of the subviews, so changes a child's layout makes to this
  // view's subviews can't disturb it.
  for (const objc::Ref<UIView>& child : std::vector<objc::Ref<UIView>>(view->subviews))
    node.children.push_back(snapshotView(child.get(), inner));
  return node;
}

// --- Lines: "DEPTH\tkey=value\t..." a view, values escaped; the first line
// is the screen's own ("screen\tkey=value...").

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end is kept as it is. An unknown escape keeps only its second
    // character, which is how "\\\\" becomes a single backslash.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

std::string number(double value) {
  char text[32];
  // 17 significant digits are enough for any double to read back as exactly the same value.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class LineWriter {
 public:
  explicit LineWriter(std::string start) : line_(std::move(start)) {}
  // Empty strings are not written, and readNode reads a missing key as empty, so the two mean the
  // same.
  void put(const char* key, const std::string& value) {
    if (!value.empty()) line_ += std::string("\t") + key + "=" + escaped(value);
  }
  void put(const char* key, double value) {
    line_ += std::string("\t") + key + "=" + number(value);
  }
  void flag(const char* key, bool set) {
    if (set) line_ += std::string("\t") + key;
  }
  void rect(const char* key, CGRect r) {
    put(key, number(r.origin.x) + "," + number(r.origin.y) + "," + number(r.size.width) + "," +
                 number(r.size.height));
  }
  void color(const char* key, const std::optional<gfx::Color>& c) {
    if (c)
      put(key, number(c->red()) + "," + number(c->green()) + "," + number(c->blue()) + "," +
                   number(c->alpha()));
  }
  // Moves the line out; the writer is not meant to be used again after this.
  std::string take() { return std::move(line_); }

 private:
  std::string line_;
};

// Writes in pre-order: a node's line comes before all its descendants, and each child is one depth
// deeper. decodeScreen relies on this.
void writeNode(const ViewNode& node, int depth, std::vector<std::string>& lines) {
  LineWriter w(std::to_string(depth));
  w.put("class", node.className);
  w.put("id", node.identifier);
  w.put("label", node.label);
  // Each default is left out here and put back by readNode: tag 0, imageScale 1, alpha 1, one
  // line, and so on.
  if (node.tag != 0) w.put("tag", static_cast<double>(node.tag));
  w.put("text", node.text);
  w.put("placeholder", node.placeholder);
  w.put("image", node.image);
  w.put("imagePath", node.imagePath);
  if (node.imageScale != 1) w.put("imageScale", node.imageScale);
  w.flag("imageCentred", node.imageCentred);
  w.rect("frame", node.frame);
  w.rect("visible", node.visible);
  if (node.alpha != 1) w.put("alpha", node.alpha);
  w.flag("hidden", node.hidden);
  w.flag("noTouch", !node.interactive);
  w.flag("disabled", !node.enabled);
  w.flag("selected", node.selected);
  // A switch's state is written as "1" or "0"; a view with no state has no key at all.
  if (node.on) w.put("on", *node.on ? "1" : "0");
  if (node.keyboardType) w.put("keyboard", static_cast<double>(*node.keyboardType));
  w.flag("secure", node.secure);
  w.flag("editing", node.editing);
  if (node.value) w.put("value", *node.value);
  if (node.contentSize)
    w.put("content", number(node.contentSize->width) + "," + number(node.contentSize->height));
  w.flag("noIndicators", !node.scrollIndicators);
  if (node.windowLevel) w.put("level", *node.windowLevel);
  w.color("background", node.background);
  w.color("textColor", node.textColor);
  if (node.fontSize != 0) w.put("font", node.fontSize);
  w.flag("bold", node.boldFont);
  if (node.textAlignment != 0) w.put("align", static_cast<double>(node.textAlignment));
  if (node.numberOfLines != 1) w.put("lines", static_cast<double>(node.numberOfLines));
  w.flag("shrink", node.shrinksToFit);
  w.color("shadow", node.shadowColor);
  if (node.shadowColor)
    w.put("shadowOffset", number(node.shadowOffset.width) + "," + number(node.shadowOffset.height));
  if (node.cornerRadius != 0) w.put("corner", node.cornerRadius);
  w.flag("clips", node.clipsToBounds);
  if (node.textRect) w.rect("textRect", *node.textRect);
  std::string drawn;  // one image a line: "x,y,w,h,scale,path"
  for (const DrawnImage& image : node.drawnImages) {
    const CGRect& r = image.rect;
    drawn += (drawn.empty() ? "" : "\n") + number(r.origin.x) + "," + number(r.origin.y) + "," +
             number(r.size.width) + "," + number(r.size.height) + "," + number(image.scale) + "," +
             image.path;
  }
  // The newlines between images are escaped by put, so the whole list stays in one field of a
  // single line.
  w.put("drawnImages", drawn);
  lines.push_back(w.take());
  for (const ViewNode& child : node.children) writeNode(child, depth + 1, lines);
}

using Fields = std::map<std::string, std::string>;

Fields readFields(const std::string& line, std::string& first) {
  Fields fields;
  std::size_t start = 0;
  bool isFirst = true;
  // Using <= reads one last part even when the line ends in a tab. In that case the part is empty,
  // and an empty part is stored under the key "".
  while (start <= line.size()) {
    std::size_t end = line.find('\t', start);
    if (end == std::string::npos) end = line.size();
    const std::string part = line.substr(start, end - start);
    if (isFirst) {
      first = part;
      isFirst = false;
    } else {
      const std::size_t eq = part.find('=');
      // A part with no '=' is a flag and is stored with an empty value.
      fields[part.substr(0, eq)] = eq == std::string::npos ? "" : unescaped(part.substr(eq + 1));
    }
    start = end + 1;
  }
  return fields;
}

std::vector<double> numbers(const std::string& text) {
  std::vector<double> values;
  const char* at = text.c_str();
  while (*at) {
    char* end = nullptr;
    values.push_back(std::strtod(at, &end));
    // If any part fails to parse, the whole result is empty. So "1,x" gives no numbers, not one.
    if (end == at) return {};
    at = *end == ',' ? end + 1 : end;
  }
  return values;
}

CGRect rectField(const Fields& fields, const char* key) {
  auto it = fields.find(key);
  std::vector<double> v = it == fields.end() ? std::vector<double>{} : numbers(it->second);
  // A missing field, or one without exactly four numbers, gives an all-zero rect.
  return v.size() == 4 ? CGRect{v[0], v[1], v[2], v[3]} : CGRect{};
}

std::optional<gfx::Color> colorField(const Fields& fields, const char* key) {
  auto it = fields.find(key);
  if (it == fields.end()) return std::nullopt;
  std::vector<double> v = numbers(it->second);
  if (v.size() != 4) return std::nullopt;
  return gfx::Color::rgb(v[0], v[1], v[2], v[3]);
}

std::optional<double> numberField(const Fields& fields, const char* key) {
  auto it = fields.find(key);
  if (it == fields.end()) return std::nullopt;
  std::vector<double> v = numbers(it->second);
  return v.size() == 1 ? std::optional<double>(v[0]) : std::nullopt;
}

// "x,y,w,h,scale,path" a line; a malformed line is left out.
std::vector<DrawnImage> drawnImagesField(const std::string& text) {
  std::vector<DrawnImage> images;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    // The path is everything after the fifth comma. So in "0,0,10,10,2,a,b.png" the path is
    // "a,b.png".
    std::size_t comma = std::string::npos;  // the fifth: the path may hold commas
    for (int i = 0; i < 5; ++i) {
      comma = line.find(',', i == 0 ? 0 : comma + 1);
      if (comma == std::string::npos) break;
    }
    if (comma == std::string::npos) continue;
    const std::vector<double> v = numbers(line.substr(0, comma));
    // A line also needs a scale above zero to be kept.
    if (v.size() != 5 || !(v[4] > 0)) continue;
    images.push_back({line.substr(comma + 1), v[4], CGRect{v[0], v[1], v[2], v[3]}});
  }
  return images;
}

ViewNode readNode(const Fields& f) {
  auto text = [&](const char* key) {
    auto it = f.find(key);
    return it == f.end() ? std::string() : it->second;
  };
  auto has = [&](const char* key) { return f.count(key) != 0; };
  ViewNode node;
  node.className = text("class");
  node.identifier = text("id");
  node.label = text("label");
  node.tag = static_cast<long>(numberField(f, "tag").value_or(0));
  node.text = text("text");
  node.placeholder = text("placeholder");
  node.image = text("image");
  node.imagePath = text("imagePath");
  // A scale of zero or below leaves the node's default.
  if (std::optional<double> scale = numberField(f, "imageScale"); scale && *scale > 0)
    node.imageScale = *scale;
  node.imageCentred = has("imageCentred");
  node.frame = rectField(f, "frame");
  node.visible = rectField(f, "visible");
  node.alpha = numberField(f, "alpha").value_or(1);
  node.hidden = has("hidden");
  node.interactive = !has("noTouch");
  node.enabled = !has("disabled");
  node.selected = has("selected");
  // on is set only when the key was written, so views that aren't switches keep no value.
  if (has("on")) node.on = text("on") == "1";
  if (auto type = numberField(f, "keyboard")) node.keyboardType = static_cast<long>(*type);
  node.secure = has("secure");
  node.editing = has("editing");
  node.value = numberField(f, "value");
  // A content size needs exactly two numbers; otherwise the node has none.
  if (std::vector<double> size = numbers(text("content")); size.size() == 2)
    node.contentSize = CGSize{size[0], size[1]};
  node.scrollIndicators = !has("noIndicators");
  node.windowLevel = numberField(f, "level");
  node.background = colorField(f, "background");
  node.textColor = colorField(f, "textColor");
  node.fontSize = numberField(f, "font").value_or(0);
  node.boldFont = has("bold");
  node.textAlignment = static_cast<long>(numberField(f, "align").value_or(0));
  node.numberOfLines = static_cast<long>(numberField(f, "lines").value_or(1));
  node.shrinksToFit = has("shrink");
  node.shadowColor = colorField(f, "shadow");
  if (std::vector<double> offset = numbers(text("shadowOffset")); offset.size() == 2)
    node.shadowOffset = CGSize{offset[0], offset[1]};
  node.cornerRadius = numberField(f, "corner").value_or(0);
  node.clipsToBounds = has("clips");
  if (has("textRect")) node.textRect = rectField(f, "textRect");
  node.drawnImages = drawnImagesField(text("drawnImages"));
  return node;
}

}  // namespace

// An alpha under 0.01 counts as hidden, just like the hidden flag. The renderer uses this check
// too.
bool isShown(const ViewNode& node) { return !node.hidden && node.alpha >= 0.01; }

// Types 1 and 4 have their own names; every other value, including unknown ones, reads as
// "default".
const char* keyboardTypeName(long type) {
  switch (type) {
    case 1:
      return "ascii";
    case 4:
      return "number-pad";
    default:
      return "default";
  }
}

ScreenTree snapshotScreen() {
  // Pending views are displayed before reading anything, so the tree doesn't show views that
  // haven't been drawn yet.
  displayPendingViews();
  ScreenTree tree;
  tree.bundleIdentifier = ns::ProcessInfo::mainBundleIdentifier();
  tree.inBackground = application::isInBackground();
  tree.orientation = orientation::name(orientation::device());
  // The main screen's bounds are the clip for each window, so anything off screen has an empty
  // visible rect.
  const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  tree.screenSize = screen.size;
  for (UIWindow* window : orderedWindows()) {
    ViewNode node = snapshotView(window, screen);
    // The level is set on the node after the snapshot, so a value from describe is replaced.
    node.windowLevel = window->windowLevel;
    tree.windows.push_back(std::move(node));
  }
  return tree;
}

std::vector<UIWindow*> orderedWindows() {
  std::vector<UIWindow*> windows = UIApplication::shared()->liveWindows();
  // A stable sort keeps liveWindows' order among windows on the same level. For example, levels 0,
  // 1000, 0 come out as the two level-0 windows in their first order, then the 1000 one.
  std::stable_sort(windows.begin(), windows.end(),
                   [](UIWindow* a, UIWindow* b) { return a->windowLevel < b->windowLevel; });
  return windows;
}

// path[0] picks a window in level order; each later entry picks a subview. An empty path or any
// index out of range gives nullptr.
UIView* viewAtPath(const std::vector<std::size_t>& path) {
  std::vector<UIWindow*> windows = orderedWindows();
  if (path.empty() || path[0] >= windows.size()) return nullptr;
  UIView* view = windows[path[0]];
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i] >= view->subviews.size()) return nullptr;
    view = view->subviews[path[i]].get();
  }
  return view;
}

std::vector<std::size_t> pathOf(const UIView* view) {
  std::vector<std::size_t> path;
  // The path is built from the leaf up, with each index put at the front. The loop ends at the
  // view that has no superview.
  for (; view && view->superview.get(); view = view->superview.get()) {
    const auto& siblings = view->superview.get()->subviews;
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == view) path.insert(path.begin(), i);
  }
  std::vector<UIWindow*> windows = orderedWindows();
  auto at = std::find(windows.begin(), windows.end(), view);
  // The top view must be one of the ordered windows. A null view, or a tree not in a window, gives
  // an empty path.
  if (!view || at == windows.end()) return {};
  path.insert(path.begin(), static_cast<std::size_t>(at - windows.begin()));
  return path;
}

std::vector<std::string> encodeScreen(const ScreenTree& tree) {
  LineWriter head("screen");
  head.put("bundle", tree.bundleIdentifier);
  head.flag("background", tree.inBackground);
  head.put("orientation", tree.orientation);
  head.put("size", number(tree.screenSize.width) + "," + number(tree.screenSize.height));
  std::vector<std::string> lines{head.take()};
  // Windows are written at depth 0, back to front, so their order comes back on decoding.
  for (const ViewNode& window : tree.windows) writeNode(window, 0, lines);
  return lines;
}

std::optional<ScreenTree> decodeScreen(const std::vector<std::string>& lines) {
  // Input that has no lines, or doesn't start with the screen header, gives no tree at all.
  if (lines.empty()) return std::nullopt;
  std::string first;
  Fields head = readFields(lines[0], first);
  if (first != "screen") return std::nullopt;
  ScreenTree tree;
  // Missing header keys read as empty, and a size without exactly two numbers leaves the default.
  tree.bundleIdentifier = head["bundle"];
  tree.inBackground = head.count("background") != 0;
  tree.orientation = head["orientation"];
  if (std::vector<double> size = numbers(head["size"]); size.size() == 2)
    tree.screenSize = CGSize{size[0], size[1]};
  // Only ancestors of the next line's node stay here. Their vectors are never appended to while
  // they are held, so these pointers remain valid even when a children vector grows.
  std::vector<ViewNode*> open;  // the last node read at each depth
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string depthText;
    Fields fields = readFields(lines[i], depthText);
    char* end = nullptr;
    const long depth = std::strtol(depthText.c_str(), &end, 10);
    // A line may be at most one level deeper than the line before it. A deeper line, a negative
    // depth, or text that isn't a number makes the whole decode fail.
    if (depthText.empty() || *end != '\0' || depth < 0 || depth > static_cast<long>(open.size()))
      return std::nullopt;
    // Cutting back to the depth leaves exactly the parent chain. At depth 0 nothing is left, and
    // the node becomes a new window.
    open.resize(static_cast<std::size_t>(depth));
    std::vector<ViewNode>& siblings = depth == 0 ? tree.windows : open.back()->children;
    siblings.push_back(readNode(fields));
    open.push_back(&siblings.back());
  }
  return tree;
}

}  // namespace ui
