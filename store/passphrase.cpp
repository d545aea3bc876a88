/*
 * Exposes the build-time passphrase macro as a view of its string literal.
 */
#include "store/passphrase.h"

namespace store {

std::string_view defaultPassphrase() { return VGP_SETTINGS_PASSPHRASE; }

}  // namespace store
