/*
 * Creates the enable marker, first making its Preferences folder; false when either step fails.
 */
#include "store/enable_marker.h"

#include "platform/foundation/file_manager.h"
#include "store/paths.h"

namespace store {

bool createEnableMarker() {
  return ns::fs::createDirectories(path::kPreferencesFolder, 0700) &&
         ns::fs::createEmptyFile(path::kEnableMarker, 0600);
}

}  // namespace store
