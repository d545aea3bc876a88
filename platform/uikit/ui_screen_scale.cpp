// UIScreen's scale (pixels per point): the main screen scale that offscreen
// drawing uses too (message in toolkit_selectors.h).
#include "platform/graphics/screen.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_screen.h"

namespace {

double Screen_scale(objc::id, objc::SEL) { return gfx::mainScreenScale(); }

[[maybe_unused]] const bool kScreenScaleAdded = [] {
  UIScreen::cls()->addMethod(sel_scale, &Screen_scale);
  return true;
}();

}  // namespace
