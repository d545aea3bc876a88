// The short tour the simulator plays when it runs with no scenario and no
// terminal, so that a script can run it and see it work.
#pragma once

#include <string>
#include <vector>

namespace sim {

const std::vector<std::string>& demoScript();

}  // namespace sim
