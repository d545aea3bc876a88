// What a person sees and does of the settings panel's own dialogs in the
// Settings process: the themed alerts (the password gate) that the panel
// draws in a window of its own, and the cover that hides the panel's page
// until the gate is passed. The panel is known here only by the names of its
// classes and by the cover's tag.
//
//   std::vector<std::string> lines;
//   sim::settings::describePanelCover(lines);   // "cover: shown"
//   sim::settings::describeThemedAlerts(lines); // "themed alert \"Vellgard Pro\" ..."
#pragma once

#include <string>
#include <vector>

namespace sim::settings {

void describePanelCover(std::vector<std::string>& lines);
void describeThemedAlerts(std::vector<std::string>& lines);

}  // namespace sim::settings
