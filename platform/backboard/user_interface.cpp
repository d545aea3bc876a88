/*
 * Writes, checks and removes a single request file; its presence is the signal, and its content is
 * the asking process's bundle identifier.
 */
#include "platform/backboard/user_interface.h"

#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"

namespace backboard {

bool restartUserInterface() {
  const std::string& asker = ns::ProcessInfo::mainBundleIdentifier();
  return ns::fs::writeAtomically(kRestartRequestFile, ns::Data(asker.begin(), asker.end()));
}

bool restartRequested() { return ns::fs::fileExists(kRestartRequestFile); }

void clearRestartRequest() { ns::fs::removeItem(kRestartRequestFile); }

}  // namespace backboard
