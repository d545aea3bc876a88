// The passphrase of the settings file. It is a build setting
// (VGP_SETTINGS_PASSPHRASE); a device's files are written with its default.
//
//   store::aes::encryptWithString(bytes, store::defaultPassphrase());
#pragma once

#include <string_view>

namespace store {

std::string_view defaultPassphrase();

}  // namespace store
