/*
 * Defines UITableViewCell's runtime class. initWithStyle:reuseIdentifier: builds a 320-wide cell
 * of default height with a left text label and a right detail label, and setFrame: keeps both
 * labels fitted to the width. A touch that ends inside the cell asks the parent table to select
 * the cell's row. ui_table_view_cell_content.cpp adds the content and state methods to the same
 * class.
 */
#include "platform/uikit/ui_table_view_cell.h"

#include "platform/uikit/screen_tree.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_table_view.h"

#include "platform/uikit/controller_selectors.h"

namespace {

constexpr double kMargin = 15;
constexpr double kDetailWidth = 120;

// The label becomes the cell's subview and is also returned, so the cell can keep it in a field.
objc::Ref<UILabel> makeLabel(UITableViewCell* cell, CGRect frame, long alignment) {
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, frame);
  objc::send(label, sel_setTextAlignment, alignment);
  objc::send(cell, sel_addSubview, label.get());
  return label;
}

objc::id Cell_initWithStyle(objc::id self, objc::SEL, long style, std::string reuseIdentifier) {
  const double height = UITableViewCell::kDefaultHeight;
  // Starts 320 wide; a table's layOut later gives the cell the table's width.
  objc::send(self, sel_initWithFrame, CGRect{0, 0, 320, height});
  auto* cell = static_cast<UITableViewCell*>(self);
  cell->style = style;
  cell->reuseIdentifier = std::move(reuseIdentifier);
  // The text label spans 290 from x 15. The detail label is 120 wide and ends 15 from the right,
  // so it starts at x 185.
  cell->textLabel =
      makeLabel(cell, CGRect{kMargin, 0, 320 - 2 * kMargin, height}, NSTextAlignmentLeft);
  cell->detailTextLabel = makeLabel(
      cell, CGRect{320 - kMargin - kDetailWidth, 0, kDetailWidth, height}, NSTextAlignmentRight);
  objc::send(cell, sel_setBackgroundColor, UIColor::withRGBA(1, 1, 1, 1).get());
  return cell;
}

// The labels keep to the cell's width.
void Cell_setFrame(objc::id self, objc::SEL cmd, CGRect frame) {
  // Calls UIView's setFrame: directly, because sending the selector to self would re-enter this
  // method.
  UIView::cls()->lookup(sel_setFrame)(self, cmd, frame);
  auto* cell = static_cast<UITableViewCell*>(self);
  // Both labels are made together in initWithStyle:, so a cell with no textLabel has neither label
  // to resize.
  if (!cell->textLabel) return;
  cell->textLabel->frame.size.width = frame.size.width - 2 * kMargin;
  // For a width of 375, the text label becomes 345 wide and the detail label moves to x 240.
  cell->detailTextLabel->frame.origin.x = frame.size.width - kMargin - kDetailWidth;
}

// Takes the start of a touch without acting; selection waits for the lift.
void Cell_touchesBegan(objc::id, objc::SEL, objc::id, objc::id) {}

// Selects only when the touch lifts inside the cell, the cell's superview is a UITableView, and
// the cell is one of that table's rows. The point is converted to the cell's own coordinates
// first.
void Cell_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  auto* cell = static_cast<UITableViewCell*>(self);
  const CGPoint at = objc::send(touch, sel_locationInView, self);
  auto* table = objc::cast<UITableView>(cell->superview.get());
  NSIndexPath path;
  if (!table || !objc::send(cell, sel_pointInside_withEvent, at, nullptr) ||
      !table->indexPathOf(cell, path))
    return;
  table->selectRow(path);
}

}  // namespace

void UITableViewCell::describe(ui::ViewNode& node) const {
  UIView::describe(node);
  node.selected = selected;
}

objc::Class* UITableViewCell::cls() {
  static objc::Class* c =
      objc::defineClass<UITableViewCell>("UITableViewCell", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithStyle_reuseIdentifier, &Cell_initWithStyle);
        k->addMethod(sel_setFrame, &Cell_setFrame);
        k->addMethod(sel_touchesBegan_withEvent, &Cell_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &Cell_touchesEnded);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUITableViewCellRegistered = UITableViewCell::cls();
