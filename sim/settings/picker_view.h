// What a person sees and does on a grid page of the settings panel (the lock
// picker "Applications"), inside Settings' process: the loading display, the
// grid of items with their frames, opacity and marks, the action sheet on
// screen; touching an item by its name and answering the sheet.
//
//   std::vector<std::string> lines;
//   sim::settings::describeGridPage(lines);
//   //   loading: "Gathering Applications..." progress 0.25
//   //   background: SavedWallpaperDefault.png
//   //   grid: content 375 x 1045, indicators hidden
//   //   item "Mail" (16, 80, 60, 80) alpha 1 marks: lock
//   //   sheet: "Would you like to lock Mail?" [Lock] [Cancel] red: Cancel
//   sim::settings::tapGridItem("Mail");
//   sim::settings::tapSheetButton("Lock");
//
// Only platform views are read: a grid is the page's scroll view, an item a
// view in it with a name label, a mark one of the panel's mark images.
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/user_actions.h"

namespace sim::settings {

// Appends the lines for the grid page on screen; nothing on other pages.
void describeGridPage(std::vector<std::string>& lines);

ui::user::Outcome tapGridItem(const std::string& name);
ui::user::Outcome tapSheetButton(const std::string& title);

}  // namespace sim::settings
