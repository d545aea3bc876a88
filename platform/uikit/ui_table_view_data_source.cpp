// A table that asks its data source and delegate for its rows, shows the
// editing controls of its rows while editing, reuses cells, deletes rows and
// moves them where a person drags them. What a person does (tap a row, a
// delete control or its confirmation, drag a reorder control) arrives
// through the C++ entry points of ui_table_view.h and through the controls'
// own buttons.
#include <algorithm>
#include <stdexcept>

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_table_view.h"

namespace {

// The editing controls are buttons of the cell, found again by these tags.
constexpr long kDeleteControlTag = -7001;
// The cell's controls are found with viewWithTag:, so any subview of a cell carrying one of these
// tags is taken for that control.
constexpr long kDeleteConfirmationTag = -7002;
constexpr long kReorderControlTag = -7003;
// The delete control is a 22-point square inset 8 from the left. The confirmation is 82 wide and
// the reorder handle 38 wide, both against the right edge.
constexpr double kDeleteControlSide = 22;
constexpr double kDeleteControlInset = 8;
constexpr double kConfirmationWidth = 82;
constexpr double kReorderWidth = 38;

// The buttons send these selectors to the table; they are registered on UITableView below so the
// target-action send finds them.
constexpr objc::Selector<void(objc::id)> sel_deleteControlTapped{"_deleteControlTapped:"};
constexpr objc::Selector<void(objc::id)> sel_deleteConfirmationTapped{"_deleteConfirmationTapped:"};

UITableView* asTable(objc::id self) { return static_cast<UITableView*>(self); }

// A null receiver answers false, so callers can pass a lock() result straight in.
bool answers(const objc::Ref<objc::Object>& receiver, const char* selectorName) {
  return receiver && receiver->respondsToSelector(selectorName);
}

// Used both to clear a stale control and, inside addControl, to keep one control per tag.
void removeControl(UIView* cell, long tag) {
  objc::send(objc::send(cell, sel_viewWithTag, tag), sel_removeFromSuperview);
}

// What a person calls the row: the cell's accessibility label, else its text.
std::string rowName(UITableViewCell* cell) {
  // The accessibility label wins; an empty one falls back to the text label's text.
  std::string name = objc::send(cell, sel_accessibilityLabel);
  if (name.empty()) name = objc::send(objc::send(cell, sel_textLabel), sel_text);
  return name;
}

// Puts an editing control into the cell, named after what it does to the row.
void addControl(UIView* cell, const objc::Ref<objc::Object>& control, long tag, CGRect frame,
                const std::string& label) {
  // Removing first means calling this again for the same row, as each editing pass does, replaces
  // the control rather than stacking a second one.
  removeControl(cell, tag);
  objc::send(control, sel_setFrame, frame);
  objc::send(control, sel_setTag, tag);
  objc::send(control, sel_setAccessibilityLabel, label);
  objc::send(cell, sel_addSubview, control.get());
}

objc::Ref<UIButton> makeButton(UITableView* table, const objc::Selector<void(objc::id)>& action) {
  // The table is the target, so a tap reaches the handler with the button as its argument.
  auto button = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeCustom);
  objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(table),
             std::string(action.name), UIControlEventTouchUpInside);
  return objc::Ref<UIButton>(objc::cast<UIButton>(button.get()));
}

// A control's superview is its cell; the cast gives null when the control is not in a cell.
UITableViewCell* cellOfControl(objc::id control) {
  auto cell = objc::send(control, sel_superview);
  return objc::cast<UITableViewCell>(cell.get());
}

// The handle a person drags a movable row by. It keeps the finger from
// scrolling the table (Table_touchesShouldCancel), and the row goes where the
// finger lifts.
class UITableViewCellReorderControl : public UIView {
 public:
  static objc::Class* cls();
};

// Begin, move and cancel do nothing, so a drag acts only when the finger lifts.
void Reorder_ignoreTouch(objc::id, objc::SEL, objc::id, objc::id) {}

