// What the three grid pages share (lock picker, hide picker, hidden-apps
// launcher): the root view over the saved wallpaper with its scrolling grid,
// the loading display and its stages, the items and their layout in four
// columns.
//
//   page->mainAppView = picker::makeWallpaperPage(page->appScrollView);
//   picker::showLoadingDisplay(page->mainAppView, page->waitHud, page->loadingLabel,
//                              page->loadingView);
//   picker::showLoadingStage(page->AppLoading++, page->loadingView, page->loadingLabel);
//   page->appButtonsArray = picker::addGridItems(page->appScrollView, records, page);
//   picker::layOutGrid(page->appScrollView, objc::send(page->mainAppView, sel_frame).size.width);
#pragma once

#include <cstdint>
#include <vector>

#include "panel/pickers/AppsCustomView.h"
#include "panel/selectors.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_progress_view.h"
#include "platform/uikit/ui_scroll_view.h"

// The messages every grid page answers.
inline constexpr objc::Selector<void()> sel_startRunningTable{"startRunningTable"};
inline constexpr objc::Selector<void()> sel_waitingToLoadApps{"waitingToLoadApps"};
inline constexpr objc::Selector<void()> sel_updateAppLoading{"updateAppLoading"};
inline constexpr objc::Selector<void()> sel_checkApps{"checkApps"};
inline constexpr objc::Selector<void()> sel_doneLoadingApps{"doneLoadingApps"};
inline constexpr objc::Selector<void()> sel_finishTableInit{"finishTableInit"};
inline constexpr objc::Selector<void()> sel_showMiniAppsInScrollView{"showMiniAppsInScrollView"};

namespace picker {

// The page's root view, the size of the screen: the saved wallpaper under a
// clear scroll view (`scroll`, made here).
objc::Ref<UIView> makeWallpaperPage(objc::Ref<UIScrollView>& scroll);

// The progress panel with its stage label and progress bar, on `page`.
void showLoadingDisplay(UIView* page, objc::Ref<UIProgressHUD>& panel, objc::Ref<UILabel>& label,
                        objc::Ref<UIProgressView>& bar);
// The stage for `stepsBefore` progress steps received; nothing past the last.
void showLoadingStage(std::int32_t stepsBefore, UIProgressView* bar, UILabel* label);
// Takes the loading display away; false when it had already gone.
bool removeLoadingDisplay(objc::Ref<UIProgressHUD>& panel, objc::Ref<UILabel>& label,
                          objc::Ref<UIProgressView>& bar);

// One item per record, numbered from 1 in order (their tags), added to `scroll`.
std::vector<objc::Ref<AppsCustomView>> addGridItems(UIScrollView* scroll, const ns::Array& records,
                                                    objc::id page);
// Four columns across `pageWidth`, rows down the scroll view's content.
void layOutGrid(UIScrollView* scroll, double pageWidth);

// Methods that the lock and hide pickers answer alike, through their fields
// of the same names:
//   k->addMethod(sel_waitingToLoadApps,
//   &picker::Grid_waitingToLoadApps<VellgardHideAppsController>);
template <typename Page>
objc::Ref<objc::Object> Grid_view(objc::id self, objc::SEL) {
  return static_cast<Page*>(self)->mainAppView;
}
// Shows the loading display, then asks the inventory to refresh through the
// panel's root page, reached by name as the pickers do not link the panel.
inline void Grid_startRunningTable(objc::id self, objc::SEL) {
  objc::send(self, sel_waitingToLoadApps);
  if (objc::Class* panel = objc::getClass("VellgardProSettingsAppDelegate"))
    objc::send(panel, sel_delayLoad);
}
template <typename Page>
void Grid_waitingToLoadApps(objc::id self, objc::SEL) {
  auto* page = static_cast<Page*>(self);
  showLoadingDisplay(page->mainAppView, page->waitHud, page->loadingLabel, page->loadingView);
}
template <typename Page>
void Grid_updateAppLoading(objc::id self, objc::SEL) {
  auto* page = static_cast<Page*>(self);
  showLoadingStage(page->AppLoading++, page->loadingView, page->loadingLabel);
}
inline void Grid_checkApps(objc::id self, objc::SEL) { objc::send(self, sel_doneLoadingApps); }
// The items let go of the page when it leaves the screen.
template <typename Page>
void Grid_viewDidDisappear(objc::id self, objc::SEL, bool) {
  for (const auto& item : static_cast<Page*>(self)->appButtonsArray) objc::send(item, sel_killMe);
}

}  // namespace picker
