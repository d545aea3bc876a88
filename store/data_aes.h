// Encrypt and decrypt operations on a byte buffer, as every deliverable's
// settings code calls them. The receiver may be absent (nullopt): then the
// result is absent too and nothing is raised, so a missing settings file
// decrypts to no data.
//
//   std::optional<ns::Data> file = ns::fs::readFile(path);
//   std::optional<ns::Data> plain = store::aes::decryptWithString(file, passphrase);
//
// Entry points without an option word use PKCS#7 padding (option word 1);
// those without an IV use 16 zero bytes. Failures raise store::CipherException
// (see store/cipher.h).
#pragma once

#include <optional>
#include <string_view>

#include "platform/crypto/common_crypto.h"
#include "platform/foundation/value.h"

namespace store::aes {

using Buffer = std::optional<ns::Data>;

Buffer encrypt(const Buffer& receiver, const ns::Data& key);
Buffer encryptWithString(const Buffer& receiver, std::string_view key);  // key as UTF-8
Buffer encryptWithInitial(const Buffer& receiver, const ns::Data& key, const Buffer& iv);
Buffer encryptWithPadding(const Buffer& receiver, const ns::Data& key, CCOptions options);
Buffer encryptWithInitialAndPadding(const Buffer& receiver, const ns::Data& key, const Buffer& iv,
                                    CCOptions options);

Buffer decrypt(const Buffer& receiver, const ns::Data& key);
Buffer decryptWithString(const Buffer& receiver, std::string_view key);  // key as UTF-8
Buffer decryptWithInitial(const Buffer& receiver, const ns::Data& key, const Buffer& iv);
Buffer decryptWithPadding(const Buffer& receiver, const ns::Data& key, CCOptions options);
Buffer decryptWithInitialAndPadding(const Buffer& receiver, const ns::Data& key, const Buffer& iv,
                                    CCOptions options);

}  // namespace store::aes
