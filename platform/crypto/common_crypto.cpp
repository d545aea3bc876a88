#include "platform/crypto/common_crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const EVP_CIPHER* aesCipher(std::size_t keyLength, bool ecb) {
  switch (keyLength) {
    case 16:
      return ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    case 24:
      return ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
    case 32:
      return ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

// The bytes an operation may produce: the whole padded length when encrypting
// with padding, else the input length (padding only ever shrinks a decryption).
std::size_t outputNeeded(CCOperation op, bool padding, std::size_t inLength) {
  if (op == kCCEncrypt && padding) return (inLength / kCCBlockSizeAES128 + 1) * kCCBlockSizeAES128;
  return inLength;
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Scratch space that may hold plaintext: wiped before it is released.
struct WipedBuffer {
  std::vector<unsigned char> bytes;
  explicit WipedBuffer(std::size_t size) : bytes(size) {}
  ~WipedBuffer() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

}  // namespace

CCCryptorStatus CCCrypt(CCOperation op, CCAlgorithm alg, CCOptions options, const void* key,
                        std::size_t keyLength, const void* iv, const void* dataIn,
                        std::size_t dataInLength, void* dataOut, std::size_t dataOutAvailable,
                        std::size_t* dataOutMoved) {
  if (dataOutMoved != nullptr) *dataOutMoved = 0;
  // Only AES is provided; the other algorithms of the interface are not.
  if (alg != kCCAlgorithmAES) return kCCUnimplemented;
  if (op != kCCEncrypt && op != kCCDecrypt) return kCCParamError;
  const bool padding = (options & kCCOptionPKCS7Padding) != 0;
  const bool ecb = (options & kCCOptionECBMode) != 0;
  const EVP_CIPHER* cipher = aesCipher(keyLength, ecb);
  if (cipher == nullptr || key == nullptr) return kCCParamError;
  if (dataIn == nullptr && dataInLength != 0) return kCCParamError;
  if (dataInLength > static_cast<std::size_t>(INT_MAX) - 2 * kCCBlockSizeAES128) {
    return kCCParamError;  // beyond what one EVP call takes
  }

  // OpenSSL reports every misaligned case as one final-block failure, so the
  // lengths are checked here first. A padded ciphertext holds at least one
  // block: an empty one is misaligned too.
  const bool aligned = dataInLength % kCCBlockSizeAES128 == 0;
  if ((!padding || op == kCCDecrypt) && !aligned) return kCCAlignmentError;
  if (padding && op == kCCDecrypt && dataInLength == 0) return kCCAlignmentError;

  const std::size_t needed = outputNeeded(op, padding, dataInLength);
  if (dataOutAvailable < needed || (dataOut == nullptr && needed != 0)) {
    if (dataOutMoved != nullptr) *dataOutMoved = needed;
    return kCCBufferTooSmall;
  }

  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return kCCMemoryFailure;
  static const unsigned char kZeroIv[kCCBlockSizeAES128] = {};
  const auto* ivBytes = static_cast<const unsigned char*>(iv != nullptr ? iv : kZeroIv);
  const auto* keyBytes = static_cast<const unsigned char*>(key);
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ecb ? nullptr : ivBytes,
                        op == kCCEncrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0) != 1) {
    return kCCParamError;
  }

  // EVP may write up to a block beyond the final length while it works, and
  // the caller's buffer may overlap the input: work in scratch space.
  WipedBuffer scratch(dataInLength + kCCBlockSizeAES128);
  int updateLength = 0;
  int finalLength = 0;
  if (EVP_CipherUpdate(ctx.get(), scratch.bytes.data(), &updateLength,
                       static_cast<const unsigned char*>(dataIn),
                       static_cast<int>(dataInLength)) != 1) {
    return kCCParamError;
  }
  if (EVP_CipherFinal_ex(ctx.get(), scratch.bytes.data() + updateLength, &finalLength) != 1) {
    // Lengths are valid by now, so only a decryption's padding can be wrong.
    return op == kCCDecrypt ? kCCDecodeError : kCCParamError;
  }
  const std::size_t produced = static_cast<std::size_t>(updateLength + finalLength);
  if (produced != 0) std::memcpy(dataOut, scratch.bytes.data(), produced);
  if (dataOutMoved != nullptr) *dataOutMoved = produced;
  return kCCSuccess;
}

unsigned char* CC_SHA1(const void* data, std::uint32_t len, unsigned char* md) {
  if (EVP_Digest(data, len, md, nullptr, EVP_sha1(), nullptr) != 1) return nullptr;
  return md;
}

unsigned char* CC_SHA256(const void* data, std::uint32_t len, unsigned char* md) {
  if (EVP_Digest(data, len, md, nullptr, EVP_sha256(), nullptr) != 1) return nullptr;
  return md;
}