void Reorder_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  UITableViewCell* cell = cellOfControl(self);
  // The cell must sit in a table and be one of its rows. The lift point is converted to the
  // table's coordinates for dragRow.
  auto* table = cell ? objc::cast<UITableView>(cell->superview.get()) : nullptr;
  NSIndexPath path;
  if (!table || !table->indexPathOf(cell, path)) return;
  objc::Ref<objc::Object> keep(table);  // the data source may let go of the table
  table->dragRow(path, objc::send(touch, sel_locationInView, static_cast<objc::id>(table)));
}

objc::Class* UITableViewCellReorderControl::cls() {
  static objc::Class* c = objc::defineClass<UITableViewCellReorderControl>(
      "UITableViewCellReorderControl", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_touchesBegan_withEvent, &Reorder_ignoreTouch);
        k->addMethod(sel_touchesMoved_withEvent, &Reorder_ignoreTouch);
        k->addMethod(sel_touchesCancelled_withEvent, &Reorder_ignoreTouch);
        k->addMethod(sel_touchesEnded_withEvent, &Reorder_touchesEnded);
      });
  return c;
}

// Replaces the scroll view's version on tables. A touch on a reorder control does not turn into
// scrolling; any other view still gives way to the scroll.
bool Table_touchesShouldCancel(objc::id, objc::SEL, objc::id view) {
  return !objc::cast<UITableViewCellReorderControl>(view);
}

// Locks the weak reference into a strong one, which is null once the source is gone.
objc::Ref<objc::Object> Table_dataSource(objc::id self, objc::SEL) {
  return asTable(self)->dataSource.lock();
}
void Table_setDataSource(objc::id self, objc::SEL, objc::id source) {
  asTable(self)->dataSource = source;
}
void Table_reloadData(objc::id self, objc::SEL) { asTable(self)->reloadFromDataSource(); }

bool Table_isEditing(objc::id self, objc::SEL) { return asTable(self)->editing; }
// Applies editing to the whole table, rebuilding every row's controls.
void Table_setEditing(objc::id self, objc::SEL, bool editing) {
  asTable(self)->setEditing(editing);
}
bool Table_allowsSelectionDuringEditing(objc::id self, objc::SEL) {
  return asTable(self)->allowsSelectionDuringEditing;
}
void Table_setAllowsSelectionDuringEditing(objc::id self, objc::SEL, bool allows) {
  asTable(self)->allowsSelectionDuringEditing = allows;
}

objc::Ref<objc::Object> Table_dequeue(objc::id self, objc::SEL, std::string identifier) {
  return asTable(self)->dequeueReusableCell(identifier);
}
// The row-animation argument is ignored; rows go at once.
void Table_deleteRows(objc::id self, objc::SEL, std::vector<NSIndexPath> paths, long) {
  asTable(self)->deleteRows(paths);
}
void Table_deselectRow(objc::id self, objc::SEL, NSIndexPath path, bool animated) {
  CGRect ignored;
  // A path with no row is ignored. A real row loses both selection and highlight.
  if (!asTable(self)->rowFrame(path, ignored)) return;
  auto cell = asTable(self)->sections()[path.section].rows[path.row];
  objc::send(cell, sel_setSelected_animated, false, animated);
  objc::send(cell, sel_setHighlighted_animated, false, animated);
}

void Table_deleteControlTapped(objc::id self, objc::SEL, objc::id control) {
  NSIndexPath path;
  // A control whose cell is not one of this table's rows finds no path and is ignored.
  if (asTable(self)->indexPathOf(cellOfControl(control), path))
    asTable(self)->tapDeleteControl(path);
}
void Table_deleteConfirmationTapped(objc::id self, objc::SEL, objc::id control) {
  NSIndexPath path;
  if (asTable(self)->indexPathOf(cellOfControl(control), path))
    asTable(self)->tapDeleteConfirmation(path);
}

