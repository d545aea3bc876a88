/*
 * Holds the main screen's scale in one file-local variable, starting at 2.
 */
#include "platform/graphics/screen.h"

namespace gfx {
namespace {
double gMainScreenScale = 2.0;
}

double mainScreenScale() { return gMainScreenScale; }
void setMainScreenScale(double scale) { gMainScreenScale = scale; }

}  // namespace gfx
