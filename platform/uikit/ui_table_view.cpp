/*
 * Builds the section-based table: a caller hands it cells with setSections, and layOut stacks
 * titles, rows and footers into the scroll view's content, recording each section's top and
 * bottom. cellForRowAtIndexPath:, numberOfSections and numberOfRowsInSection: read sections_.
 * setFrame: re-widens every row after the scroll view stores the frame.
 * ui_table_view_data_source.cpp adds the data-source, editing and touch methods to this same
 * class.
 */
#include "platform/uikit/ui_table_view.h"

#include "platform/uikit/ui_color.h"

#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/ui_label.h"

namespace {

constexpr double kSectionHeader = 35;
constexpr double kSectionFooter = 10;
constexpr double kSectionFooterWithText = 30;
constexpr double kTitleInset = 15;
constexpr double kTitleHeight = 20;

UITableView* asTable(objc::id self) { return static_cast<UITableView*>(self); }

objc::id Table_initWithFrameStyle(objc::id self, objc::SEL, CGRect frame, long style) {
  // Runs initWithFrame: first so the view's base state exists before the style and background are
  // set.
  objc::send(self, sel_initWithFrame, frame);
  asTable(self)->style = style;
  // Grouped tables are light grey behind their sections, plain ones white.
  objc::send(self, sel_setBackgroundColor,
             style == UITableViewStyleGrouped ? UIColor::withRGBA(0.94, 0.94, 0.96, 1).get()
                                              : UIColor::withRGBA(1, 1, 1, 1).get());
  return self;
}
// Locks the weak pointer into a strong reference, which is null once the delegate is gone.
objc::Ref<objc::Object> Table_delegate(objc::id self, objc::SEL) {
  return asTable(self)->delegate.lock();
}
void Table_setDelegate(objc::id self, objc::SEL, objc::id delegate) {
  asTable(self)->delegate = delegate;
}

// Answers null for a path out of range or a row outside the visible band. For example, a row at y
// 600..644 with offset 0 and a frame 500 high is not visible.
objc::Ref<objc::Object> Table_cellForRow(objc::id self, objc::SEL, NSIndexPath path) {
  UITableView* table = asTable(self);
  if (!table->isRowVisible(path)) return nullptr;
  return table->sections()[path.section].rows[path.row];
}
long Table_numberOfSections(objc::id self, objc::SEL) {
  return static_cast<long>(asTable(self)->sections().size());
}
long Table_numberOfRows(objc::id self, objc::SEL, long section) {
  const auto& sections = asTable(self)->sections();
  // A section out of range counts 0 rows instead of failing.
  if (section < 0 || section >= static_cast<long>(sections.size())) return 0;
  return static_cast<long>(sections[section].rows.size());
}

// Rows span the table: a wider or narrower table widens or narrows them.
void Table_setFrame(objc::id self, objc::SEL cmd, CGRect frame) {
  // Calls the scroll view's implementation directly, so the base frame is stored first; sending
  // sel_setFrame to self would come back here.
  UIScrollView::cls()->lookup(sel_setFrame)(self, cmd, frame);
  UITableView* table = asTable(self);
  for (const UITableView::Section& section : table->sections())
    for (const auto& cell : section.rows) {
      CGRect row = cell->frame;
      row.size.width = frame.size.width;
      objc::send(cell, sel_setFrame, row);
    }
  // Only the width follows the frame; the content height stays as layOut computed it.
  table->contentSize.width = frame.size.width;
}

}  // namespace

void UITableView::setSections(std::vector<Section> sections) {
  // Cells still attached here are detached before the swap. A cell that is in both the old and the
  // new list is re-added by layOut, which adds any row whose superview is not this table.
  for (const Section& old : sections_)
    for (const auto& cell : old.rows)
      if (cell->superview.get() == this) objc::send(cell, sel_removeFromSuperview);
  sections_ = std::move(sections);
  layOut();
}

