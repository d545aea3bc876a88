// The busy panel the panel's pages show while they save or load: a progress
// panel of a given size, centred on the page's view, with one line of text.
//
//   page->loadHud = panel::showProgressPanel(view, CGSize{200, 160}, "Saving Information...");
//   panel::removeProgressPanel(page->loadHud);   // done, off the view, dropped
#pragma once

#include <string>

#include "platform/uikit/ui_progress_hud.h"

namespace panel {

inline objc::Ref<UIProgressHUD> showProgressPanel(objc::Object* view, CGSize size,
                                                  std::string text) {
  const CGRect bounds = objc::send(view, sel_bounds);
  auto hud = objc::make<UIProgressHUD>();
  objc::send(hud, sel_initWithFrame,
             CGRect{(bounds.size.width - size.width) / 2, (bounds.size.height - size.height) / 2,
                    size.width, size.height});
  objc::send(hud, sel_setText, std::move(text));
  objc::send(hud, sel_showInView, view);
  return hud;
}

inline void removeProgressPanel(objc::Ref<UIProgressHUD>& hud) {
  if (!hud) return;
  objc::send(hud, sel_done);
  objc::send(hud, sel_removeFromSuperview);
  hud = nullptr;
}

}  // namespace panel