// Adds to the class UITableView::cls() defines. The touchesShouldCancelInContentView: added here
// replaces the scroll view's version for tables.
[[maybe_unused]] const bool kDataSourceMethodsAdded = [] {
  objc::Class* table = UITableView::cls();
  table->addMethod(sel_dataSource, &Table_dataSource);
  table->addMethod(sel_setDataSource, &Table_setDataSource);
  table->addMethod(sel_reloadData, &Table_reloadData);
  table->addMethod(sel_isEditing, &Table_isEditing);
  table->addMethod(sel_setEditing, &Table_setEditing);
  table->addMethod(sel_allowsSelectionDuringEditing, &Table_allowsSelectionDuringEditing);
  table->addMethod(sel_setAllowsSelectionDuringEditing, &Table_setAllowsSelectionDuringEditing);
  table->addMethod(sel_dequeueReusableCellWithIdentifier, &Table_dequeue);
  table->addMethod(sel_deleteRowsAtIndexPaths_withRowAnimation, &Table_deleteRows);
  table->addMethod(sel_deselectRowAtIndexPath_animated, &Table_deselectRow);
  table->addMethod(sel_deleteControlTapped, &Table_deleteControlTapped);
  table->addMethod(sel_deleteConfirmationTapped, &Table_deleteConfirmationTapped);
  table->addMethod(sel_touchesShouldCancelInContentView, &Table_touchesShouldCancel);
  return true;
}();

}  // namespace

void UITableView::reloadFromDataSource() {
  objc::Ref<objc::Object> source = dataSource.lock();
  objc::Ref<objc::Object> tableDelegate = delegate.lock();
  // Old cells that have a reuse identifier go into the pool before rebuilding, so
  // tableView:cellForRowAtIndexPath: can dequeue them. Cells without one are dropped with the old
  // sections.
  for (const Section& section : sections_)
    for (const auto& cell : section.rows)
      if (!cell->reuseIdentifier.empty()) reusableCells_[cell->reuseIdentifier].push_back(cell);

  std::vector<Section> built;
  // No data source gives 0 sections; a source that does not answer numberOfSectionsInTableView:
  // gets 1.
  const long sectionCount = !source ? 0
                            : answers(source, sel_numberOfSectionsInTableView.name)
                                ? objc::send(source, sel_numberOfSectionsInTableView, this)
                                : 1;
  for (long s = 0; s < sectionCount; ++s) {
    Section section;
    // The row count is always asked, with no respondsToSelector check.
    const long rows = objc::send(source, sel_tableView_numberOfRowsInSection, this, s);
    for (long r = 0; r < rows; ++r) {
      auto made = objc::send(source, sel_tableView_cellForRowAtIndexPath, this, NSIndexPath{s, r});
      auto* cell = objc::cast<UITableViewCell>(made.get());
      // Any non-cell answer, null included, throws before any section is replaced.
      if (!cell) throw std::logic_error("UITableView: the data source gave no cell for a row");
      section.rows.emplace_back(cell);
    }
    // Titles come from the data source, and the footer view and height from the delegate. An
    // unanswered height stays -1, so layOut picks 10 or 30.
    if (answers(source, sel_tableView_titleForHeaderInSection.name))
      section.header = objc::send(source, sel_tableView_titleForHeaderInSection, this, s);
    if (answers(source, sel_tableView_titleForFooterInSection.name))
      section.footer = objc::send(source, sel_tableView_titleForFooterInSection, this, s);
    if (answers(tableDelegate, sel_tableView_viewForFooterInSection.name)) {
      auto view = objc::send(tableDelegate, sel_tableView_viewForFooterInSection, this, s);
      section.footerView = objc::cast<UIView>(view.get());
    }
    if (answers(tableDelegate, sel_tableView_heightForFooterInSection.name))
      section.footerHeight =
          objc::send(tableDelegate, sel_tableView_heightForFooterInSection, this, s);
    built.push_back(std::move(section));
  }
  // setSections lays the rows out first, so each cell has its height before its editing controls
  // are placed by it.
  setSections(std::move(built));
  for (long s = 0; s < static_cast<long>(sections_.size()); ++s)
    for (long r = 0; r < static_cast<long>(sections_[s].rows.size()); ++r)
      showEditingControls({s, r});
}

void UITableView::setEditing(bool on) {
  // Every row is recomputed. Turning editing off gives each row no editing style and no move, so
  // its controls are removed.
  editing = on;
  for (long s = 0; s < static_cast<long>(sections_.size()); ++s)
    for (long r = 0; r < static_cast<long>(sections_[s].rows.size()); ++r)
      showEditingControls({s, r});
}

