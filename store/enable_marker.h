// The enable marker: an empty file whose existence switches locking on.
//
//   store::createEnableMarker();   // owner-only, whatever the umask
//   ns::fs::fileExists(store::path::kEnableMarker);
#pragma once

namespace store {

// Creates the empty marker (0600) and a missing Preferences folder (0700).
bool createEnableMarker();

}  // namespace store
