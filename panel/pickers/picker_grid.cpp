/*
 * Builds and lays out the views of the grid pages: a wallpaper page with a clear scroll view over
 * it, a progress panel with a stage label and bar, and one item per application record inside the
 * scroll view. The loading display is created by showLoadingDisplay, moved along by
 * showLoadingStage from a count of steps, and taken down by removeLoadingDisplay, which also
 * clears the caller's references. layOutGrid reads the scroll view's current AppsCustomView
 * subviews rather than the vector addGridItems returns, so items must be added before it runs. The
 * choice between phone and tablet layout is fixed at compile time by kFixedLayout.
 */
#include "panel/pickers/picker_grid.h"

#include <cmath>
#include <iterator>
#include <string>

#include "panel/leave_panel.h"
#include "panel/page_orientation.h"
#include "platform/preferences/ps_view_controller.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_screen.h"

namespace picker {
namespace {

namespace build = panel::build;

// A tablet's items are larger.
constexpr CGSize kItemSize = build::kFixedLayout ? CGSize{72, 92} : CGSize{60, 80};
// The label and bar frames lie inside this 200 x 205 panel: the label runs from y 164 to 184 and
// the bar starts at 185.
constexpr CGSize kProgressPanelSize{200, 205};
const CGRect kStageLabelFrame{5, 164, 190, 20};
const CGRect kProgressBarFrame{5, 185, 190, 25};

// kStages is indexed by the number of steps received before this one; for example, with two steps
// before it the bar shows 0.4 and the label "Updating Database...".
struct Stage {
  float progress;
  const char* label;
};
// By the number of progress steps received before this one.
constexpr Stage kStages[] = {{0.18f, "Initializing..."},     {0.25f, "Gathering Applications..."},
                             {0.4f, "Updating Database..."}, {0.6f, "Saving Icons..."},
                             {0.8f, "Cleaning Up..."},       {1.0f, "Finished!"}};

objc::Ref<objc::Object> clearColor() { return objc::send(UIColor::cls(), sel_clearColor); }

}  // namespace

objc::Ref<UIView> makeWallpaperPage(objc::Ref<UIScrollView>& scroll, CGSize contentSize) {
  // A tablet's page fills its pane; a phone's, the screen.
  const CGRect screen = build::kFixedLayout
                            ? CGRect{0, 0, contentSize.width, contentSize.height}
                            : objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
  auto page = objc::make<UIView>();
  objc::send(page, sel_initWithFrame, screen);
  auto wallpaper = objc::make<UIImageView>();
  objc::send(wallpaper, sel_initWithFrame, screen);
  objc::send(
      wallpaper, sel_setImage,
      objc::send(UIImage::cls(), sel_imageWithContentsOfFile, std::string(kSavedWallpaper)).get());
  // The wallpaper is added first and the scroll view second, so the scroll view and its items are
  // drawn above the image.
  objc::send(page, sel_addSubview, wallpaper.get());
  // `scroll` is an out-parameter: any scroll view the caller held is replaced by this new one.
  scroll = objc::make<UIScrollView>();
  objc::send(scroll, sel_initWithFrame, screen);
  objc::send(scroll, sel_setBackgroundColor, clearColor().get());
  objc::send(page, sel_addSubview, scroll.get());
  return page;
}

void showLoadingDisplay(UIView* page, objc::Ref<UIProgressHUD>& panel, objc::Ref<UILabel>& label,
                        objc::Ref<UIProgressView>& bar) {
  // Centring uses the page's frame size; a 320 x 480 page gives the origin (60, 137.5), since (320
  // - 200) / 2 = 60 and (480 - 205) / 2 = 137.5.
  const CGRect bounds = objc::send(page, sel_frame);
  panel = objc::make<UIProgressHUD>();
  // A tablet's panel has its place fixed for the orientation; a phone's is centred.
  const CGPoint origin = !build::kFixedLayout
                             ? CGPoint{(bounds.size.width - kProgressPanelSize.width) / 2,
                                       (bounds.size.height - kProgressPanelSize.height) / 2}
                         : panel::builtInPortrait() ? CGPoint{136, 315}
                                                    : CGPoint{270, 315};
  objc::send(panel, sel_initWithFrame,
             CGRect{origin.x, origin.y, kProgressPanelSize.width, kProgressPanelSize.height});
  objc::send(panel, sel_setText, std::string("Please Wait... Loading Applications"));

  label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, kStageLabelFrame);
  objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(label, sel_setTextColor, objc::send(UIColor::cls(), sel_whiteColor).get());
  objc::send(label, sel_setBackgroundColor, clearColor().get());
  objc::send(label, sel_setText, std::string("Loading..."));
  objc::send(panel, sel_addSubview, label.get());

  bar = objc::make<UIProgressView>();
  objc::send(bar, sel_initWithProgressViewStyle, UIProgressViewStyleDefault);
  objc::send(bar, sel_setFrame, kProgressBarFrame);
  objc::send(bar, sel_setProgress, 0.0f);
  objc::send(panel, sel_addSubview, bar.get());

  // The panel is shown only once the label and bar are its subviews.
  objc::send(panel, sel_showInView, static_cast<objc::id>(page));
}

void showLoadingStage(std::int32_t stepsBefore, UIProgressView* bar, UILabel* label) {
  // Counts outside 0 to 5 do nothing, so once six steps have arrived, later updates leave 1.0 and
  // "Finished!" in place.
  if (stepsBefore < 0 || stepsBefore >= static_cast<std::int32_t>(std::size(kStages))) return;
  objc::send(bar, sel_setProgress, kStages[stepsBefore].progress);
  objc::send(label, sel_setText, std::string(kStages[stepsBefore].label));
}

