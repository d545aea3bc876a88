// Which version of a file is at a path: device, inode, size, and modification
// and status-change times to the nanosecond. A file replaced by rename always
// gets a new identity, so an unchanged identity means unchanged contents for
// files that are only ever written that way.
//
//   std::optional<ns::fs::FileIdentity> before = ns::fs::fileIdentity(path);
//   ...
//   if (ns::fs::fileIdentity(path) != before) reload();
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ns::fs {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;  // status change: permissions, links
  std::int64_t changedNanoseconds = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at a device path; nullopt when there is none (or it
// cannot be examined).
std::optional<FileIdentity> fileIdentity(std::string_view devicePath);

}  // namespace ns::fs