objc::Ref<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier) {
  // An unknown identifier creates an empty pool and answers null.
  auto& pool = reusableCells_[identifier];
  if (pool.empty()) return nullptr;
  // The last cell pooled is handed out first, with its selection and highlight cleared.
  objc::Ref<UITableViewCell> cell = pool.back();
  pool.pop_back();
  objc::send(cell, sel_setSelected_animated, false, false);
  objc::send(cell, sel_setHighlighted_animated, false, false);
  return cell;
}

// The row's editing state and controls, as its table's editing, the data
// source and the delegate say.
void UITableView::showEditingControls(NSIndexPath path) {
  objc::Ref<objc::Object> source = dataSource.lock();
  objc::Ref<objc::Object> tableDelegate = delegate.lock();
  UITableViewCell* cell = sections_[path.section].rows[path.row].get();
  // A row is editable only while the table edits, and only when the source does not answer
  // tableView:canEditRowAtIndexPath: or answers yes.
  const bool canEdit =
      editing && (!answers(source, sel_tableView_canEditRowAtIndexPath.name) ||
                  objc::send(source, sel_tableView_canEditRowAtIndexPath, this, path));
  long style = UITableViewCellEditingStyleNone;
  // The delegate picks the style; without it an editable row gets Delete.
  if (canEdit)
    style = answers(tableDelegate, sel_tableView_editingStyleForRowAtIndexPath.name)
                ? objc::send(tableDelegate, sel_tableView_editingStyleForRowAtIndexPath, this, path)
                : UITableViewCellEditingStyleDelete;
  // Moving also needs the source to implement tableView:moveRowAtIndexPath:toIndexPath:.
  // tableView:canMoveRowAtIndexPath: can only veto it.
  const bool canMove = canEdit &&
                       answers(source, sel_tableView_moveRowAtIndexPath_toIndexPath.name) &&
                       (!answers(source, sel_tableView_canMoveRowAtIndexPath.name) ||
                        objc::send(source, sel_tableView_canMoveRowAtIndexPath, this, path));

  // The cell hears willTransitionToState: only when its editing value actually changes.
  objc::send(cell, sel_setEditing_animated, canEdit, false);
  // Any pending confirmation is dropped whenever controls are rebuilt, for example on reloadData
  // or setEditing.
  removeControl(cell, kDeleteConfirmationTag);
  const double height = cell->frame.size.height;
  // Only the Delete style gets a control, centred vertically: in a 44-high row it sits at y 11. It
  // is labelled, for example, "Delete Mail". Any other style leaves the row without one.
  if (style == UITableViewCellEditingStyleDelete)
    addControl(cell, makeButton(this, sel_deleteControlTapped), kDeleteControlTag,
               CGRect{kDeleteControlInset, (height - kDeleteControlSide) / 2, kDeleteControlSide,
                      kDeleteControlSide},
               "Delete " + rowName(cell));
  else
    removeControl(cell, kDeleteControlTag);
  // The handle covers the full row height at the right: in a 320-wide row it starts at x 282.
  if (canMove)
    addControl(cell, objc::make<UITableViewCellReorderControl>(), kReorderControlTag,
               CGRect{cell->frame.size.width - kReorderWidth, 0, kReorderWidth, height},
               "Reorder " + rowName(cell));
  else
    removeControl(cell, kReorderControlTag);
}

bool UITableView::selectRow(NSIndexPath path) {
  CGRect ignored;
  // Returns false without effect when the table ignores touches, the path has no row, or the table
  // is editing without allowing selection then.
  if (!userInteractionEnabled || !rowFrame(path, ignored)) return false;
  if (editing && !allowsSelectionDuringEditing) return false;
  objc::Ref<UITableViewCell> cell = sections_[path.section].rows[path.row];
  // Highlights, unhighlights, then selects, as a tap would. A row with selection style None keeps
  // its state, but the delegate is still told.
  if (cell->selectionStyle != UITableViewCellSelectionStyleNone) {
    objc::send(cell, sel_setHighlighted_animated, true, false);
    objc::send(cell, sel_setHighlighted_animated, false, false);
    objc::send(cell, sel_setSelected_animated, true, false);
  }
  objc::Ref<objc::Object> tableDelegate = delegate.lock();
  if (answers(tableDelegate, sel_tableView_didSelectRowAtIndexPath.name))
    objc::send(tableDelegate, sel_tableView_didSelectRowAtIndexPath, this, path);
  return true;
}

