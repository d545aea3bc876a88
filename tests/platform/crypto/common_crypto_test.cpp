/*
 * Checks the CCCrypt AES wrapper against fixed vectors, round trips, the status and moved count
 * that each bad input yields, and the CC_SHA1 and CC_SHA256 digests. Most tests go through crypt.
 * It sizes an output buffer to a given capacity, makes one CCCrypt call and trims the buffer to
 * the reported count only on success. Failure cases therefore still see the full buffer and
 * whatever count was written.
 */
#include "platform/crypto/common_crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Turns each pair of hex digits into one byte. A trailing odd digit is dropped because the loop
// needs i + 1 inside the string, and a non-hex pair makes std::stoi throw.
Bytes fromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Writes the high nibble first, in lower case, so 0xAB becomes "ab", the form the expected strings
// use.
std::string toHex(const unsigned char* bytes, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

struct Outcome {
  CCCryptorStatus status;
  // The bytes CCCrypt reports it wrote or, on kCCBufferTooSmall, the bytes it would need.
  std::size_t moved;
  Bytes out;
};

Outcome crypt(CCOperation op, CCOptions options, const Bytes& key, const unsigned char* iv,
              const Bytes& in, std::size_t capacity, CCAlgorithm alg = kCCAlgorithmAES) {
  // moved starts at 12345 so a test can tell whether CCCrypt set it; the failure cases expect 0 or
  // the needed size, never this starting value.
  Outcome o{0, 12345, Bytes(capacity)};
  o.status = CCCrypt(op, alg, options, key.data(), key.size(), iv, in.data(), in.size(),
                     o.out.data(), o.out.size(), &o.moved);
  // On failure the buffer keeps its full capacity.
  if (o.status == kCCSuccess) o.out.resize(o.moved);
  return o;
}

const Bytes kKey128 = fromHex("000102030405060708090a0b0c0d0e0f");

TEST(CommonCrypto, Aes128CbcKnownVectors) {
  const Bytes iv = fromHex("0f0e0d0c0b0a09080706050403020100");
  // Empty input with PKCS#7 padding still yields one whole 16-byte block of padding, so a capacity
  // of 16 is just enough.
  Outcome withIv = crypt(kCCEncrypt, kCCOptionPKCS7Padding, kKey128, iv.data(), {}, 16);
  ASSERT_EQ(withIv.status, kCCSuccess);
  EXPECT_EQ(toHex(withIv.out.data(), withIv.out.size()), "efddc425a6fa0c5f25e444092eb0f503");

  // A null IV encrypts as an all-zero IV does, so this block differs from the one above.
  Outcome noIv = crypt(kCCEncrypt, kCCOptionPKCS7Padding, kKey128, nullptr, {}, 16);
  ASSERT_EQ(noIv.status, kCCSuccess);
  EXPECT_EQ(toHex(noIv.out.data(), noIv.out.size()), "954f64f2e4e86e9eee82d20216684899");

  Outcome back = crypt(kCCDecrypt, kCCOptionPKCS7Padding, kKey128, iv.data(), withIv.out, 16);
  EXPECT_EQ(back.status, kCCSuccess);
  // Decrypting the padding-only block strips all 16 bytes, which leaves zero.
  EXPECT_EQ(back.moved, 0u);
}

TEST(CommonCrypto, RoundTripsEveryKeySizeAndMode) {
  // 37 bytes pad to 48: 37 % 16 is 5, so 11 padding bytes complete the third block.
  const Bytes plain(37, 0x5a);
  for (std::size_t keyLength : {16u, 24u, 32u}) {
    for (CCOptions options :
         {CCOptions{kCCOptionPKCS7Padding}, CCOptions{kCCOptionPKCS7Padding | kCCOptionECBMode}}) {
      SCOPED_TRACE(testing::Message() << "key " << keyLength << " options " << options);
      const Bytes key(keyLength, 7);
      Outcome sealed = crypt(kCCEncrypt, options, key, nullptr, plain, 64);
      ASSERT_EQ(sealed.status, kCCSuccess);
      EXPECT_EQ(sealed.moved, 48u);
      // The capacity equals the 48 input bytes although only 37 come out. Decrypting into less
      // than the input length is refused, as the "decrypt 32 into 16" case shows.
      Outcome opened = crypt(kCCDecrypt, options, key, nullptr, sealed.out, 48);
      ASSERT_EQ(opened.status, kCCSuccess);
      EXPECT_EQ(opened.out, plain);
    }
  }
}

TEST(CommonCrypto, EcbIgnoresTheIvAndCbcDoesNot) {
  const Bytes plain(32, 1);  // two equal blocks
  const Bytes ivA(16, 0), ivB(16, 9);
  const CCOptions ecb = kCCOptionECBMode;
  Outcome a = crypt(kCCEncrypt, ecb, kKey128, ivA.data(), plain, 32);
  Outcome b = crypt(kCCEncrypt, ecb, kKey128, ivB.data(), plain, 32);
  ASSERT_EQ(a.status, kCCSuccess);
  EXPECT_EQ(a.out, b.out);
  // In ECB the two equal plaintext blocks give equal ciphertext blocks.
  EXPECT_TRUE(std::equal(a.out.begin(), a.out.begin() + 16, a.out.begin() + 16));

  Outcome c = crypt(kCCEncrypt, 0, kKey128, ivA.data(), plain, 32);
  Outcome d = crypt(kCCEncrypt, 0, kKey128, ivB.data(), plain, 32);
  EXPECT_NE(c.out, d.out);
  EXPECT_EQ(c.out, crypt(kCCEncrypt, 0, kKey128, nullptr, plain, 32).out);  // none = zeros
}

TEST(CommonCrypto, StatusesFollowTheLengthsAndParameters) {
  struct Case {
    const char* what;
    CCOperation op;
    CCOptions options;
    std::size_t keyLength;
    std::size_t inLength;
    std::size_t capacity;
    CCCryptorStatus status;
    std::size_t moved;
    CCAlgorithm alg = kCCAlgorithmAES;
  };
  // Options use CommonCrypto's flags: 0 is unpadded CBC, 1 is PKCS#7 padding, 3 is padding plus
  // ECB. Operation 2 is neither encrypt nor decrypt. Padded decryption needs a nonzero multiple of
  // 16, while unpadded input may be any multiple of 16, zero included. A short buffer reports the
  // needed size: 16 padded bytes need 32 because a full padding block follows, and an empty padded
  // input still needs 16.
  const Case cases[] = {
      {"key of 15 bytes", kCCEncrypt, 1, 15, 16, 32, kCCParamError, 0},
      {"key of 0 bytes", kCCEncrypt, 1, 0, 16, 32, kCCParamError, 0},
      {"operation 2", 2, 1, 16, 16, 32, kCCParamError, 0},
      {"another algorithm", kCCEncrypt, 1, 16, 16, 32, kCCUnimplemented, 0, 1},
      {"encrypt unpadded 17", kCCEncrypt, 0, 16, 17, 48, kCCAlignmentError, 0},
      {"decrypt unpadded 17", kCCDecrypt, 0, 16, 17, 48, kCCAlignmentError, 0},
      {"decrypt padded 15", kCCDecrypt, 1, 16, 15, 32, kCCAlignmentError, 0},
      {"decrypt padded empty", kCCDecrypt, 1, 16, 0, 16, kCCAlignmentError, 0},
      {"ECB decrypt padded 33", kCCDecrypt, 3, 16, 33, 64, kCCAlignmentError, 0},
      {"encrypt padded 16 into 31", kCCEncrypt, 1, 16, 16, 31, kCCBufferTooSmall, 32},
      {"encrypt padded 0 into 0", kCCEncrypt, 1, 32, 0, 0, kCCBufferTooSmall, 16},
      {"decrypt 32 into 16", kCCDecrypt, 0, 16, 32, 16, kCCBufferTooSmall, 32},
      {"encrypt unpadded empty", kCCEncrypt, 0, 16, 0, 0, kCCSuccess, 0},
      {"decrypt unpadded 32", kCCDecrypt, 0, 24, 32, 32, kCCSuccess, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The IV is null in every case, so only the lengths, options, operation and algorithm decide
    // the status.
    Outcome o = crypt(c.op, c.options, Bytes(c.keyLength, 3), nullptr, Bytes(c.inLength, 4),
                      c.capacity, c.alg);
    EXPECT_EQ(o.status, c.status);
    // Parameter, alignment and unimplemented failures all report moved as 0, which overwrites the
    // 12345 start value.
    EXPECT_EQ(o.moved, c.moved);
  }
}

TEST(CommonCrypto, BadPaddingIsADecodeError) {
  // A zero block decrypts to a last byte of 0, which no PKCS#7 padding ends in.
  Outcome raw = crypt(kCCEncrypt, 0, kKey128, nullptr, Bytes(16, 0), 16);
  ASSERT_EQ(raw.status, kCCSuccess);
  // moved is 0 on this failure too, so no partly unpadded output is reported.
  Outcome padded = crypt(kCCDecrypt, kCCOptionPKCS7Padding, kKey128, nullptr, raw.out, 16);
  EXPECT_EQ(padded.status, kCCDecodeError);
  EXPECT_EQ(padded.moved, 0u);
}

TEST(CommonCrypto, WorksInPlace) {
  Bytes buffer(32, 0x11);
  const Bytes original = buffer;
  std::size_t moved = 0;
  // Input and output are the same buffer. 32 unpadded bytes fit exactly, because no padding
  // changes the length.
  ASSERT_EQ(CCCrypt(kCCEncrypt, kCCAlgorithmAES, 0, kKey128.data(), 16, nullptr, buffer.data(), 32,
                    buffer.data(), 32, &moved),
            kCCSuccess);
  EXPECT_NE(buffer, original);
  ASSERT_EQ(CCCrypt(kCCDecrypt, kCCAlgorithmAES, 0, kKey128.data(), 16, nullptr, buffer.data(), 32,
                    buffer.data(), 32, &moved),
            kCCSuccess);
  EXPECT_EQ(buffer, original);
}

TEST(CommonCrypto, DigestsOfAbc) {
  const std::string abc = "abc";
  unsigned char sha1[CC_SHA1_DIGEST_LENGTH];
  unsigned char sha256[CC_SHA256_DIGEST_LENGTH];
  // Each function returns the output pointer it was given.
  EXPECT_EQ(CC_SHA1(abc.data(), 3, sha1), sha1);
  EXPECT_EQ(CC_SHA256(abc.data(), 3, sha256), sha256);
  EXPECT_EQ(toHex(sha1, sizeof sha1), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(toHex(sha256, sizeof sha256),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
