// The catch-all role: any application without a role of its own. It boots to
// nothing and its screen shows which application is in front.
#include "platform/foundation/process_info.h"
#include "sim/host/role.h"

namespace {

const sim::host::RoleRegistrar kApplication{{
    .name = "application",
    .bundleIds = {},
    .boot = {},
    .commands = {},
    .describeScreen =
        [](std::vector<std::string>& lines) {
          lines.push_back("application " + ns::ProcessInfo::mainBundleIdentifier());
        },
}};

}  // namespace
