/*
 * Draws SpringBoard's home screen into its window: a home area and a dock area with grids of icon
 * views, and, while a folder is open, a dimming full-screen view on top with the folder's title
 * and icons. Each layout first removes only the views the previous layout added, which are tracked
 * weakly in laidOut, so views other code put into the window stay. Icon visibility and badges are
 * asked of the icon model and controller by message on every layout. A touch that ends on the
 * folder view closes the folder. Layout does nothing until SpringBoard's window exists.
 */
#include "platform/springboard/home_screen_view.h"

#include <algorithm>
#include <utility>

#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_ui_controller.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"

namespace {

constexpr std::size_t kColumns = 4;
constexpr std::size_t kLandscapeColumns = 5;  // a turned tablet's
constexpr double kTop = 40;
constexpr double kRowHeight = 120;
constexpr double kDockHeight = 120;
constexpr double kFolderTitleHeight = 60;

// Beginning a touch on the folder view does nothing; the folder closes, animated, when the touch
// ends.
void FolderView_touchesBegan(objc::id, objc::SEL, objc::id, objc::id) {}
void FolderView_touchesEnded(objc::id, objc::SEL, objc::id, objc::id) {
  objc::send(SBIconController::shared(), sel_closeFolderAnimated, true);
}

// The icons the model lets show (isIconVisible:, which the module may answer).
std::vector<SBIcon*> visibleIcons(const std::vector<objc::Ref<SBIcon>>& icons) {
  std::vector<SBIcon*> shown;
  SBIconModel* model = SBIconController::shared()->model.get();
  for (const auto& icon : icons)
    if (objc::send(model, sel_isIconVisible, icon.get())) shown.push_back(icon.get());
  return shown;
}

// SpringBoard configures each icon view it shows, asking the controller
// whether it shows its badge.
void configure(SBIconView* view, bool dimmed) {
  SBIconController* controller = SBIconController::shared();
  // The editing look comes from the controller; `dimmed` is chosen by the caller.
  SBIconView::Look look{.editing = objc::send(controller, sel_isEditing), .dimmed = dimmed};
  // Only application icons get a badge, and only when the controller says the view displays
  // badges; the number is the application's badgeNumber.
  if (objc::send(controller, sel_iconViewDisplaysBadges, static_cast<objc::id>(view)))
    if (auto* app = objc::cast<SBApplicationIcon>(view->icon.get()))
      look.badge = app->application->badgeNumber;
  view->configure(look);
}

// Puts the views of the visible icons into `parent` in rows of `columns`,
// from `top` down, closer together when they would not fit.
void placeIcons(UIView* parent, const std::vector<objc::Ref<SBIcon>>& all, int location, double top,
                bool dimmed, std::size_t columns) {
  const std::vector<SBIcon*> icons = visibleIcons(all);
  // Column width; for example, 768 points wide with 4 columns gives 192.
  const double column = parent->frame.size.width / static_cast<double>(columns);
  // Rows are rounded up; for example, 9 icons in 4 columns need 3 rows.
  const double rows = static_cast<double>((icons.size() + columns - 1) / columns);
  // Rows get closer together only when they would not fit below `top`. For example, 864 points
  // high, a top of 40 and 9 rows give min(120, 91.6) = 91.6. With no icons the division is
  // skipped.
  const double rowHeight =
      rows > 0 ? std::min(kRowHeight, (parent->frame.size.height - top) / rows) : kRowHeight;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SBIconView* view = SBIconController::shared()->iconViewFor(icons[i], location);
    // Each icon is centred in its column: its left edge is the column's start plus half the column
    // width not taken by the icon.
    const double x =
        column * static_cast<double>(i % columns) + (column - SBIconView::kSize.width) / 2;
    const double y = top + rowHeight * static_cast<double>(i / columns);
    objc::send(view, sel_setFrame, CGRect{x, y, SBIconView::kSize.width, SBIconView::kSize.height});
    objc::send(parent, sel_addSubview, static_cast<objc::id>(view));
    configure(view, dimmed);
  }
}

