/*
 * Finds views in window trees for targets written as text, label, identifier, placeholder, "tag:N"
 * or "X,Y", with an optional " @N" to pick a match. Windows are ordered back to front, and every
 * search walks them from the last (front) index down to a starting index. firstReachableWindow or
 * firstSeenWindow provide that start. Matches carry the index path from their window's root, which
 * touchReaches compares with the path of a hit-tested view.
 */
#include "platform/uikit/screen_query.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ui {
namespace {

bool coversScreen(const ViewNode& window, CGSize screen) {
  const CGRect& f = window.frame;
  // The frame must contain the whole screen rectangle from (0,0).
  return f.origin.x <= 0 && f.origin.y <= 0 && f.origin.x + f.size.width >= screen.width &&
         f.origin.y + f.size.height >= screen.height;
}

bool hasArea(const CGRect& r) { return r.size.width > 0 && r.size.height > 0; }

bool matches(const ViewNode& node, const Target& target) {
  switch (target.kind) {
    case Target::Kind::Tag:
      return node.tag == target.tag;
    case Target::Kind::Name:
      // A placeholder matches only while the field has no text.
      return node.text == target.name || node.label == target.name ||
             node.identifier == target.name ||
             (node.text.empty() && !node.placeholder.empty() && node.placeholder == target.name);
    case Target::Kind::Point:
      // Point targets never match a view here.
      return false;
  }
  return false;
}

void collect(const ViewNode& node, std::size_t window, std::vector<std::size_t>& path,
             const Target& target, bool touchable, std::vector<FoundView>& found) {
  if (!isShown(node)) return;
  // Only matches with visible area count, and with `touchable` only interactive ones. A view that
  // is not shown excludes its whole subtree.
  if (hasArea(node.visible) && matches(node, target) && (!touchable || node.interactive))
    found.push_back({&node, window, path});
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    // `path` is pushed and popped around each child, so it holds the current view's index path.
    path.push_back(i);
    collect(node.children[i], window, path, target, touchable, found);
    path.pop_back();
  }
}

bool scrolledAway(const ViewNode& node, std::size_t window, std::vector<std::size_t>& path,
                  const Target& target, bool touchable, const FoundView* scroll,
                  std::optional<ScrolledAway>& found) {
  if (!isShown(node)) return false;
  // A match counts only when it has no visible area and lies inside a scroll view (`scroll` set).
  // The first one found in depth-first order ends the search.
  if (scroll && !hasArea(node.visible) && matches(node, target) &&
      (!touchable || node.interactive)) {
    found = ScrolledAway{{&node, window, path}, *scroll};
    return true;
  }
  const FoundView here{&node, window, path};
  // The nearest enclosing view with a content size and visible area becomes the scroll view
  // reported for matches below it.
  if (node.contentSize && hasArea(node.visible)) scroll = &here;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    path.push_back(i);
    const bool done =
        scrolledAway(node.children[i], window, path, target, touchable, scroll, found);
    path.pop_back();
    if (done) return true;
  }
  return false;
}

bool parseCount(const std::string& text, long& out) {
  // At most 9 characters keeps the value within a 32-bit long, so strtol cannot overflow. The
  // first-character check rejects the leading whitespace or '+' that strtol would accept, and "-"
  // alone fails because nothing is consumed.
  if (text.empty() || text.size() > 9) return false;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
}

bool parsePoint(const std::string& text, CGPoint& out) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const std::string x = text.substr(0, comma), y = text.substr(comma + 1);
  char* endX = nullptr;
  char* endY = nullptr;
  out.x = std::strtod(x.c_str(), &endX);
  out.y = std::strtod(y.c_str(), &endY);
  // Both halves must be non-empty, fully consumed by strtod and end in a digit. "120,40.5" parses,
  // but "inf,0", "1.,2" and "Hello, world" do not, and the last becomes a name target.
  return !x.empty() && !y.empty() && *endX == '\0' && *endY == '\0' &&
         std::isdigit(static_cast<unsigned char>(x.back())) &&
         std::isdigit(static_cast<unsigned char>(y.back()));
}

}  // namespace

std::string Target::description() const {
  std::string text;
  switch (kind) {
    case Kind::Name:
      text = "\"" + name + "\"";
      break;
    case Kind::Tag:
      text = "tag:" + std::to_string(tag);
      break;
    case Kind::Point:
      // A point is printed with its coordinates cut to integers and never gets an " @N" suffix.
      return std::to_string(static_cast<long>(point.x)) + "," +
             std::to_string(static_cast<long>(point.y));
  }
  return nth == 1 ? text : text + " @" + std::to_string(nth);
}

