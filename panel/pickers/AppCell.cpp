/*
 * Draws a locked-apps row by hand. AppCell replaces drawContentView: to fill the background, then
 * draws the name, the icon and up to three mark images at positions from layoutFor. Each setter
 * stores its value and marks the row for redrawing. The name and flag setters also rebuild the
 * accessibility label. The font and the mark images are made once and shared by all rows.
 * Positions come from fixed numbers on the tablet, and on the phone from fractions of the row's
 * height and offsets from its width.
 */
#include "panel/pickers/AppCell.h"

#include <cmath>
#include <map>

#include "panel/pickers/AppsCustomView.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_graphics_context.h"
#include "platform/uikit/ui_image.h"

namespace {

AppCell* asCell(objc::id self) { return static_cast<AppCell*>(self); }

constexpr double kFontSize = 20;
constexpr double kIconSide = 30;
const CGPoint kWarningMarkOrigin{3.5, 4.0};

// One font for every row, made when the first row draws.
const UIFont* rowFont() {
  // A function-local static, created on the first call: a bold system font of 20 points.
  static const objc::Ref<UIFont> font = UIFont::systemFont(kFontSize, true);
  return font.get();
}

// The mark images, read once each.
objc::Ref<objc::Object> markImage(const std::string& path) {
  // The map is allocated and never deleted, so its images live until the process ends. Each path
  // is read on first use. A failed read leaves a null entry, which is read again the next time.
  static std::map<std::string, objc::Ref<objc::Object>>* read =
      new std::map<std::string, objc::Ref<objc::Object>>;
  auto& image = (*read)[path];
  if (!image) image = objc::send(UIImage::cls(), sel_imageWithContentsOfFile, path);
  return image;
}

struct Layout {
  CGPoint name;
  double nameWidth;
  CGRect icon;
  CGPoint lockMark;
  CGPoint customMark;
};

// A phone's row is laid out from the cell's size; a tablet's at fixed places.
Layout layoutFor(bool editing, bool warning, double width, double height) {
  if constexpr (panel::build::kFixedLayout) {
    if (editing) return {{84, 11}, 213, {45, 7, kIconSide, kIconSide}, {475, 7}, {425, 7}};
    if (warning) return {{75, 11}, 200, {41, 7, kIconSide, kIconSide}, {330, 5}, {299, 5}};
    return {{44, 11}, 225, {5, 7, kIconSide, kIconSide}, {330, 5}, {299, 5}};
  }
  if (editing)
    return {{84, 0.25 * height},
            width - 163,
            {45, 0.16 * height, kIconSide, kIconSide},
            {width - 43, 0.16 * height},
            {width - 77, 0.11369 * height}};
  // Outside editing, the warning mark shifts the name from 44 to 75, the icon from 5 to 41, and
  // narrows the name by 24 points.
  const double nameX = warning ? 75 : 44;
  return {{nameX, 0.25 * height},
          warning ? width - 165 : width - 141,
          {warning ? 41.0 : 5.0, 0.16 * height, kIconSide, kIconSide},
          {width - 63, 0.11369 * height},
          {width - 97, 0.11369 * height}};
}

void Cell_drawContentView(objc::id self, objc::SEL, CGRect rect) {
  AppCell* cell = asCell(self);
  ui::GraphicsContext* context = ui::currentContext();
  if (!context) return;
  // A highlighted or selected row gets a transparent fill and white text; any other row gets a
  // white fill and black text.
  const bool lit = cell->highlighted || cell->selected;
  context->setFillColor(lit ? gfx::Color::white(0, 0) : gfx::Color::white(1));
  context->fillRect(rect);
  context->setFillColor(lit ? gfx::Color::white(1) : gfx::Color::white(0));

  // The layout uses the cell's frame size, not the drawn rect, which may cover only part of the
  // view.
  const CGRect frame = objc::send(self, sel_frame);
  const Layout at = layoutFor(cell->editing, cell->IsWarning, frame.size.width, frame.size.height);
  // The name's width is cut to whole points, and a longer name ends in an ellipsis.
  ui::drawAtPointForWidth(cell->appName, at.name, std::trunc(at.nameWidth), rowFont(),
                          NSLineBreakByTruncatingTail);
  objc::send(cell->appIcon, sel_drawInRect, at.icon);
  if (cell->IsLocked) objc::send(markImage(picker::kLockMarkImage), sel_drawAtPoint, at.lockMark);
  if (cell->IsCustom)
    objc::send(markImage(picker::kPasswordMarkImage), sel_drawAtPoint, at.customMark);
  if (cell->IsWarning)
    objc::send(markImage(picker::kWarningMarkImage), sel_drawAtPoint, kWarningMarkOrigin);
}

// The marks are drawn, not views: a person who cannot see them hears them in
// the row's name ("Maps, Locked, Custom Password").
void nameForAccessibility(AppCell* cell) {
  std::string label = cell->appName;
  if (cell->IsLocked) label += ", Locked";
  if (cell->IsCustom) label += ", Custom Password";
  if (cell->IsWarning) label += ", Warning";
  // Called after every change of the name or a flag, so the spoken label always lists the marks
  // that are drawn.
  objc::send(cell, sel_setAccessibilityLabel, label);
}

std::string Cell_appName(objc::id self, objc::SEL) { return asCell(self)->appName; }
void Cell_setAppName(objc::id self, objc::SEL, std::string name) {
  asCell(self)->appName = std::move(name);
  nameForAccessibility(asCell(self));
  objc::send(self, sel_setNeedsDisplay);
}
std::string Cell_appID(objc::id self, objc::SEL) { return asCell(self)->appID; }
// appID is neither drawn nor spoken, yet setting it still marks the row for redrawing.
void Cell_setAppID(objc::id self, objc::SEL, std::string id) {
  asCell(self)->appID = std::move(id);
  objc::send(self, sel_setNeedsDisplay);
}
objc::Ref<objc::Object> Cell_appIcon(objc::id self, objc::SEL) { return asCell(self)->appIcon; }
void Cell_setAppIcon(objc::id self, objc::SEL, objc::id icon) {
  asCell(self)->appIcon = icon;
  objc::send(self, sel_setNeedsDisplay);
}

// One template serves the three flags. The member pointer picks which bool is set, so each
// instantiation is its own method implementation.
template <bool AppCell::*Flag>
void Cell_setFlag(objc::id self, objc::SEL, bool on) {
  asCell(self)->*Flag = on;
  nameForAccessibility(asCell(self));
  objc::send(self, sel_setNeedsDisplay);
}

}  // namespace

objc::Class* AppCell::cls() {
  static objc::Class* c =
      objc::defineClass<AppCell>("AppCell", ABTableViewCell::cls(), [](objc::Class* k) {
        k->addMethod(sel_drawContentView, &Cell_drawContentView);
        k->addMethod(sel_appName, &Cell_appName);
        k->addMethod(sel_setAppName, &Cell_setAppName);
        k->addMethod(sel_appID, &Cell_appID);
        k->addMethod(sel_setAppID, &Cell_setAppID);
        k->addMethod(sel_appIcon, &Cell_appIcon);
        k->addMethod(sel_setAppIcon, &Cell_setAppIcon);
        k->addMethod(sel_setIsLocked, &Cell_setFlag<&AppCell::IsLocked>);
        k->addMethod(sel_setIsCustom, &Cell_setFlag<&AppCell::IsCustom>);
        k->addMethod(sel_setIsWarning, &Cell_setFlag<&AppCell::IsWarning>);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kAppCellRegistered = AppCell::cls();
