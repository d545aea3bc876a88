// The settings cipher: one AES operation with the store's key and IV rules,
// and the digests that turn key and IV material into the right length.
//
//   ns::Data sealed = *store::cipher(key, plain, std::nullopt, kCCEncrypt,
//                                    kCCOptionPKCS7Padding, nullptr);
//   try {
//     store::cipher(wrongKey, sealed, std::nullopt, kCCDecrypt, kCCOptionPKCS7Padding, nullptr);
//   } catch (const store::CipherException& e) {
//     e.name();    // "DecryptionException."
//   }
//
// Key: 32 bytes are used as they are, any other length is replaced by its
// SHA-256 digest, so the cipher is always AES-256. IV: none means 16 zero
// bytes, 16 bytes are used as they are, any other length is replaced by the
// first 16 bytes of its SHA-1 digest.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/crypto/common_crypto.h"
#include "platform/foundation/value.h"

namespace store {

// A failure of the cipher library, carrying the name and reason callers see.
class CipherException : public std::runtime_error {
 public:
  CipherException(std::string name, std::string reason)
      : std::runtime_error(reason), name_(std::move(name)), reason_(std::move(reason)) {}
  const std::string& name() const { return name_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string name_;
  std::string reason_;
};

// The exception a library status is raised as; nullopt for success and for
// statuses that are not named.
std::optional<CipherException> exceptionForStatus(CCCryptorStatus status);

// Runs one AES operation (kCCEncrypt or kCCDecrypt) with `options` passed to
// the library unchanged. `output`, when given, is the caller's growable buffer:
// it is lengthened to the capacity ((input length rounded down to 16) + 16)
// if shorter, and in every case cut to the bytes produced. Returns the output
// (a copy of the caller's buffer when one was given), throws CipherException
// for the library's named failures, and returns nullopt for any other status.
std::optional<ns::Data> cipher(const ns::Data& key, const ns::Data& value,
                               const std::optional<ns::Data>& iv, CCOperation operation,
                               CCOptions options, ns::Data* output);

// The first 16 bytes of the SHA-1 digest.
ns::Data sha1(const ns::Data& data);
// The 32-byte SHA-256 digest.
ns::Data sha256(const ns::Data& data);

}  // namespace store
