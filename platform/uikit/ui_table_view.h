// UITableView: rows in sections, scrolled by a content offset. Only rows on
// screen have a cell to give: cellForRowAtIndexPath: answers null for a row
// scrolled out of the table's frame, as the platform does.
//
// A list page hands the table its cells section by section with
// setSections whenever its rows change. A table with a data source
// (table_selectors.h) asks it instead, on reloadData; such a table also
// shows the editing controls of its rows while editing, and reuses cells.
//
//   table->setSections({{headerCell}, {safetyCell, passwordCell, confirmCell}});
//   objc::send(table, sel_cellForRowAtIndexPath, NSIndexPath{1, 2});   // confirmCell
//   objc::send(table, sel_setContentOffset, CGPoint{0, 600});          // scrolled away
//
// Layout (points): each section starts 35 below the previous one's end and
// ends 10 below its last row (30 when it has a footer, or the footer height
// its delegate gives); rows are as high as their cells. A table is a scroll
// view (ui_scroll_view.h) as tall as its rows.
//
// A person's tap on a row tells the (weak) delegate
// tableView:didSelectRowAtIndexPath: (while editing, only when the table
// allows selection during editing). In a data-source table a person also
// taps a row's delete control and then its confirmation button, and drags a
// row by its reorder control. The controls are named after the row (its
// cell's accessibility label, else its text): "Delete Mail", the confirmation
// "Delete Mail" (or the delegate's title and the name), "Reorder Mail".
//
//   table->selectRow(NSIndexPath{0, 0});           // tableView:didSelectRowAtIndexPath:
//   table->tapDeleteControl(NSIndexPath{0, 2});     // shows "Delete" (or the delegate's title)
//   table->tapDeleteConfirmation(NSIndexPath{0, 2});
//   table->dragRow(NSIndexPath{1, 0}, CGPoint{20, 400});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/uikit/index_path.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_table_view_cell.h"

class UITableView : public UIScrollView {
 public:
  static objc::Class* cls();

  struct Section {
    std::vector<objc::Ref<UITableViewCell>> rows;
    std::string footer;
    std::string header{};            // a title shown above the rows
    objc::Ref<UIView> footerView{};  // shown below the rows
    double footerHeight = -1;        // below 0: as the footer text needs
  };

  long style = 0;
  objc::WeakPtr<objc::Object> dataSource;
  objc::WeakPtr<objc::Object> delegate;
  bool editing = false;
  bool allowsSelectionDuringEditing = false;

  // Replaces every row; the cells become the table's subviews, as wide as it.
  void setSections(std::vector<Section> sections);
  const std::vector<Section>& sections() const { return sections_; }
  // The cell's frame in the table's content; false when there is no such row.
  bool rowFrame(NSIndexPath path, CGRect& frame) const;
  bool isRowVisible(NSIndexPath path) const;
  // The row a cell shows; false for a cell that is not one of the table's.
  bool indexPathOf(const UITableViewCell* cell, NSIndexPath& path) const;

  // A person's touches; each returns whether it reached the table.
  bool selectRow(NSIndexPath path);
  bool tapDeleteControl(NSIndexPath path);
  bool tapDeleteConfirmation(NSIndexPath path);
  // Drags a movable row by its reorder control and drops it at `point` (in
  // the table's content).
  bool dragRow(NSIndexPath from, CGPoint point);

  // Data-source tables: reloadData, cell reuse and row deletion.
  void reloadFromDataSource();
  void setEditing(bool on);
  objc::Ref<UITableViewCell> dequeueReusableCell(const std::string& identifier);
  void deleteRows(const std::vector<NSIndexPath>& paths);

 private:
  void layOut();
  void showEditingControls(NSIndexPath path);
  NSIndexPath proposedPathAt(CGPoint point, NSIndexPath moving) const;

  std::vector<Section> sections_;
  std::vector<std::pair<double, double>> sectionSpans_;  // top and bottom of each section
  std::map<std::string, std::vector<objc::Ref<UITableViewCell>>> reusableCells_;
  std::vector<objc::Ref<UIView>> decorations_;  // section titles and footer views
};
