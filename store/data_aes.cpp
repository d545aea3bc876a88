/*
 * Thin wrappers over store::cipher for optional buffers. Each encrypt and decrypt variant fills in
 * what it leaves out (no IV, PKCS7 padding) and ends in run. String keys are passed as their
 * bytes, which cipher replaces with a SHA-256 digest unless they are exactly 32 bytes long.
 */
#include "store/data_aes.h"

#include "store/cipher.h"

namespace store::aes {
namespace {

// Copies the characters byte for byte with no conversion, so the key is exactly the bytes of the
// text as given.
ns::Data utf8Bytes(std::string_view text) { return ns::Data(text.begin(), text.end()); }

Buffer run(const Buffer& receiver, const ns::Data& key, const Buffer& iv, CCOperation operation,
           CCOptions options) {
  // An absent receiver gives an absent result without calling cipher; a failing cipher call either
  // throws CipherException or returns nullopt.
  if (!receiver) return std::nullopt;
  return cipher(key, *receiver, iv, operation, options, nullptr);
}

}  // namespace

Buffer encrypt(const Buffer& receiver, const ns::Data& key) {
  return encryptWithInitial(receiver, key, std::nullopt);
}
Buffer encryptWithString(const Buffer& receiver, std::string_view key) {
  return encryptWithInitial(receiver, utf8Bytes(key), std::nullopt);
}
Buffer encryptWithInitial(const Buffer& receiver, const ns::Data& key, const Buffer& iv) {
  // Every variant that takes no options ends here, so PKCS7 padding is their default.
  return encryptWithInitialAndPadding(receiver, key, iv, kCCOptionPKCS7Padding);
}
Buffer encryptWithPadding(const Buffer& receiver, const ns::Data& key, CCOptions options) {
  return encryptWithInitialAndPadding(receiver, key, std::nullopt, options);
}
Buffer encryptWithInitialAndPadding(const Buffer& receiver, const ns::Data& key, const Buffer& iv,
                                    CCOptions options) {
  return run(receiver, key, iv, kCCEncrypt, options);
}

Buffer decrypt(const Buffer& receiver, const ns::Data& key) {
  return decryptWithInitial(receiver, key, std::nullopt);
}
Buffer decryptWithString(const Buffer& receiver, std::string_view key) {
  return decryptWithInitial(receiver, utf8Bytes(key), std::nullopt);
}
Buffer decryptWithInitial(const Buffer& receiver, const ns::Data& key, const Buffer& iv) {
  // Decryption defaults to PKCS7 padding as encryption does, so data sealed by encrypt opens with
  // decrypt under the same key.
  return decryptWithInitialAndPadding(receiver, key, iv, kCCOptionPKCS7Padding);
}
Buffer decryptWithPadding(const Buffer& receiver, const ns::Data& key, CCOptions options) {
  return decryptWithInitialAndPadding(receiver, key, std::nullopt, options);
}
Buffer decryptWithInitialAndPadding(const Buffer& receiver, const ns::Data& key, const Buffer& iv,
                                    CCOptions options) {
  return run(receiver, key, iv, kCCDecrypt, options);
}

}  // namespace store::aes
