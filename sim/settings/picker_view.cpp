/*
 * Reads the view tree of Settings' front page into text lines and performs a person's touches on
 * it. The grid is the front page view's first direct scroll view, its items are the scroll view's
 * direct subviews that hold a label, and an item's name is that label's text. describeGridPage,
 * tapGridItem and tapSheetButton find these views afresh at each call and keep no state between
 * calls. The action sheet is looked up separately, through UIActionSheet::visibleSheet.
 */
#include "sim/settings/picker_view.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/foundation/value.h"
#include "platform/preferences/user_actions.h"
#include "platform/uikit/ui_action_sheet.h"
#include "platform/uikit/ui_bar_button_item.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_progress_view.h"
#include "platform/uikit/ui_scroll_view.h"

namespace sim::settings {
namespace {

using ui::user::Outcome;

// The panel's mark images, by the file name they are read from.
struct Mark {
  const char* file;
  const char* name;
};
constexpr Mark kMarks[] = {{"VellgardPassword.png", "custom password"},
                           {"VellgardWarning.png", "warning"},
                           {"VellgardLock2.png", "lock"}};
// Matched as a prefix of the image's file name, unlike the marks, which must match exactly.
constexpr char kFolderTile[] = "FolderBackground.png";

std::string number(double value) { return ns::Value(value).description(); }

// A single-precision value as it was written (0.18, not 0.18000000715...).
std::string shortNumber(float value) {
  char text[32];
  // %g rounds to six significant digits, which hides the float's representation error; 1.0f prints
  // as 1, not 1.000000.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so "icon.png" comes back whole;
// "a/b.png" gives "b.png".
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

template <class View>
View* firstChild(UIView* parent) {
  if (!parent) return nullptr;
  for (const auto& sub : parent->subviews)
    if (auto* found = objc::cast<View>(sub.get())) return found;
  return nullptr;
}

UIView* frontPageView() {
  UIViewController* page = ps::user::frontPage();
  return page ? page->view.get() : nullptr;
}

UIScrollView* grid() { return firstChild<UIScrollView>(frontPageView()); }

// The grid's items: its views that carry a name label, in grid order.
std::vector<UIView*> items(UIScrollView* scroll) {
  std::vector<UIView*> found;
  for (const auto& sub : scroll->subviews)
    if (firstChild<UILabel>(sub.get())) found.push_back(sub.get());
  return found;
}

// Assumes a label child; every view that items() returns has one.
std::string nameOf(UIView* item) { return firstChild<UILabel>(item)->text; }

std::string imageFile(const UIImageView* view) {
  // An image view without an image gives an empty name, which matches no mark and no folder tile.
  return view->image ? fileName(view->image->name) : std::string();
}

std::string itemLine(UIView* item) {
  const CGRect& f = item->frame;
  std::string line = "  item " + quoted(nameOf(item)) + " (" + number(f.origin.x) + ", " +
                     number(f.origin.y) + ", " + number(f.size.width) + ", " +
                     number(f.size.height) + ") alpha " + number(item->alpha);
  std::string marks;
  bool folder = false;
  for (const auto& sub : item->subviews) {
    auto* image = objc::cast<UIImageView>(sub.get());
    // Hidden image views are skipped, so a mark the panel has hidden is not reported.
    if (!image || image->hidden) continue;
    const std::string file = imageFile(image);
    if (file.rfind(kFolderTile, 0) == 0) folder = true;
    for (const Mark& mark : kMarks)
      if (file == mark.file) marks += std::string(marks.empty() ? "" : ", ") + mark.name;
  }
  if (folder) line += " folder";
  if (!marks.empty()) line += " marks: " + marks;
  return line;
}

void describeLoading(UIView* pageView, std::vector<std::string>& lines) {
  for (const auto& sub : pageView->subviews) {
    auto* hud = objc::cast<UIProgressHUD>(sub.get());
    if (!hud) continue;
    const UILabel* stage = firstChild<UILabel>(hud);
    const UIProgressView* bar = firstChild<UIProgressView>(hud);
    // A HUD with neither a label nor a progress bar adds no line; a missing label shows as "" and
    // a missing bar as progress 0.
    if (stage || bar)
      lines.push_back("  loading: " + quoted(stage ? stage->text : std::string()) + " progress " +
                      shortNumber(bar ? bar->progress : 0.0f));
  }
}

void describeFastButton(std::vector<std::string>& lines) {
  UIViewController* page = ps::user::frontPage();
  // page is not checked for null because this runs only after frontPageView found a page.
  const auto& button = page->navigationItem->rightBarButtonItem;
  if (!button) return;
  auto tint = objc::send(button, sel_tintColor);
  if (auto* colour = objc::cast<UIColor>(tint.get()))
    lines.push_back("  bar button [" + button->title + "] tint (" + number(colour->red) + ", " +
                    number(colour->green) + ", " + number(colour->blue) + ", " +
                    number(colour->alpha) + ")");
}

void describeSheet(std::vector<std::string>& lines) {
  const UIActionSheet* sheet = UIActionSheet::visibleSheet();
  if (!sheet) return;
  std::string line = "sheet: " + quoted(sheet->title);
  for (const auto& title : sheet->buttonTitles) line += " [" + title + "]";
  const long red = sheet->destructiveButtonIndex;
  // An index outside the titles, such as -1 when the sheet has no destructive button, adds no red
  // part.
  if (red >= 0 && red < static_cast<long>(sheet->buttonTitles.size()))
    line += " red: " + sheet->buttonTitles[red];
  if (sheet->style == UIActionSheetStyleBlackOpaque) line += ", black opaque";
  lines.push_back(line);
}

}  // namespace

void describeGridPage(std::vector<std::string>& lines) {
  if (UIView* pageView = frontPageView()) {
    describeLoading(pageView, lines);
    if (UIScrollView* scroll = grid()) {
      if (auto* wallpaper = firstChild<UIImageView>(pageView); wallpaper && wallpaper->image)
        lines.push_back("  background: " + imageFile(wallpaper));
      describeFastButton(lines);
      std::vector<UIView*> shown = items(scroll);
      // With no named items, no content line is written.
      if (!shown.empty())
        lines.push_back(
            "  grid: content " + number(scroll->contentSize.width) + " x " +
            number(scroll->contentSize.height) +
            (scroll->showsVerticalScrollIndicator || scroll->showsHorizontalScrollIndicator
                 ? ""
                 : ", indicators hidden"));
      for (UIView* item : shown) lines.push_back(itemLine(item));
    }
  }
  // The sheet is described even when the front page has no grid or no view.
  describeSheet(lines);
}

Outcome tapGridItem(const std::string& name) {
  // A dialog in front answers first, with whatever not-done outcome blockedByDialog gives.
  if (Outcome blocked = ps::user::blockedByDialog(); !blocked.done()) return blocked;
  UIScrollView* scroll = grid();
  if (!scroll) return Outcome::refused("the page on screen has no grid");
  std::vector<UIView*> shown = items(scroll);
  auto found =
      std::find_if(shown.begin(), shown.end(), [&](UIView* item) { return nameOf(item) == name; });
  if (found == shown.end()) return Outcome::refused("no item \"" + name + "\" in the grid");
  UIButton* button = firstChild<UIButton>(*found);
  // The touch goes to the item's first button; no button, or a tap that returns false, means a
  // refusal.
  if (!button || !button->tap())
    return Outcome::refused("the item \"" + name + "\" takes no touch");
  return Outcome::ok();
}

Outcome tapSheetButton(const std::string& title) {
  UIActionSheet* sheet = UIActionSheet::visibleSheet();
  if (!sheet) return Outcome::refused("no sheet is on screen");
  const auto& titles = sheet->buttonTitles;
  // With duplicate titles the first is pressed; its index is its distance from the start.
  auto found = std::find(titles.begin(), titles.end(), title);
  if (found == titles.end())
    return Outcome::refused("no button \"" + title + "\" on the sheet \"" + sheet->title + "\"");
  sheet->tapButton(static_cast<long>(std::distance(titles.begin(), found)));
  return Outcome::ok();
}

}  // namespace sim::settings