// The views the last layout put into the window; others' views (a cover) stay.
std::vector<objc::WeakPtr<UIView>>& laidOut() {
  // Weak references, so a view freed elsewhere is not kept alive by this list; the list is
  // heap-allocated and never destroyed.
  static auto* views = new std::vector<objc::WeakPtr<UIView>>;
  return *views;
}

void addToWindow(UIView* window, UIView* view) {
  objc::send(window, sel_addSubview, static_cast<objc::id>(view));
  laidOut().emplace_back(view);
}

objc::Ref<UIView> makeArea(UIView* window, CGRect frame, const char* identifier) {
  auto area = objc::make<UIView>();
  objc::send(area, sel_initWithFrame, frame);
  objc::send(area, sel_setAccessibilityIdentifier, std::string(identifier));
  addToWindow(window, area.get());
  return area;
}

}  // namespace

objc::Class* SBFolderView::cls() {
  static objc::Class* c =
      objc::defineClass<SBFolderView>("SBFolderView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_touchesBegan_withEvent, &FolderView_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &FolderView_touchesEnded);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBFolderViewRegistered = SBFolderView::cls();

namespace sb {

void layOutHomeScreen() {
  UIWindow* window = SBUIController::shared()->window.get();
  if (!window) return;
  // The list is swapped out for an empty one before removal, so only this layout's addToWindow
  // calls refill it.
  for (const auto& view : std::exchange(laidOut(), {}))
    objc::send(view.lock(), sel_removeFromSuperview);
  const CGSize size = window->frame.size;
  // A window wider than it is tall gets 5 columns, otherwise 4.
  const std::size_t columns = size.width > size.height ? kLandscapeColumns : kColumns;
  SBIconController* icons = SBIconController::shared();

  SBFolder* open = icons->openFolder.get();
  // An open folder dims the home and dock icons underneath it; the folder's own icons are not
  // dimmed.
  const bool dimmed = open != nullptr;

  auto home = makeArea(window, CGRect{0, 0, size.width, size.height - kDockHeight}, "home screen");
  // The home area's accessibility label "editing" marks edit mode.
  if (objc::send(icons, sel_isEditing))
    objc::send(home, sel_setAccessibilityLabel, std::string("editing"));
  placeIcons(home.get(), icons->model->rootFolder->icons, kSBIconLocationHomeScreen, kTop, dimmed,
             columns);

  auto dock =
      makeArea(window, CGRect{0, size.height - kDockHeight, size.width, kDockHeight}, "dock");
  objc::send(dock, sel_setBackgroundColor, UIColor::withRGBA(1, 1, 1, 0.3).get());
  // Dock icons sit 12 points below the dock's top, in the same number of columns as the home area.
  placeIcons(dock.get(), icons->model->dock, kSBIconLocationDock, 12, dimmed, columns);

  if (!open) return;
  auto folder = objc::make<SBFolderView>();
  objc::send(folder, sel_initWithFrame, CGRect{0, 0, size.width, size.height});
  objc::send(folder, sel_setAccessibilityLabel, open->displayName);
  objc::send(folder, sel_setBackgroundColor, UIColor::withRGBA(0, 0, 0, 0.6).get());
  auto title = objc::make<UILabel>();
  objc::send(title, sel_initWithFrame, CGRect{0, kTop, size.width, kFolderTitleHeight});
  objc::send(title, sel_setText, open->displayName);
  objc::send(title, sel_setFont, UIFont::systemFont(30, false).get());
  objc::send(title, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(title, sel_setTextColor, UIColor::withRGBA(1, 1, 1, 1).get());
  objc::send(folder, sel_addSubview, title.get());
  // The folder's icons start 20 points below its title band.
  placeIcons(folder.get(), open->icons, kSBIconLocationFolder, kTop + kFolderTitleHeight + 20,
             false, columns);
  // The folder view is added last, so it lies over the home and dock areas, and the next layout
  // removes it with them.
  addToWindow(window, folder.get());
}

}  // namespace sb
