// A table that asks a data source: rows, titles and footers, editing
// controls, deletion with its confirmation, moves by dragging, selection and
// cell reuse.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_touch.h"
#include "platform/uikit/ui_window.h"

namespace {

// Sections of row texts. Section 0 is fixed (no editing); moves and
// deletions change the texts, as a page's model would.
class Rows : public NSObject {
 public:
  // Registers the data source methods once and returns the class object.
  static objc::Class* cls();
  // The model: one vector of row texts per section, read by every data source callback.
  std::vector<std::vector<std::string>> sections;
  // Log of commit, move and select callbacks in the order the table made them; tests compare it
  // whole.
  std::vector<std::string> calls;
  // Counts only newly built cells, not those dequeued for reuse.
  long cellsMade = 0;
  bool keepDeletedRow = false;  // forgets to drop the row from its model
  // When set, Rows_target turns any move across sections into a move back to the starting path.
  bool pinToOwnSection = false;
};

// The callbacks receive self as objc::id; this cast relies on the table's data source and delegate
// being the Rows object.
Rows* asRows(objc::id self) { return static_cast<Rows*>(self); }

long Rows_sections(objc::id self, objc::SEL, objc::id) {
  return static_cast<long>(asRows(self)->sections.size());
}
long Rows_rows(objc::id self, objc::SEL, objc::id, long section) {
  return static_cast<long>(asRows(self)->sections[section].size());
}
// Asks the table for a reusable "Row" cell and builds one only when none is available, which is
// what AReloadReusesItsCells counts.
objc::Ref<objc::Object> Rows_cell(objc::id self, objc::SEL, objc::id table, NSIndexPath path) {
  objc::Ref<objc::Object> cell =
      objc::send(table, sel_dequeueReusableCellWithIdentifier, std::string("Row"));
  if (!cell) {
    cell = objc::make<UITableViewCell>();
    objc::send(cell, sel_initWithStyle_reuseIdentifier, UITableViewCellStyleDefault,
               std::string("Row"));
    ++asRows(self)->cellsMade;
  }
  objc::send(objc::send(cell, sel_textLabel), sel_setText,
             asRows(self)->sections[path.section][path.row]);
  // Section 0 rows get no selection highlight, but they can still be selected.
  if (path.section == 0) objc::send(cell, sel_setSelectionStyle, UITableViewCellSelectionStyleNone);
  return cell;
}
std::string Rows_header(objc::id, objc::SEL, objc::id, long section) {
  // Section 0 gets an empty title; the header test finds no label for it, only "Section 1" and
  // "Section 2".
  return section == 0 ? "" : "Section " + std::to_string(section);
}
double Rows_footerHeight(objc::id self, objc::SEL, objc::id, long section) {
  // Only the last section gets a 40-point footer; with three sections that is section 2.
  return section + 1 == static_cast<long>(asRows(self)->sections.size()) ? 40 : 0;
}
// Section 0 cannot be edited, so it gets neither delete nor reorder controls.
bool Rows_canEdit(objc::id, objc::SEL, objc::id, NSIndexPath path) { return path.section != 0; }
long Rows_style(objc::id, objc::SEL, objc::id, NSIndexPath path) {
  // Section 1 rows get the delete style. Section 2 rows are editable with no style, so they show
  // only the reorder control.
  return path.section == 1 ? UITableViewCellEditingStyleDelete : UITableViewCellEditingStyleNone;
}
std::string Rows_confirmTitle(objc::id, objc::SEL, objc::id, NSIndexPath) { return "Unlock"; }
// Logs "commit style section,row" ("commit 1 1,1" for a delete of Notes). It drops the row from
// the model and then tells the table to delete it; when keepDeletedRow leaves the count unchanged,
// the table throws std::logic_error.
void Rows_commit(objc::id self, objc::SEL, objc::id table, long style, NSIndexPath path) {
  Rows* rows = asRows(self);
  rows->calls.push_back("commit " + std::to_string(style) + " " + std::to_string(path.section) +
                        "," + std::to_string(path.row));
  if (!rows->keepDeletedRow)
    rows->sections[path.section].erase(rows->sections[path.section].begin() + path.row);
  objc::send(table, sel_deleteRowsAtIndexPaths_withRowAnimation, std::vector<NSIndexPath>{path},
             UITableViewRowAnimationFade);
}
NSIndexPath Rows_target(objc::id self, objc::SEL, objc::id, NSIndexPath from, NSIndexPath to) {
  // Returning `from` leaves the row where it was, and the table then makes no move call.
  return asRows(self)->pinToOwnSection && to.section != from.section ? from : to;
}
void Rows_move(objc::id self, objc::SEL, objc::id, NSIndexPath from, NSIndexPath to) {
  Rows* rows = asRows(self);
  rows->calls.push_back("move " + std::to_string(from.section) + "," + std::to_string(from.row) +
                        " to " + std::to_string(to.section) + "," + std::to_string(to.row));
  auto& origin = rows->sections[from.section];
  // The text is copied before erase so it survives the removal.
  const std::string text = origin[from.row];
  origin.erase(origin.begin() + from.row);
  auto& destination = rows->sections[to.section];
  // The insert index is applied after the erase. Moving 1,0 to 2,1 turns {Add},{Mail,Notes},{Maps}
  // into {Add},{Notes},{Maps,Mail}.
  destination.insert(destination.begin() + to.row, text);
}
void Rows_didSelect(objc::id self, objc::SEL, objc::id table, NSIndexPath path) {
  asRows(self)->calls.push_back("select " + std::to_string(path.section) + "," +
                                std::to_string(path.row));
  // Deselects at once, which is why the selection test sees the row unselected after the call.
  objc::send(table, sel_deselectRowAtIndexPath_animated, path, true);
}

objc::Class* Rows::cls() {
  // The static local defines "TestRows" on the first call only, and later calls return the same
  // class.
  static objc::Class* c = objc::defineClass<Rows>("TestRows", NSObject::cls(), [](objc::Class* k) {
    k->addMethod(sel_numberOfSectionsInTableView, &Rows_sections);
    k->addMethod(sel_tableView_numberOfRowsInSection, &Rows_rows);
    k->addMethod(sel_tableView_cellForRowAtIndexPath, &Rows_cell);
    k->addMethod(sel_tableView_titleForHeaderInSection, &Rows_header);
    k->addMethod(sel_tableView_heightForFooterInSection, &Rows_footerHeight);
    k->addMethod(sel_tableView_canEditRowAtIndexPath, &Rows_canEdit);
    k->addMethod(sel_tableView_editingStyleForRowAtIndexPath, &Rows_style);
    k->addMethod(sel_tableView_titleForDeleteConfirmationButtonForRowAtIndexPath,
                 &Rows_confirmTitle);
    k->addMethod(sel_tableView_commitEditingStyle_forRowAtIndexPath, &Rows_commit);
    k->addMethod(sel_tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath,
                 &Rows_target);
    k->addMethod(sel_tableView_moveRowAtIndexPath_toIndexPath, &Rows_move);
    k->addMethod(sel_tableView_didSelectRowAtIndexPath, &Rows_didSelect);
  });
  return c;
}

class DataSourceTable : public testing::Test {
 protected:
  void SetUp() override {
    // Three sections: a fixed one, a deletable-and-movable one and a movable-only one.
    rows->sections = {{"Add"}, {"Mail", "Notes"}, {"Maps"}};
    objc::send(table, sel_initWithFrame_style, CGRect{0, 0, 320, 600}, UITableViewStyleGrouped);
    objc::send(table, sel_setDataSource, static_cast<objc::id>(rows.get()));
    objc::send(table, sel_setDelegate, static_cast<objc::id>(rows.get()));
    objc::send(table, sel_setEditing, true);
    objc::send(table, sel_setAllowsSelectionDuringEditing, true);
    // Builds the four cells from the data source, so cellsMade is 4 once SetUp ends.
    objc::send(table, sel_reloadData);
  }

