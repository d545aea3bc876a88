/*
 * Keeps two process-wide registries, roles and core commands, which RoleRegistrar and
 * HostCommandRegistrar objects fill during static initialization before main runs. roleFor then
 * picks this process's role by bundle identifier, and coreCommands gives the commands that any
 * process can answer.
 */
#include "sim/host/role.h"

#include <algorithm>

namespace sim::host {
namespace {

// Function-local so that registrars in other files may run first.
std::vector<HostRole>& roleList() {
  static std::vector<HostRole>* list = new std::vector<HostRole>;
  return *list;
}

std::vector<HostCommand>& commandList() {
  static std::vector<HostCommand>* list = new std::vector<HostCommand>;
  return *list;
}

}  // namespace

// The first role whose list names the identifier wins. A role with an empty list is kept only as
// the fallback, and if several are registered the last one wins.
const HostRole* roleFor(const std::string& bundleId) {
  const HostRole* catchAll = nullptr;
  for (const HostRole& role : roleList()) {
    if (role.bundleIds.empty()) {
      catchAll = &role;
    } else if (std::find(role.bundleIds.begin(), role.bundleIds.end(), bundleId) !=
               role.bundleIds.end()) {
      return &role;
    }
  }
  return catchAll;
}

const std::vector<HostRole>& roles() { return roleList(); }
const std::vector<HostCommand>& coreCommands() { return commandList(); }

RoleRegistrar::RoleRegistrar(HostRole role) { roleList().push_back(std::move(role)); }
HostCommandRegistrar::HostCommandRegistrar(HostCommand command) {
  commandList().push_back(std::move(command));
}

}  // namespace sim::host