std::optional<Target> parseTarget(const std::string& raw, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Target> {
    if (error) *error = why;
    return std::nullopt;
  };
  Target target;
  std::string text = raw;
  // The last " @" splits off the match number: "OK @2" becomes the name "OK" with nth 2. A count
  // that fails parsing or is below 1 is an error quoting the "@..." part.
  if (const std::size_t at = text.rfind(" @"); at != std::string::npos) {
    long nth = 0;
    if (!parseCount(text.substr(at + 2), nth) || nth < 1)
      return fail("'" + text.substr(at + 1) + "' does not pick a match (@1 is the first)");
    target.nth = static_cast<std::size_t>(nth);
    text.erase(at);
  }
  if (text.empty()) return fail("a target names a view: its text, label, identifier, tag:N or X,Y");
  if (text.rfind("tag:", 0) == 0) {
    if (!parseCount(text.substr(4), target.tag)) return fail("'" + text + "' is not tag:NUMBER");
    target.kind = Target::Kind::Tag;
  } else if (parsePoint(text, target.point)) {
    target.kind = Target::Kind::Point;
  } else {
    target.name = text;
  }
  return target;
}

std::size_t firstReachableWindow(const std::vector<const ViewNode*>& windows, CGSize screen) {
  // Walks from the front; the first shown, interactive window covering the screen is returned. If
  // none qualifies, the result is 0, the backmost window.
  for (std::size_t i = windows.size(); i-- > 0;) {
    const ViewNode& w = *windows[i];
    if (isShown(w) && w.interactive && coversScreen(w, screen)) return i;
  }
  return 0;
}

std::size_t firstSeenWindow(const std::vector<const ViewNode*>& windows, CGSize screen) {
  for (std::size_t i = windows.size(); i-- > 0;) {
    const ViewNode& w = *windows[i];
    // The window and its background must both be fully opaque, since only then is everything
    // behind it hidden.
    if (isShown(w) && w.alpha >= 1 && w.background && w.background->alpha() >= 1 &&
        coversScreen(w, screen))
      return i;
  }
  return 0;
}

std::vector<FoundView> findViews(const std::vector<const ViewNode*>& windows, std::size_t from,
                                 const Target& target, bool touchable) {
  std::vector<FoundView> all;
  // Windows from the front down to `from` inclusive, so matches in front windows come first.
  for (std::size_t i = windows.size(); i-- > from;) {
    std::vector<FoundView> inWindow;
    std::vector<std::size_t> path;
    collect(*windows[i], i, path, target, touchable, inWindow);
    // Within one window, matches are ordered top to bottom and then left to right by visible
    // origin; the stable sort keeps tree order for equal origins.
    std::stable_sort(inWindow.begin(), inWindow.end(), [](const FoundView& a, const FoundView& b) {
      const CGPoint& p = a.node->visible.origin;
      const CGPoint& q = b.node->visible.origin;
      return p.y != q.y ? p.y < q.y : p.x < q.x;
    });
    all.insert(all.end(), inWindow.begin(), inWindow.end());
  }
  return all;
}

std::optional<ScrolledAway> findScrolledAway(const std::vector<const ViewNode*>& windows,
                                             std::size_t from, const Target& target,
                                             bool touchable) {
  std::optional<ScrolledAway> found;
  for (std::size_t i = windows.size(); i-- > from;) {
    std::vector<std::size_t> path;
    // Stops at the first window, from the front, that holds a scrolled-away match.
    if (scrolledAway(*windows[i], i, path, target, touchable, nullptr, found)) break;
  }
  return found;
}

CGPoint centerOf(const ViewNode& node) {
  const CGRect& r = node.visible;
  return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

bool touchReaches(const std::vector<std::size_t>& hit, const std::vector<std::size_t>& target) {
  const std::size_t common = std::min(hit.size(), target.size());
  // The paths agree over their shared length when the hit is the target, one of its ancestors or
  // one of its descendants, and those all count.
  if (!std::equal(hit.begin(), hit.begin() + common, target.begin())) {
    // Beside it: the same parent, or inside a view beside it.
    return !target.empty() && hit.size() >= target.size() &&
           std::equal(target.begin(), target.end() - 1, hit.begin());
  }
  return true;
}

}  // namespace ui
