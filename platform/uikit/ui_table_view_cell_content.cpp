// The content and states of a table cell beyond its labels: the image view,
// the accessory and selection style, and the highlighted, selected and
// editing states.
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_table_view_cell.h"

namespace {

// Uses the same 15-point margin as the labels set up in ui_table_view_cell.cpp. The image is a
// 29-point square, and an accessory reserves 33 points at the right.
constexpr double kMargin = 15;
constexpr double kImageSide = 29;
constexpr double kAccessoryWidth = 33;

UITableViewCell* asCell(objc::id self) { return static_cast<UITableViewCell*>(self); }

// Returns the label made by initWithStyle:reuseIdentifier:, or null for a cell not made that way.
objc::Ref<objc::Object> Cell_textLabel(objc::id self, objc::SEL) { return asCell(self)->textLabel; }

// Makes the image view on first request and inserts it at index 0, below the other subviews.
// layOutContent then moves the text label past it, so merely asking for imageView changes the
// layout.
objc::Ref<objc::Object> Cell_imageView(objc::id self, objc::SEL) {
  UITableViewCell* cell = asCell(self);
  if (!cell->imageView) {
    cell->imageView = objc::make<UIImageView>();
    objc::send(cell->imageView, sel_initWithFrame, CGRect{});
    objc::send(cell, sel_insertSubview_atIndex, static_cast<objc::id>(cell->imageView.get()), 0L);
    cell->layOutContent();
  }
  return cell->imageView;
}

long Cell_accessoryType(objc::id self, objc::SEL) { return asCell(self)->accessoryType; }
void Cell_setAccessoryType(objc::id self, objc::SEL, long type) {
  // Re-lays out the content because the accessory narrows the text label.
  asCell(self)->accessoryType = type;
  asCell(self)->layOutContent();
}
long Cell_selectionStyle(objc::id self, objc::SEL) { return asCell(self)->selectionStyle; }
void Cell_setSelectionStyle(objc::id self, objc::SEL, long style) {
  asCell(self)->selectionStyle = style;
}

bool Cell_isHighlighted(objc::id self, objc::SEL) { return asCell(self)->highlighted; }
// The animated flag is ignored; the state changes at once and a redraw is requested.
void Cell_setHighlighted(objc::id self, objc::SEL, bool highlighted, bool) {
  asCell(self)->highlighted = highlighted;
  objc::send(self, sel_setNeedsDisplay);
}
bool Cell_isSelected(objc::id self, objc::SEL) { return asCell(self)->selected; }
void Cell_setSelected(objc::id self, objc::SEL, bool selected, bool) {
  asCell(self)->selected = selected;
  objc::send(self, sel_setNeedsDisplay);
}

bool Cell_isEditing(objc::id self, objc::SEL) { return asCell(self)->editing; }
// Editing shows the edit control: the cell is told of the new state first.
void Cell_setEditing(objc::id self, objc::SEL, bool editing, bool) {
  UITableViewCell* cell = asCell(self);
  // Returns early when the value is unchanged, so willTransitionToState: goes out only on a real
  // change. It is sent before the fields change, so an override still sees the old editing value.
  if (cell->editing == editing) return;
  const unsigned long state =
      editing ? UITableViewCellStateShowingEditControlMask : UITableViewCellStateDefaultMask;
  objc::send(self, sel_willTransitionToState, state);
  cell->editing = editing;
  cell->editingState = state;
}
// The base class does nothing here; subclasses override it to follow state changes.
void Cell_willTransitionToState(objc::id, objc::SEL, unsigned long) {}

[[maybe_unused]] const bool kCellContentMethodsAdded = [] {
  // Calling cls() here creates the class if needed, so these methods are added whichever file's
  // statics run first.
  objc::Class* cell = UITableViewCell::cls();
  cell->addMethod(sel_textLabel, &Cell_textLabel);
  cell->addMethod(sel_imageView, &Cell_imageView);
  cell->addMethod(sel_accessoryType, &Cell_accessoryType);
  cell->addMethod(sel_setAccessoryType, &Cell_setAccessoryType);
  cell->addMethod(sel_selectionStyle, &Cell_selectionStyle);
  cell->addMethod(sel_setSelectionStyle, &Cell_setSelectionStyle);
  cell->addMethod(sel_isHighlighted, &Cell_isHighlighted);
  cell->addMethod(sel_setHighlighted_animated, &Cell_setHighlighted);
  cell->addMethod(sel_isSelected, &Cell_isSelected);
  cell->addMethod(sel_setSelected_animated, &Cell_setSelected);
  cell->addMethod(sel_isEditing, &Cell_isEditing);
  cell->addMethod(sel_setEditing_animated, &Cell_setEditing);
  cell->addMethod(sel_willTransitionToState, &Cell_willTransitionToState);
  return true;
}();

}  // namespace

// Default cell, 320 by 44, with an image: the image sits at {15, 7.5, 29, 29} and the text starts
// at 59. With an accessory, the text is 320 - 59 - 33 = 228 wide; with neither, it starts at 15
// and is 290 wide.
void UITableViewCell::layOutContent() {
  const double height = frame.size.height;
  double textX = kMargin;
  if (imageView) {
    objc::send(imageView, sel_setFrame,
               CGRect{kMargin, (height - kImageSide) / 2, kImageSide, kImageSide});
    textX += kImageSide + kMargin;
  }
  if (textLabel) {
    const double right = accessoryType != UITableViewCellAccessoryNone ? kAccessoryWidth : kMargin;
    objc::send(textLabel, sel_setFrame, CGRect{textX, 0, frame.size.width - textX - right, height});
  }
}
