// What a person sees in the Settings application, as lines of text for the
// simulator's screen printout and for test failure messages: the page stack,
// the modal page, the front page's rows with their values and badges, a
// progress panel, and the alerts.
//
//   for (const std::string& line : ps::describeSettingsScreen()) std::puts(line.c_str());
//
//   pages: Settings > Vellgard Pro
//   page "Vellgard Pro" right [Reset]
//     group "Apps"
//     switch "Enable Vellgard Pro" (EnableSwitch): on
//     link "Lock Apps" (LockAppsID) badge 12
//     secure "Password" (PasswordID): 4 characters, number pad, editing
//   alert: "Warning" "If you continue, ..." [Continue] [Cancel]
#pragma once

#include <string>
#include <vector>

namespace ps {

std::vector<std::string> describeSettingsScreen();

}  // namespace ps
