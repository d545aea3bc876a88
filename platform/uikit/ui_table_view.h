// UITableView: rows in sections, scrolled by a content offset. Only rows on
// screen have a cell to give: cellForRowAtIndexPath: answers null for a row
// scrolled out of the table's frame, as the platform does.
//
// The stand-in's table does not ask a data source: its owner hands it the
// cells section by section with setSections (a list page does so whenever
// its rows change).
//
//   table->setSections({{headerCell}, {safetyCell, passwordCell, confirmCell}});
//   objc::send(table, sel_cellForRowAtIndexPath, NSIndexPath{1, 2});   // confirmCell
//   objc::send(table, sel_setContentOffset, CGPoint{0, 600});          // scrolled away
//
// Layout (points): each section starts 35 below the previous one's end and
// ends 10 below its last row (30 when it has a footer); rows are as high as
// their cells. A table is a scroll view (ui_scroll_view.h) as tall as its rows.
//
// A person's tap on a row tells the (weak) delegate
// tableView:didSelectRowAtIndexPath:.
#pragma once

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
  };

  long style = 0;
  objc::WeakPtr<objc::Object> delegate;

  // Replaces every row; the cells become the table's subviews, as wide as it.
  void setSections(std::vector<Section> sections);
  const std::vector<Section>& sections() const { return sections_; }
  // The cell's frame in the table's content; false when there is no such row.
  bool rowFrame(NSIndexPath path, CGRect& frame) const;
  bool isRowVisible(NSIndexPath path) const;
  // The row a cell shows; false for a cell that is not one of the table's.
  bool indexPathOf(const UITableViewCell* cell, NSIndexPath& path) const;

 private:
  std::vector<Section> sections_;
};