bool removeLoadingDisplay(objc::Ref<UIProgressHUD>& panel, objc::Ref<UILabel>& label,
                          objc::Ref<UIProgressView>& bar) {
  // A second call does nothing and returns false.
  if (!panel) return false;
  objc::send(panel, sel_done);
  objc::send(panel, sel_removeFromSuperview);
  // Clearing all three references lets a later check on the panel reference see that loading is
  // over.
  panel = nullptr;
  label = nullptr;
  bar = nullptr;
  return true;
}

std::vector<objc::Ref<AppsCustomView>> addGridItems(UIScrollView* scroll, const ns::Array& records,
                                                    objc::id page) {
  std::vector<objc::Ref<AppsCustomView>> items;
  long number = 1;
  for (const ns::Value& record : records) {
    auto item = objc::make<AppsCustomView>();
    // A record that is not a dictionary still gets an item, built from an empty dictionary.
    objc::send(item, sel_initWithFrame_andAppsDictionary_andParentClass,
               CGRect{0, 0, kItemSize.width, kItemSize.height},
               record.dictionary() ? *record.dictionary() : ns::Dictionary(), page);
    // Tags count from 1 in record order, so the third record's item has tag 3.
    objc::send(item, sel_setTag, number++);
    items.push_back(item);
    objc::send(scroll, sel_addSubview, item.get());
  }
  return items;
}

namespace {

// Four columns; the width is kept in single precision, as the layout was tuned with it.
void layOutPhoneGrid(const std::vector<AppsCustomView*>& items, UIScrollView* scroll,
                     double pageWidth) {
  // For a page 320 wide the column is 80, which is not over 80, so the defaults hold: margin 10,
  // row gap 8, first row at y 75. For 375 the column is 93.75, giving a margin of trunc(6.875 +
  // 10) = 16, a gap of 10 and a first row at y 80.
  const float columnWidth = static_cast<float>(pageWidth * 0.25);
  double margin = 10, rowGap = 8, y = 75;
  if (columnWidth > 80) {
    margin = std::trunc((columnWidth - 80) * 0.5 + 10);
    rowGap = 10;
    y = 80;
  }
  int column = 0;
  for (AppsCustomView* item : items) {
    CGRect frame = objc::send(item, sel_frame);
    frame.origin = CGPoint{margin + columnWidth * column, y};
    objc::send(item, sel_setFrame, frame);
    // After every fourth item the row wraps, and y advances by the gap plus the item's height,
    // which is 8 + 80 = 88 with phone items.
    if (++column == 4) {
      column = 0;
      y += rowGap + frame.size.height;
    }
  }
  const CGRect scrollFrame = objc::send(scroll, sel_frame);
  // A partly filled last row has not yet been added to y, so 85 is added for it; after a full row,
  // y already lies past it.
  objc::send(scroll, sel_setContentSize, CGSize{scrollFrame.size.width, column != 0 ? y + 85 : y});
}

// Fixed columns for the orientation the grid is built in: 5 in portrait, 7 in landscape.
void layOutTabletGrid(const std::vector<AppsCustomView*>& items, UIScrollView* scroll) {
  // The orientation is read once, so the columns match the orientation in which the grid is built,
  // not later turns.
  const bool portrait = panel::builtInPortrait();
  const int columns = portrait ? 5 : 7;
  const double step = portrait ? 93 : 105;
  double y = 75;
  int column = 0;
  for (AppsCustomView* item : items) {
    CGRect frame = objc::send(item, sel_frame);
    // Columns start at x 10 and are 93 apart in portrait and 105 in landscape; rows are the item
    // height plus 8 apart.
    frame.origin = CGPoint{10 + step * column, y};
    objc::send(item, sel_setFrame, frame);
    if (++column == columns) {
      column = 0;
      y += frame.size.height + 8;
    }
  }
  const CGRect scrollFrame = objc::send(scroll, sel_frame);
  // A partly filled last row adds 80 in portrait and 325 in landscape to the content height.
  objc::send(scroll, sel_setContentSize,
             CGSize{scrollFrame.size.width, column != 0 ? y + (portrait ? 80 : 325) : y});
}

}  // namespace

void layOutGrid(UIScrollView* scroll, double pageWidth) {
  std::vector<AppsCustomView*> items;
  // Only AppsCustomView subviews are placed, in subview order; the scroll view's other subviews
  // are skipped and keep their frames.
  for (const ns::Value& child : objc::send(scroll, sel_subviews))
    if (auto* item = objc::cast<AppsCustomView>(child.object())) items.push_back(item);
  if constexpr (build::kFixedLayout)
    layOutTabletGrid(items, scroll);
  else
    layOutPhoneGrid(items, scroll, pageWidth);
  objc::send(scroll, sel_setShowsHorizontalScrollIndicator, false);
  objc::send(scroll, sel_setShowsVerticalScrollIndicator, false);
}

void Grid_willRotate(objc::id self, objc::SEL cmd, long orientation, double duration) {
  // PSViewController's own implementation runs first, with the same arguments, before the panel is
  // left.
  PSViewController::cls()->lookup(sel_willRotateToInterfaceOrientation_duration)(
      self, cmd, orientation, duration);
  panel::leaveWholePanel();
}

}  // namespace picker
