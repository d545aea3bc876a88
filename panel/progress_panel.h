// The busy panel the panel's pages show while they save or load: a progress
// panel of a given size, centred on the page's view (or at a given frame), with
// one line of text. The password pages and unlock-all show theirs through
// showPageProgressPanel: on a tablet it has a fixed place in the pane.
//
//   page->loadHud = panel::showProgressPanel(view, CGSize{200, 160}, "Saving Information...");
//   page->saveHud = panel::showPageProgressPanel(table, CGSize{200, 160}, "Saving Information...");
//   panel::removeProgressPanel(page->loadHud);   // done, off the view, dropped
#pragma once

#include <string>

#include "panel/panel_build.h"
#include "platform/uikit/ui_progress_hud.h"

namespace panel {

// At a fixed place, for a page laid out in fixed frames.
inline objc::Ref<UIProgressHUD> showProgressPanel(objc::Object* view, CGRect frame,
                                                  std::string text) {
  auto hud = objc::make<UIProgressHUD>();
  objc::send(hud, sel_initWithFrame, frame);
  objc::send(hud, sel_setText, std::move(text));
  objc::send(hud, sel_showInView, view);
  return hud;
}

inline objc::Ref<UIProgressHUD> showProgressPanel(objc::Object* view, CGSize size,
                                                  std::string text) {
  const CGRect bounds = objc::send(view, sel_bounds);
  return showProgressPanel(view,
                           CGRect{(bounds.size.width - size.width) / 2,
                                  (bounds.size.height - size.height) / 2, size.width, size.height},
                           std::move(text));
}

// Centred at `phoneSize` on a phone; at (136, 315), 200 x 205 on a tablet.
inline objc::Ref<UIProgressHUD> showPageProgressPanel(objc::Object* view, CGSize phoneSize,
                                                      std::string text) {
  if constexpr (build::kFixedLayout)
    return showProgressPanel(view, CGRect{136, 315, 200, 205}, std::move(text));
  return showProgressPanel(view, phoneSize, std::move(text));
}

inline void removeProgressPanel(objc::Ref<UIProgressHUD>& hud) {
  if (!hud) return;
  objc::send(hud, sel_done);
  objc::send(hud, sel_removeFromSuperview);
  hud = nullptr;
}

}  // namespace panel