bool UITableView::tapDeleteControl(NSIndexPath path) {
  CGRect ignored;
  if (!userInteractionEnabled || !rowFrame(path, ignored)) return false;
  objc::Ref<UITableViewCell> cell = sections_[path.section].rows[path.row];
  // Only a row currently showing a delete control can be tapped this way.
  if (!objc::send(cell, sel_viewWithTag, kDeleteControlTag)) return false;
  // One row at a time offers its confirmation.
  for (const Section& section : sections_)
    for (const auto& other : section.rows)
      if (other != cell && objc::send(other, sel_viewWithTag, kDeleteConfirmationTag)) {
        // Another row showing its confirmation returns to the plain edit-control state, and the
        // cell is told before its confirmation button goes.
        objc::send(other, sel_willTransitionToState, UITableViewCellStateShowingEditControlMask);
        other->editingState = UITableViewCellStateShowingEditControlMask;
        removeControl(other, kDeleteConfirmationTag);
      }
  objc::Ref<objc::Object> tableDelegate = delegate.lock();
  // The delegate may title the button; otherwise it reads "Delete".
  const std::string title =
      answers(tableDelegate, sel_tableView_titleForDeleteConfirmationButtonForRowAtIndexPath.name)
          ? objc::send(tableDelegate,
                       sel_tableView_titleForDeleteConfirmationButtonForRowAtIndexPath, this, path)
          : std::string("Delete");
  // The row now shows both the edit control and the confirmation.
  const unsigned long state = UITableViewCellStateShowingEditControlMask |
                              UITableViewCellStateShowingDeleteConfirmationMask;
  objc::send(cell, sel_willTransitionToState, state);
  cell->editingState = state;
  objc::Ref<UIButton> confirmation = makeButton(this, sel_deleteConfirmationTapped);
  // In a 320-wide row the confirmation starts at x 238. Its accessibility label joins the title
  // and the row's name, such as "Remove Mail" for a delegate title of "Remove".
  addControl(cell, confirmation, kDeleteConfirmationTag,
             CGRect{cell->frame.size.width - kConfirmationWidth, 0, kConfirmationWidth,
                    cell->frame.size.height},
             title + " " + rowName(cell));
  // The visible title is the title alone, on a red background.
  objc::send(confirmation, sel_setTitle_forState, title, UIControlStateNormal);
  objc::send(
      confirmation, sel_setBackgroundColor,
      objc::send(UIColor::cls(), sel_colorWithRed_green_blue_alpha, 1.0, 0.23, 0.19, 1.0).get());
  return true;
}

bool UITableView::tapDeleteConfirmation(NSIndexPath path) {
  CGRect ignored;
  if (!userInteractionEnabled || !rowFrame(path, ignored)) return false;
  objc::Ref<UITableViewCell> cell = sections_[path.section].rows[path.row];
  // Requires a confirmation on screen. Its state and button are cleared before the data source is
  // called.
  if (!objc::send(cell, sel_viewWithTag, kDeleteConfirmationTag)) return false;
  objc::send(cell, sel_willTransitionToState, UITableViewCellStateShowingEditControlMask);
  cell->editingState = UITableViewCellStateShowingEditControlMask;
  removeControl(cell, kDeleteConfirmationTag);
  objc::Ref<objc::Object> source = dataSource.lock();
  objc::Ref<objc::Object> keep(this);  // the data source may let go of the table
  // The table removes no row itself: a source without
  // tableView:commitEditingStyle:forRowAtIndexPath: leaves the row in place, and the tap still
  // returns true.
  if (answers(source, sel_tableView_commitEditingStyle_forRowAtIndexPath.name))
    objc::send(source, sel_tableView_commitEditingStyle_forRowAtIndexPath, this,
               UITableViewCellEditingStyleDelete, path);
  return true;
}

