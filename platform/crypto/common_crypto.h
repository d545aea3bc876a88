// A one-shot symmetric cipher call and digests with CommonCrypto's contract,
// over OpenSSL's libcrypto.
//
//   size_t moved = 0;
//   CCCryptorStatus s = CCCrypt(kCCEncrypt, kCCAlgorithmAES, kCCOptionPKCS7Padding,
//                               key, 32, nullptr, in, inLen, out, outCapacity, &moved);
//   if (s == kCCBufferTooSmall) { /* `moved` is the size needed */ }
#pragma once

#include <cstddef>
#include <cstdint>

using CCCryptorStatus = std::int32_t;
using CCOperation = std::uint32_t;
using CCAlgorithm = std::uint32_t;
using CCOptions = std::uint32_t;

enum : CCCryptorStatus {
  kCCSuccess = 0,
  kCCParamError = -4300,
  kCCBufferTooSmall = -4301,
  kCCMemoryFailure = -4302,
  kCCAlignmentError = -4303,
  kCCDecodeError = -4304,
  kCCUnimplemented = -4305,
};
enum : CCOperation { kCCEncrypt = 0, kCCDecrypt = 1 };
enum : CCAlgorithm { kCCAlgorithmAES = 0 };
enum : CCOptions { kCCOptionPKCS7Padding = 1, kCCOptionECBMode = 2 };

constexpr std::size_t kCCBlockSizeAES128 = 16;
constexpr std::size_t CC_SHA1_DIGEST_LENGTH = 20;
constexpr std::size_t CC_SHA256_DIGEST_LENGTH = 32;

// `iv` null means 16 zero bytes (ignored in ECB). Key lengths 16, 24, 32.
CCCryptorStatus CCCrypt(CCOperation op, CCAlgorithm alg, CCOptions options, const void* key,
                        std::size_t keyLength, const void* iv, const void* dataIn,
                        std::size_t dataInLength, void* dataOut, std::size_t dataOutAvailable,
                        std::size_t* dataOutMoved);

// Write the digest to `md` and return `md`.
unsigned char* CC_SHA1(const void* data, std::uint32_t len, unsigned char* md);
unsigned char* CC_SHA256(const void* data, std::uint32_t len, unsigned char* md);
