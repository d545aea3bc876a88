// The main screen's scale (pixels per point), which offscreen drawing uses
// unless told otherwise. 2 (a Retina phone) until the simulator or a test
// chooses another.
//
//   gfx::setMainScreenScale(3.0);
//   gfx::mainScreenScale();   // 3
#pragma once

namespace gfx {

double mainScreenScale();
void setMainScreenScale(double scale);

}  // namespace gfx
