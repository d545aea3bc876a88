/*
 * Holds one process-wide ProcessInfo that set replaces whole and the static accessors read. The
 * bundle path is derived from the bundle identifier, and the process identifier comes from getpid.
 */
#include "platform/foundation/process_info.h"

#include <unistd.h>

namespace ns {
namespace {

ProcessInfo& current() {
  static ProcessInfo* info = new ProcessInfo;
  return *info;
}

}  // namespace

void ProcessInfo::set(ProcessInfo info) { current() = std::move(info); }
// The returned references point into the current info, so a later set replaces the strings they
// refer to.
const std::string& ProcessInfo::mainBundleIdentifier() { return current().bundleIdentifier; }
const std::string& ProcessInfo::homeDirectory() { return current().home; }
std::string ProcessInfo::mainBundlePath() {
  const std::string& id = current().bundleIdentifier;
  if (id == "com.apple.springboard") return "/System/Library/CoreServices/SpringBoard.app";
  return "/Applications/" + id + ".app";
}

int ProcessInfo::processIdentifier() { return static_cast<int>(getpid()); }

}  // namespace ns
