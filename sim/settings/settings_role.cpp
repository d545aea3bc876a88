// The Settings application's role in a host process ("com.apple.Preferences"):
// it boots Settings with its root list, and tells the page Settings would
// reopen at its next start:
//
//   send com.apple.Preferences saved-position     -> "prefs:root=VellgardProSettings8", or "none"
#include "platform/preferences/settings_application.h"
#include "sim/host/role.h"

namespace {

sim::host::Reply savedPosition(const sim::host::Request&) {
  const std::string& url = ps::savedPositionURL();
  return {{url.empty() ? std::string("none") : url}};
}

const sim::host::RoleRegistrar kSettings{{
    .name = "Settings",
    .bundleIds = {"com.apple.Preferences"},
    .boot = [] { ps::bootSettingsApplication(); },
    .commands = {{"saved-position", "saved-position",
                  "the page Settings would reopen at its next start, or none", &savedPosition}},
}};

}  // namespace