  // The row texts as the table shows them, section by section.
  std::vector<std::vector<std::string>> shown() const {
    // Reads the texts back from the table's own cells, not the model, so comparing with
    // rows->sections checks that the table follows the model.
    std::vector<std::vector<std::string>> texts;
    for (const auto& section : table->sections()) {
      texts.emplace_back();
      for (const auto& cell : section.rows)
        texts.back().push_back(static_cast<UILabel*>(cell->textLabel.get())->text);
    }
    return texts;
  }
  UITableViewCell* row(long section, long r) const {
    return table->sections()[section].rows[r].get();
  }
  // A control is present when a subview with its tag can be found in the cell.
  static bool has(UITableViewCell* cell, long tag) {
    return objc::send(cell, sel_viewWithTag, tag) != nullptr;
  }

  objc::Ref<Rows> rows = objc::make<Rows>();
  objc::Ref<UITableView> table = objc::make<UITableView>();
};

// Tags under which the table places its delete control, delete confirmation button and reorder
// control in a cell; the tests look the controls up by these.
constexpr long kDeleteControl = -7001;
constexpr long kConfirmation = -7002;
constexpr long kReorder = -7003;

TEST_F(DataSourceTable, RowsTitlesAndFootersComeFromTheDataSource) {
  EXPECT_EQ(shown(), rows->sections);
  // Section 0 from 0 to 35 + 44 + 0 (its footer height); section 1 from 79.
  EXPECT_EQ(row(0, 0)->frame, (CGRect{0, 35, 320, 44}));
  // Rows are 44 points high and each section adds 35 above its first row; section 1 begins after
  // section 0's 79.
  EXPECT_EQ(row(1, 0)->frame.origin.y, 79 + 35);
  // Section 1 holds two rows (88 points), so section 2's first row is at 79 + 35 + 88 + 35 = 237.
  EXPECT_EQ(row(2, 0)->frame.origin.y, 79 + 35 + 88 + 35);
  std::vector<std::string> titles;
  // Only UILabel subviews are collected, so the missing section 0 title shows up as no entry
  // rather than an empty one.
  for (const auto& view : table->subviews)
    if (auto* label = objc::cast<UILabel>(view.get())) titles.push_back(label->text);
  EXPECT_EQ(titles, (std::vector<std::string>{"Section 1", "Section 2"}));
}

TEST_F(DataSourceTable, EditingShowsTheControlsEachRowIsAllowed) {
  struct Case {
    long section;
    bool editing, deleteControl, reorder;
  } cases[] = {{0, false, false, false}, {1, true, true, true}, {2, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    UITableViewCell* cell = row(c.section, 0);
    EXPECT_EQ(cell->editing, c.editing);
    EXPECT_EQ(has(cell, kDeleteControl), c.deleteControl);
    EXPECT_EQ(has(cell, kReorder), c.reorder);
  }
  // Leaving editing removes the controls that section 1 had.
  objc::send(table, sel_setEditing, false);
  EXPECT_FALSE(row(1, 0)->editing);
  EXPECT_FALSE(has(row(1, 0), kDeleteControl));
  EXPECT_FALSE(has(row(1, 0), kReorder));
}

TEST_F(DataSourceTable, ADeleteAsksForConfirmationWithTheDelegatesTitle) {
  // Confirming before any delete control was tapped is refused.
  EXPECT_FALSE(table->tapDeleteConfirmation({1, 1}));  // no confirmation shown yet
  ASSERT_TRUE(table->tapDeleteControl({1, 0}));
  ASSERT_TRUE(table->tapDeleteControl({1, 1}));  // moves the confirmation to this row
  EXPECT_FALSE(has(row(1, 0), kConfirmation));
  auto* confirm = objc::cast<UIButton>(objc::send(row(1, 1), sel_viewWithTag, kConfirmation).get());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->currentTitle(), "Unlock");
  // While confirming, the cell reports both the edit control and the delete confirmation state
  // bits.
  EXPECT_EQ(row(1, 1)->editingState, UITableViewCellStateShowingEditControlMask |
                                         UITableViewCellStateShowingDeleteConfirmationMask);
  EXPECT_TRUE(confirm->tap());  // the button itself commits
  EXPECT_EQ(rows->calls, (std::vector<std::string>{"commit 1 1,1"}));
  EXPECT_EQ(shown(), (std::vector<std::vector<std::string>>{{"Add"}, {"Mail"}, {"Maps"}}));
  // Section 2 rows have no delete style, so there is no delete control to tap.
  EXPECT_FALSE(table->tapDeleteControl({2, 0}));  // a row without the delete style
}

TEST_F(DataSourceTable, DeletingRowsTheDataSourceStillCountsIsAnError) {
  rows->keepDeletedRow = true;
  ASSERT_TRUE(table->tapDeleteControl({1, 0}));
  // The table checks the data source's row count after the delete, and the unchanged count makes
  // it throw.
  EXPECT_THROW(table->tapDeleteConfirmation({1, 0}), std::logic_error);
}

TEST_F(DataSourceTable, ADraggedRowGoesWhereItIsDroppedUnlessTheDelegateSaysOtherwise) {
  const double mapsSection = row(2, 0)->frame.origin.y;
  // The drop point lies 40 points into Maps's 44-point row, which the table reads as below Maps,
  // giving target 2,1.
  ASSERT_TRUE(table->dragRow({1, 0}, CGPoint{10, mapsSection + 40}));  // below "Maps"
  EXPECT_EQ(rows->calls, (std::vector<std::string>{"move 1,0 to 2,1"}));
  EXPECT_EQ(shown(), (std::vector<std::vector<std::string>>{{"Add"}, {"Notes"}, {"Maps", "Mail"}}));

  rows->calls.clear();
  rows->pinToOwnSection = true;
  // The point 40 lies inside section 0's row (35 to 79). The pin sends the row back to 2,0 with no
  // move call, yet the drag itself still reports success.
  ASSERT_TRUE(table->dragRow({2, 0}, CGPoint{10, 40}));  // into section 0: refused
  EXPECT_TRUE(rows->calls.empty());
  EXPECT_EQ(shown(), rows->sections);
  // Section 0 rows cannot be edited, so there is no reorder control to drag.
  EXPECT_FALSE(table->dragRow({0, 0}, CGPoint{10, 300}));  // no reorder control
}

// A finger on the reorder control drags the row instead of scrolling the
// table, and drops it where it lifts (the table scrolled 20 points down).
TEST_F(DataSourceTable, AFingerOnTheReorderControlDragsTheRow) {
  auto window = objc::make<UIWindow>();
  objc::send(window, sel_initWithFrame, CGRect{0, 0, 320, 600});
  objc::send(window, sel_addSubview, static_cast<objc::id>(table.get()));
  objc::send(table, sel_setContentSize, CGSize{320, 1000});
  // Scrolling by 20 shifts rows on screen by 20 points, which the drop position below must undo.
  objc::send(table, sel_setContentOffset, CGPoint{0, 20});
  UIView* handle = objc::cast<UIView>(objc::send(row(1, 0), sel_viewWithTag, kReorder).get());
  const CGRect at = handle->screenFrame();
  const CGPoint start{at.origin.x + 10, at.origin.y + 10};
  // The row's frame is in content coordinates; subtracting the 20-point offset gives the window
  // position 40 points into Maps.
  const double belowMaps = row(2, 0)->frame.origin.y + 40 - 20;

  // The touch must land on the reorder handle itself for the row to be dragged rather than the
  // table scrolled.
  ASSERT_EQ(ui::touch::down(window.get(), start), handle);
  ui::touch::move(CGPoint{start.x, belowMaps / 2});
  ui::touch::move(CGPoint{start.x, belowMaps});
  ui::touch::up(CGPoint{start.x, belowMaps});
  // The unchanged offset shows that the finger moved the row and not the table.
  EXPECT_EQ(table->contentOffset, (CGPoint{0, 20}));
  EXPECT_EQ(rows->calls, (std::vector<std::string>{"move 1,0 to 2,1"}));
  EXPECT_EQ(shown(), (std::vector<std::vector<std::string>>{{"Add"}, {"Notes"}, {"Maps", "Mail"}}));
}

// Each editing control is named after the row it acts on.
TEST_F(DataSourceTable, TheEditingControlsAreNamedAfterTheirRow) {
  // A row's accessibility label, when set, takes the place of its text in its controls' names.
  objc::send(row(1, 1), sel_setAccessibilityLabel, std::string("Notes, Locked"));
  objc::send(table, sel_setEditing, true);
  ASSERT_TRUE(table->tapDeleteControl({1, 0}));
  auto label = [&](long section, long r, long tag) -> std::string {
    return objc::send(objc::send(row(section, r), sel_viewWithTag, tag), sel_accessibilityLabel);
  };
  EXPECT_EQ(label(1, 0, kDeleteControl), "Delete Mail");
  // The confirmation is named with the data source's title, "Unlock", not "Delete".
  EXPECT_EQ(label(1, 0, kConfirmation), "Unlock Mail");
  EXPECT_EQ(label(1, 0, kReorder), "Reorder Mail");
  EXPECT_EQ(label(1, 1, kDeleteControl), "Delete Notes, Locked");
}

TEST_F(DataSourceTable, SelectionWhileEditingFollowsTheTableAndTheCellsStyle) {
  // Selection is allowed during editing, and section 0's no-highlight style does not stop the
  // delegate from being told.
  ASSERT_TRUE(table->selectRow({0, 0}));
  EXPECT_EQ(rows->calls, (std::vector<std::string>{"select 0,0"}));
  EXPECT_FALSE(row(0, 0)->selected);  // deselected by the delegate

  objc::send(table, sel_setAllowsSelectionDuringEditing, false);
  EXPECT_FALSE(table->selectRow({1, 0}));
  objc::send(table, sel_setUserInteractionEnabled, false);
  // With user interaction off, the table refuses the delete control tap as well.
  EXPECT_FALSE(table->tapDeleteControl({1, 0}));
}

TEST_F(DataSourceTable, AReloadReusesItsCells) {
  EXPECT_EQ(rows->cellsMade, 4);
  rows->sections[1].push_back("Photos");
  objc::send(table, sel_reloadData);
  // Only the added row needs a new cell; the four earlier cells come back through
  // dequeueReusableCellWithIdentifier.
  EXPECT_EQ(rows->cellsMade, 5);
  EXPECT_EQ(shown(), rows->sections);
}

}  // namespace
