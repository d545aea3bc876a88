/*
 * Implements the store cipher on CommonCrypto's one-shot CCCrypt. The key is brought to 32 bytes
 * and the IV to 16, an output buffer of (input rounded down to 16) + 16 bytes is prepared, and a
 * failing status is mapped through kStatusNames to a CipherException. The digest helpers also
 * throw one when the library call does not return the output pointer.
 */
#include "store/cipher.h"

#include <array>

namespace store {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kIvLength = 16;
constexpr std::size_t kSha1Length = 16;  // the SHA-1 digest cut to one IV

struct StatusName {
  CCCryptorStatus status;
  const char* name;
  const char* reason;
};

// The names and reasons callers match on, spelling included.
constexpr StatusName kStatusNames[] = {
    {kCCParamError, "IllegalParameterValueException", "Illegal parameter value."},
    {kCCBufferTooSmall, "InsufficentBufferException",
     "Insufficent buffer provided for specified operation."},
    {kCCMemoryFailure, "MemoryAllocationFailure.", "Memory allocation failure."},
    {kCCAlignmentError, "InputAlignmentException", "Input size was not aligned properly. "},
    {kCCDecodeError, "DecryptionException.", "Input data did not decode or decrypt properly."},
    {kCCUnimplemented, "FunctionNotImplementedException",
     "Function not implemented for the current algorithm."},
};

}  // namespace

std::optional<CipherException> exceptionForStatus(CCCryptorStatus status) {
  for (const StatusName& entry : kStatusNames) {
    if (entry.status == status) return CipherException(entry.name, entry.reason);
  }
  return std::nullopt;
}

std::optional<ns::Data> cipher(const ns::Data& key, const ns::Data& value,
                               const std::optional<ns::Data>& iv, CCOperation operation,
                               CCOptions options, ns::Data* output) {
  // For example, a 10-byte key becomes its 32-byte SHA-256 digest, while a 32-byte key is used
  // unchanged.
  const ns::Data effectiveKey = key.size() == kKeyLength ? key : sha256(key);

  // Masking clears the low four bits: a 20-byte input gives 16 + 16 = 32 bytes, which is what
  // PKCS7 encryption of 20 bytes produces.
  const std::size_t capacity = (value.size() & ~std::size_t{0xF}) + kCCBlockSizeAES128;
  ns::Data ownBuffer;
  ns::Data& buffer = output != nullptr ? *output : ownBuffer;
  // A caller's buffer that is already longer is not shrunk before the call.
  if (buffer.size() < capacity) buffer.resize(capacity, 0);

  ns::Data ivBytes(kIvLength, 0);
  if (iv) ivBytes = iv->size() == kIvLength ? *iv : sha1(*iv);

  std::size_t moved = 0;
  const CCCryptorStatus status =
      CCCrypt(operation, kCCAlgorithmAES, options, effectiveKey.data(), effectiveKey.size(),
              ivBytes.data(), value.data(), value.size(), buffer.data(), buffer.size(), &moved);
  // The buffer is cut to the bytes written even when the call fails.
  if (moved < buffer.size()) buffer.resize(moved);

  if (status == kCCSuccess) {
    if (output != nullptr) return *output;
    return ownBuffer;
  }
  // Statuses not listed in kStatusNames fall through to nullopt instead of throwing.
  if (std::optional<CipherException> failure = exceptionForStatus(status)) throw *failure;
  return std::nullopt;
}

ns::Data sha1(const ns::Data& data) {
  // The library writes a whole 20-byte digest; only 16 bytes are kept.
  std::array<unsigned char, CC_SHA1_DIGEST_LENGTH> digest{};
  if (CC_SHA1(data.data(), static_cast<std::uint32_t>(data.size()), digest.data()) !=
      digest.data()) {
    throw CipherException("SHA1Exception", "Unknown");
  }
  return ns::Data(digest.begin(), digest.begin() + kSha1Length);
}

ns::Data sha256(const ns::Data& data) {
  ns::Data digest(CC_SHA256_DIGEST_LENGTH, 0);
  if (CC_SHA256(data.data(), static_cast<std::uint32_t>(data.size()), digest.data()) !=
      digest.data()) {
    throw CipherException("SHA256Exception", "Unknown");
  }
  return digest;
}

}  // namespace store
