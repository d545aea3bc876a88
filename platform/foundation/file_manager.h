// Files of the simulated device. Every device path ("/var/mobile/...",
// "/Library/...", "/System/...") resolves under the device root.
//
//   ns::fs::setDeviceRoot("/tmp/device-1");
//   ns::fs::writeAtomically("/var/mobile/Library/Preferences/x.plist", bytes);
//   // wrote /tmp/device-1/var/mobile/Library/Preferences/x.plist
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/foundation/value.h"

namespace ns::fs {

void setDeviceRoot(const std::filesystem::path& hostFolder);
const std::filesystem::path& deviceRoot();

// The host path of a device path. Nothing resolves before a root is set, nor a
// relative path, nor one that would leave the device root through ".." (after
// lexical normalisation); every operation below fails on such a path.
std::optional<std::filesystem::path> hostPath(std::string_view devicePath);

// Joins device path components: join("/var/mobile", "Library") == "/var/mobile/Library".
std::string join(std::string_view base, std::string_view component);

bool fileExists(std::string_view devicePath);
bool createDirectories(std::string_view devicePath);
// An empty file; replaces contents when present. `mode` as for chmod. The
// folder must exist.
bool createEmptyFile(std::string_view devicePath, unsigned mode = 0644);
// Removes a file or a folder with its contents. Missing is not an error. The
// device root itself ("/") is never removed.
bool removeItem(std::string_view devicePath);
std::optional<Data> readFile(std::string_view devicePath);
// Writes a temporary file beside the target, flushes it and renames it over
// the target, so readers see the old or the new file whole. Missing parent
// folders are created. On failure the old file stays and no temporary remains.
bool writeAtomically(std::string_view devicePath, const Data& bytes, unsigned mode = 0644);
// The same for a file of the machine itself (outside the device); errno says
// why it failed.
bool writeHostFileAtomically(const std::filesystem::path& hostFile, const Data& bytes,
                             unsigned mode = 0644);

}  // namespace ns::fs
