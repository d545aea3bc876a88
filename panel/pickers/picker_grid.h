// What the three grid pages share (lock picker, hide picker, hidden-apps
// launcher): the root view over the saved wallpaper with its scrolling grid,
// the loading display and its stages, the items and their layout in four
// columns (on a tablet, fixed columns for the orientation).
//
//   page->mainAppView = picker::makeWallpaperPage(page->appScrollView, size);
//   picker::showLoadingDisplay(page->mainAppView, page->waitHud, page->loadingLabel,
//                              page->loadingView);
//   picker::showLoadingStage(page->AppLoading++, page->loadingView, page->loadingLabel);
//   page->appButtonsArray = picker::addGridItems(page->appScrollView, records, page);
//   picker::layOutGrid(page->appScrollView, objc::send(page->mainAppView, sel_frame).size.width);
#pragma once

#include <cstdint>
#include <vector>

#include "panel/panel_build.h"
#include "panel/pickers/AppsCustomView.h"
#include "panel/pickers/picker_dialogs.h"
#include "panel/selectors.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_progress_hud.h"
#include "platform/uikit/ui_progress_view.h"
#include "platform/uikit/ui_scroll_view.h"
#include "store/signals.h"

// The messages every grid page answers.
inline constexpr objc::Selector<void()> sel_startRunningTable{"startRunningTable"};
inline constexpr objc::Selector<void()> sel_waitingToLoadApps{"waitingToLoadApps"};
inline constexpr objc::Selector<void()> sel_updateAppLoading{"updateAppLoading"};
inline constexpr objc::Selector<void()> sel_checkApps{"checkApps"};
inline constexpr objc::Selector<void()> sel_doneLoadingApps{"doneLoadingApps"};
inline constexpr objc::Selector<void()> sel_finishTableInit{"finishTableInit"};
inline constexpr objc::Selector<void()> sel_showMiniAppsInScrollView{"showMiniAppsInScrollView"};

namespace picker {

// The page's root view, the size of the screen (on a tablet, of the page's
// `contentSize` in its pane): the saved wallpaper under a clear scroll view
// (`scroll`, made here).
objc::Ref<UIView> makeWallpaperPage(objc::Ref<UIScrollView>& scroll, CGSize contentSize);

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
// Four columns across `pageWidth`, rows down the scroll view's content; on a
// tablet 5 columns in portrait and 7 in landscape, for the orientation the
// grid is built in.
void layOutGrid(UIScrollView* scroll, double pageWidth);

// Methods that the lock and hide pickers answer alike, through their fields
// of the same names (registered together by addSharedGridMethods, below):
//   picker::addSharedGridMethods<VellgardHideAppsController>(k);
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
// The items let go of the page when it leaves the screen. A page that leaves
// while it is loading stops following the inventory, so a later signal builds
// no grid on a page no one sees.
template <typename Page>
void Grid_viewDidDisappear(objc::id self, objc::SEL, bool) {
  auto* page = static_cast<Page*>(self);
  if (page->waitHud) {
    auto& center = ns::NotificationCenter::defaultCenter();
    center.removeObserver(page, store::inprocess::kCheckOnApplicationsVGP);
    center.removeObserver(page, store::inprocess::kCheckOnAppLoading);
  }
  for (const auto& item : page->appButtonsArray) objc::send(item, sel_killMe);
}
// A tablet's grid is laid out once for its orientation: turning leaves the
// panel. Registered only when panel::build::kLeavesPanel.
void Grid_willRotate(objc::id self, objc::SEL cmd, long orientation, double duration);

// Registers Grid_willRotate on a grid page of a build that leaves the panel.
inline void addLeavingOnTurn(objc::Class* k) {
  if constexpr (panel::build::kLeavesPanel)
    k->addMethod(sel_willRotateToInterfaceOrientation_duration, &Grid_willRotate);
}

// Registers what the lock and hide pickers answer alike: their view, the
// loading display and its stages, the message alert, letting go of the items
// (and of the inventory) when they leave the screen, and turning.
template <typename Page>
void addSharedGridMethods(objc::Class* k) {
  k->addMethod(sel_view, &Grid_view<Page>);
  k->addMethod(sel_startRunningTable, &Grid_startRunningTable);
  k->addMethod(sel_waitingToLoadApps, &Grid_waitingToLoadApps<Page>);
  k->addMethod(sel_updateAppLoading, &Grid_updateAppLoading<Page>);
  k->addMethod(sel_checkApps, &Grid_checkApps);
  k->addMethod(sel_errorAlert_withTitle, &errorAlertWithTitle);
  k->addMethod(sel_viewDidDisappear, &Grid_viewDidDisappear<Page>);
  addLeavingOnTurn(k);
}

}  // namespace picker
