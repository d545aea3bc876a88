// What a host process does beyond the common core: its role.
//
// A role names the bundle identifiers it plays, boots after the modules have
// loaded and adds control commands. Each role registers itself from its own
// source file:
//
//   namespace {
//   const sim::host::RoleRegistrar kSpringBoard{{
//       .name = "SpringBoard",
//       .bundleIds = {"com.apple.springboard"},
//       .boot = [] { buildHomeScreen(); },
//       .commands = {{"home", "home", "presses the Home button", &home}},
//   }};
//   }
//
// Commands every process answers (ping, settle, ...) register the same way
// through HostCommandRegistrar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/protocol/control_protocol.h"

namespace sim::host {

using protocol::Reply;
using protocol::Request;

struct HostCommand {
  std::string name;
  std::string usage;    // "advance SECONDS"
  std::string summary;  // one line for help
  std::function<Reply(const Request&)> handler;
};

struct HostRole {
  std::string name;
  // Bundle identifiers this role plays; empty: any application without a role of its own.
  std::vector<std::string> bundleIds;
  std::function<void()> boot;
  std::vector<HostCommand> commands;
};

// The role for a bundle identifier: the one naming it, else the catch-all role.
// Null only when no catch-all role is linked in.
const HostRole* roleFor(const std::string& bundleId);
const std::vector<HostRole>& roles();

const std::vector<HostCommand>& coreCommands();

struct RoleRegistrar {
  explicit RoleRegistrar(HostRole role);
};
struct HostCommandRegistrar {
  explicit HostCommandRegistrar(HostCommand command);
};

}  // namespace sim::host
