// The platform log (NSLog): one line per call to the process's log sink.
//
//   ns::log("Vellgard Pro iOS 8 Settings " + version + " Loaded");
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ns {

void log(const std::string& line);
// Default sink: standard error, prefixed with the bundle identifier.
void setLogSink(std::function<void(const std::string&)> sink);
// Every line logged by this process so far (for tests and the simulator).
const std::vector<std::string>& loggedLines();

}  // namespace ns