// Rows, section titles and footer views, top to bottom.
void UITableView::layOut() {
  // Titles and footer views are rebuilt on every pass, so the previous ones are removed first.
  for (const auto& view : decorations_) objc::send(view, sel_removeFromSuperview);
  decorations_.clear();
  sectionSpans_.clear();
  // y runs down the content. One titled section with two default rows and no footer text gives a
  // header over 0..35, rows over 35..79 and 79..123, and a footer ending at 133.
  double y = 0;
  for (const Section& section : sections_) {
    const double top = y;
    if (!section.header.empty()) {
      auto title = objc::make<UILabel>();
      // The title sits 5 above the bottom of the 35-point header band: y + 35 - 20 - 5 = y + 10.
      objc::send(title, sel_initWithFrame,
                 CGRect{kTitleInset, y + kSectionHeader - kTitleHeight - 5,
                        frame.size.width - 2 * kTitleInset, kTitleHeight});
      objc::send(title, sel_setText, section.header);
      decorations_.emplace_back(title.get());
    }
    y += kSectionHeader;
    for (const auto& cell : section.rows) {
      double height =
          cell->frame.size.height > 0 ? cell->frame.size.height : UITableViewCell::kDefaultHeight;
      objc::send(cell, sel_setFrame, CGRect{0, y, frame.size.width, height});
      // Lays out the content after the frame is set, so the image and text positions use the new
      // size.
      cell->layOutContent();
      if (cell->superview.get() != this)
        objc::send(this, sel_addSubview, static_cast<objc::id>(cell.get()));
      y += height;
    }
    double footer = section.footerHeight;
    // A negative footerHeight picks 10, or 30 when the section has footer text. A footer view only
    // moves to y; its own size is kept.
    if (footer < 0) footer = section.footer.empty() ? kSectionFooter : kSectionFooterWithText;
    if (section.footerView) {
      CGRect viewFrame = section.footerView->frame;
      viewFrame.origin = CGPoint{0, y};
      objc::send(section.footerView, sel_setFrame, viewFrame);
      decorations_.emplace_back(section.footerView);
    }
    y += footer;
    sectionSpans_.emplace_back(top, y);
  }
  // Decorations are added after the rows, so they come later in the subview order.
  for (const auto& view : decorations_) objc::send(this, sel_addSubview, view.get());
  contentSize = CGSize{frame.size.width, y};
}

// Checks both indexes before reading, so a bad path returns false and leaves out unchanged.
bool UITableView::rowFrame(NSIndexPath path, CGRect& out) const {
  if (path.section < 0 || path.section >= static_cast<long>(sections_.size())) return false;
  const auto& rows = sections_[path.section].rows;
  if (path.row < 0 || path.row >= static_cast<long>(rows.size())) return false;
  out = rows[path.row]->frame;
  return true;
}

// Searches every row in order and compares pointers; the first match wins.
bool UITableView::indexPathOf(const UITableViewCell* cell, NSIndexPath& path) const {
  for (std::size_t s = 0; s < sections_.size(); ++s)
    for (std::size_t r = 0; r < sections_[s].rows.size(); ++r)
      if (sections_[s].rows[r].get() == cell) {
        path = NSIndexPath{static_cast<long>(s), static_cast<long>(r)};
        return true;
      }
  return false;
}

bool UITableView::isRowVisible(NSIndexPath path) const {
  CGRect row;
  if (!rowFrame(path, row)) return false;
  const double top = contentOffset.y;
  const double bottom = top + frame.size.height;
  // A row must overlap the band from the offset to the offset plus the frame height. A row that
  // only touches an edge does not count: a row at 500..544 against offset 0 and height 500 is
  // hidden.
  return row.origin.y < bottom && row.origin.y + row.size.height > top;
}

objc::Class* UITableView::cls() {
  static objc::Class* c =
      objc::defineClass<UITableView>("UITableView", UIScrollView::cls(), [](objc::Class* k) {
        k->addMethod(sel_initWithFrame_style, &Table_initWithFrameStyle);
        k->addMethod(sel_setFrame, &Table_setFrame);
        k->addMethod(sel_cellForRowAtIndexPath, &Table_cellForRow);
        k->addMethod(sel_numberOfSections, &Table_numberOfSections);
        k->addMethod(sel_numberOfRowsInSection, &Table_numberOfRows);
        k->addMethod(sel_delegate, &Table_delegate);
        k->addMethod(sel_setDelegate, &Table_setDelegate);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUITableViewRegistered = UITableView::cls();
