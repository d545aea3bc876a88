// The Settings application's role in a host process ("com.apple.Preferences"):
// it boots Settings with its root list.
#include "platform/preferences/settings_application.h"
#include "sim/host/role.h"

namespace {

const sim::host::RoleRegistrar kSettings{{
    .name = "Settings",
    .bundleIds = {"com.apple.Preferences"},
    .boot = [] { ps::bootSettingsApplication(); },
    .commands = {},
}};

}  // namespace
