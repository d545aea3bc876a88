// Files of the simulated device. Every device path ("/var/mobile/...",
// "/Library/...", "/System/...") resolves under the device root.
//
//   ns::fs::setDeviceRoot("/tmp/device-1");
//   ns::fs::writeAtomically("/var/mobile/Library/Preferences/x.plist", bytes);
//   // wrote /tmp/device-1/var/mobile/Library/Preferences/x.plist
#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/value.h"

namespace ns::fs {

void setDeviceRoot(const std::filesystem::path& hostFolder);
const std::filesystem::path& deviceRoot();

// The host path of a device path. Nothing resolves before a root is set, nor a
// relative path, nor one that would leave the device root through ".." (after
// lexical normalisation); every operation below fails on such a path.
std::optional<std::filesystem::path> hostPath(std::string_view devicePath);
// The same as text, for a system call (cheaper than building a path).
std::optional<std::string> hostPathText(std::string_view devicePath);

// Joins device path components: join("/var/mobile", "Library") == "/var/mobile/Library".
std::string join(std::string_view base, std::string_view component);

bool fileExists(std::string_view devicePath);
// Makes the folder and its missing parents; each folder made gets exactly
// `mode`, whatever the umask.
bool createDirectories(std::string_view devicePath, unsigned mode = 0755);
// An empty file; replaces contents when present. `mode` as for chmod. The
// folder must exist.
bool createEmptyFile(std::string_view devicePath, unsigned mode = 0644);
// Removes a file or a folder with its contents. Missing is not an error. The
// device root itself ("/") is never removed.
bool removeItem(std::string_view devicePath);
// The bytes of a regular file of at most `maxBytes`; nullopt for anything
// else (missing, a folder, a device or pipe, too large, unreadable).
std::optional<Data> readFile(std::string_view devicePath,
                             std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The same for a path of the host, outside the device root (a tool's input).
std::optional<Data> readHostFile(const std::filesystem::path& hostPath,
                                 std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// Writes a temporary file beside the target, flushes it and renames it over
// the target, so readers see the old or the new file whole. The file gets
// exactly `mode` whatever the umask; missing parent folders are created with
// `mode` plus search permission where it reads. On failure the old file stays
// and no temporary remains, unless the writer dies first.
bool writeAtomically(std::string_view devicePath, const Data& bytes, unsigned mode = 0644);
// Removes the temporaries that writers of `devicePath` left when they died
// before their rename. Call it only while no writer of that file can be
// running, under the lock its writers hold.
void removeStaleTemporaries(std::string_view devicePath);

}  // namespace ns::fs
