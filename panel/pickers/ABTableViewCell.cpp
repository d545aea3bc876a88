/*
 * Builds two runtime classes that let a cell draw itself in one view. ABTableViewCell creates an
 * ABTableViewCellView at init and keeps it sized to its own bounds. That view's drawRect: climbs
 * to the enclosing cell and calls its drawContentView:. Redraw requests on the cell are forwarded
 * to the drawing view, and a state transition also asks for a redraw. The base drawContentView:
 * draws nothing, and subclasses replace it.
 */
#include "panel/pickers/ABTableViewCell.h"

namespace {

ABTableViewCell* asCell(objc::id self) { return static_cast<ABTableViewCell*>(self); }

// The first cell that encloses the view, starting with the view itself.
void View_drawRect(objc::id self, objc::SEL, CGRect rect) {
  // Starts at the view itself and climbs superviews until one is an ABTableViewCell; if none is
  // found, nothing is drawn. The dirty rect is passed on unchanged.
  for (objc::Ref<objc::Object> view(self); view; view = objc::send(view, sel_superview))
    if (objc::cast<ABTableViewCell>(view.get())) {
      objc::send(view, sel_drawContentView, rect);
      return;
    }
}

objc::id Cell_initWithStyle(objc::id self, objc::SEL cmd, long style, std::string reuseIdentifier) {
  // The superclass init runs through a direct lookup. The drawing view then starts with a zero
  // frame, and Cell_setFrame gives it its real size.
  UITableViewCell::cls()->lookup(sel_initWithStyle_reuseIdentifier)(self, cmd, style,
                                                                    std::move(reuseIdentifier));
  ABTableViewCell* cell = asCell(self);
  cell->contentView = objc::make<ABTableViewCellView>();
  objc::send(cell->contentView, sel_initWithFrame, CGRect{});
  objc::send(self, sel_addSubview, static_cast<objc::id>(cell->contentView.get()));
  return self;
}

void Cell_setFrame(objc::id self, objc::SEL cmd, CGRect frame) {
  UITableViewCell::cls()->lookup(sel_setFrame)(self, cmd, frame);
  // Uses bounds rather than the new frame, so the drawing view sits at the cell's own origin. For
  // example, a 320×44 cell gets a 320×43 drawing view.
  CGRect bounds = objc::send(self, sel_bounds);
  bounds.size.height -= 1;
  objc::send(asCell(self)->contentView, sel_setFrame, bounds);
}

void Cell_setNeedsDisplay(objc::id self, objc::SEL cmd) {
  UITableViewCell::cls()->lookup(sel_setNeedsDisplay)(self, cmd);
  // Forwarding marks the drawing view as well, since it holds all the content; marking only the
  // cell would not redraw it.
  objc::send(asCell(self)->contentView, sel_setNeedsDisplay);
}

void Cell_willTransitionToState(objc::id self, objc::SEL cmd, unsigned long state) {
  UITableViewCell::cls()->lookup(sel_willTransitionToState)(self, cmd, state);
  // Goes through setNeedsDisplay so that both the cell and its drawing view are marked after
  // editing or similar changes.
  objc::send(self, sel_setNeedsDisplay);
}

void Cell_drawContentView(objc::id, objc::SEL, CGRect) {}

}  // namespace

objc::Class* ABTableViewCellView::cls() {
  static objc::Class* c = objc::defineClass<ABTableViewCellView>(
      "ABTableViewCellView", UIView::cls(),
      [](objc::Class* k) { k->addMethod(sel_drawRect, &View_drawRect); });
  return c;
}

objc::Class* ABTableViewCell::cls() {
  static objc::Class* c = objc::defineClass<ABTableViewCell>(
      "ABTableViewCell", UITableViewCell::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithStyle_reuseIdentifier, &Cell_initWithStyle);
        k->addMethod(sel_setFrame, &Cell_setFrame);
        k->addMethod(sel_setNeedsDisplay, &Cell_setNeedsDisplay);
        k->addMethod(sel_willTransitionToState, &Cell_willTransitionToState);
        k->addMethod(sel_drawContentView, &Cell_drawContentView);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kABTableViewCellRegistered = ABTableViewCell::cls();
[[maybe_unused]] static objc::Class* const kABTableViewCellViewRegistered =
    ABTableViewCellView::cls();
