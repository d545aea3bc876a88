// A row of a table: its section and its row within the section.
//
//   NSIndexPath confirm{1, 2};   // section 1, row 2
//   objc::send(table, sel_cellForRowAtIndexPath, confirm);
#pragma once

struct NSIndexPath {
  long section = 0;
  long row = 0;
  bool operator==(const NSIndexPath&) const = default;
};