// Where a row dropped at `point` would go: the section under the point, before
// the first other row whose middle lies below it.
NSIndexPath UITableView::proposedPathAt(CGPoint point, NSIndexPath moving) const {
  // dragRow calls this only for a real row, so there is at least one section here. A point below
  // every span falls into the last section.
  long section = static_cast<long>(sectionSpans_.size()) - 1;
  for (long s = 0; s < static_cast<long>(sectionSpans_.size()); ++s)
    if (point.y < sectionSpans_[s].second) {
      section = s;
      break;
    }
  // Counts the other rows whose middle lies above the point. With rows at 35..79, 79..123 and
  // 123..167, moving row 0 and dropping at y 130: row 1's middle, 101, counts and row 2's middle,
  // 145, does not, giving {0, 1}.
  long row = 0;
  const auto& rows = sections_[section].rows;
  for (long r = 0; r < static_cast<long>(rows.size()); ++r) {
    if (section == moving.section && r == moving.row) continue;
    const CGRect f = rows[r]->frame;
    if (f.origin.y + f.size.height / 2 < point.y) ++row;
  }
  return {section, row};
}

bool UITableView::dragRow(NSIndexPath from, CGPoint point) {
  CGRect ignored;
  if (!userInteractionEnabled || !rowFrame(from, ignored)) return false;
  objc::Ref<UITableViewCell> cell = sections_[from.section].rows[from.row];
  // Only a row showing a reorder handle can be dragged.
  if (!objc::send(cell, sel_viewWithTag, kReorderControlTag)) return false;
  NSIndexPath to = proposedPathAt(point, from);
  objc::Ref<objc::Object> tableDelegate = delegate.lock();
  const char* targetName =
      sel_tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath.name;
  // The delegate may change where the row goes.
  if (answers(tableDelegate, targetName))
    to = objc::send(tableDelegate,
                    sel_tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath,
                    this, from, to);
  // A section out of range sends the row back where it came from.
  if (to.section < 0 || to.section >= static_cast<long>(sections_.size())) to = from;
  auto& origin = sections_[from.section].rows;
  // The row is removed before the insert, so to.row indexes the list without it. The clamp to
  // 0..size lets a drop past the end append.
  origin.erase(origin.begin() + from.row);
  auto& destination = sections_[to.section].rows;
  to.row = std::clamp(to.row, 0L, static_cast<long>(destination.size()));
  destination.insert(destination.begin() + to.row, cell);
  // Lays out even when nothing moved, so the rows return to their places.
  layOut();
  // The data source is told only of a real move.
  if (to == from) return true;
  objc::Ref<objc::Object> source = dataSource.lock();
  objc::send(source, sel_tableView_moveRowAtIndexPath_toIndexPath, this, from, to);
  return true;
}

// As the platform does, the rows left must be the rows the data source now
// counts; anything else is a programming error that ends the application.
void UITableView::deleteRows(const std::vector<NSIndexPath>& paths) {
  std::vector<NSIndexPath> sorted = paths;
  // Every path is checked before any row is removed, so a bad path throws with the table
  // unchanged.
  for (const NSIndexPath& path : sorted) {
    CGRect ignored;
    if (!rowFrame(path, ignored))
      throw std::logic_error("UITableView: attempt to delete a row that does not exist");
  }
  // Sorting by section, then row, both descending, means an erase never shifts a row still to be
  // erased: {0,1} and {0,3} remove row 3, then row 1.
  std::sort(sorted.begin(), sorted.end(), [](const NSIndexPath& a, const NSIndexPath& b) {
    return a.section != b.section ? a.section > b.section : a.row > b.row;
  });
  // After the sort, repeats sit next to each other, so a path given twice is removed once.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const NSIndexPath& path : sorted) {
    auto& rows = sections_[path.section].rows;
    objc::send(rows[path.row], sel_removeFromSuperview);
    rows.erase(rows.begin() + path.row);
  }
  layOut();
  objc::Ref<objc::Object> source = dataSource.lock();
  // Without a data source there is nothing to check the counts against.
  if (!source) return;
  for (long s = 0; s < static_cast<long>(sections_.size()); ++s) {
    // If the source still counts 5 after one of 5 rows is deleted, this throws, naming section s,
    // the 4 rows left and the 5 counted.
    const long counted = objc::send(source, sel_tableView_numberOfRowsInSection, this, s);
    if (counted != static_cast<long>(sections_[s].rows.size()))
      throw std::logic_error(
          "UITableView: invalid update: the number of rows in section " + std::to_string(s) +
          " after the deletion (" + std::to_string(sections_[s].rows.size()) +
          ") is not the number the data source gives (" + std::to_string(counted) + ")");
  }
}
