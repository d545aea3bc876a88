/*
 * Checks the store's AES helpers against direct CCCrypt calls. It covers padded lengths and round
 * trips, how keys and IVs become the 32-byte key and 16-byte IV the library receives, digest
 * lengths, option pass-through, behaviour on an absent buffer, and the mapping from library status
 * codes to named CipherException values. Local helpers build bytes from text, run the library as
 * the reference, and capture a raised exception's name and reason, so cases can be written as
 * tables. Tests share no state, and each builds its own key and plaintext.
 */
#include "store/cipher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "store/data_aes.h"

namespace {

// Copies only the characters' bytes with no terminator, so "abc" gives 3 bytes.
ns::Data bytes(std::string_view text) { return ns::Data(text.begin(), text.end()); }

// Runs the library directly, as the reference the store's rules must match.
ns::Data referenceEncrypt(const ns::Data& key, const ns::Data& plain, const ns::Data* iv = nullptr,
                          CCOptions options = kCCOptionPKCS7Padding) {
  // 32 spare bytes cover PKCS7 padding, which adds 1 to 16 bytes, so the library is never short of
  // room.
  ns::Data out(plain.size() + 32);
  std::size_t moved = 0;
  EXPECT_EQ(CCCrypt(kCCEncrypt, kCCAlgorithmAES, options, key.data(), key.size(),
                    iv ? iv->data() : nullptr, plain.data(), plain.size(), out.data(), out.size(),
                    &moved),
            kCCSuccess);
  // Trims to the count the library reports written; for example, 17 padded plaintext bytes give
  // 32.
  out.resize(moved);
  return out;
}

// Runs `action` and returns the name and reason it raised ("" when none).
std::pair<std::string, std::string> raised(const std::function<void()>& action) {
  try {
    action();
  } catch (const store::CipherException& e) {
    return {e.name(), e.reason()};
  }
  // An empty pair means no CipherException was raised; other exception types are not caught here
  // and fail the test.
  return {};
}

TEST(SettingsCipher, PaddedLengthsAndRoundTrip) {
  struct Case {
    std::size_t plain;
    std::size_t sealed;
  };
  // With PKCS7 the sealed size is the next multiple of 16 strictly above the plain size: 0 and 15
  // give 16, 16 gains a whole extra block to 32, and 33 gives 48.
  for (const Case c : {Case{0, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{33, 48}}) {
    SCOPED_TRACE(c.plain);
    const ns::Data plain(c.plain, 0x42);
    auto sealed = store::aes::encryptWithString(plain, "quietharbor");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), c.sealed);
    EXPECT_EQ(store::aes::decryptWithString(sealed, "quietharbor"), plain);
  }
}

TEST(SettingsCipher, KeysOfThirtyTwoBytesAreUsedAsTheyAreOthersHashed) {
  const ns::Data plain = bytes("settings");
  for (std::size_t length : {0u, 11u, 31u, 32u, 33u}) {
    SCOPED_TRACE(length);
    const std::string keyText(length, 'k');
    const ns::Data keyBytes = bytes(keyText);
    // Only a key of exactly 32 bytes, AES-256's size, is used as it is; 0, 11, 31 and 33 bytes all
    // go through SHA-256 first.
    const ns::Data effective = length == 32 ? keyBytes : store::sha256(keyBytes);
    EXPECT_EQ(store::aes::encryptWithString(plain, keyText), referenceEncrypt(effective, plain));
    // The string form and the byte form must apply the same key rule.
    EXPECT_EQ(store::aes::encrypt(plain, keyBytes), referenceEncrypt(effective, plain));
  }
}

TEST(SettingsCipher, TheStringFormMatchesTheBytesFormAndIsRepeatable) {
  const ns::Data plain = bytes("a settings archive");
  const auto fromText = store::aes::encryptWithString(plain, "quietharbor");
  EXPECT_EQ(fromText, store::aes::encrypt(plain, bytes("quietharbor")));
  EXPECT_EQ(fromText, store::aes::encryptWithString(plain, "quietharbor"));
  // The file is AES-256-CBC with the SHA-256 of the passphrase and a zero IV.
  EXPECT_EQ(fromText, referenceEncrypt(store::sha256(bytes("quietharbor")), plain));
}

TEST(SettingsCipher, IvRules) {
  const ns::Data key(32, 1);
  const ns::Data plain = bytes("seventeen bytes!!");
  const ns::Data iv16(16, 0x33);
  const ns::Data iv20(20, 0x44);
  const ns::Data zeros(16, 0);

  // A 16-byte IV, one AES block, is passed through unchanged.
  EXPECT_EQ(store::aes::encryptWithInitial(plain, key, iv16), referenceEncrypt(key, plain, &iv16));
  EXPECT_EQ(
      store::aes::decryptWithInitial(store::aes::encryptWithInitial(plain, key, iv16), key, iv16),
      plain);
  // An IV of any other length is replaced by its SHA-1 digest, which the store keeps at 16 bytes,
  // so it fits one block.
  const ns::Data hashed = store::sha1(iv20);
  EXPECT_EQ(store::aes::encryptWithInitial(plain, key, iv20),
            referenceEncrypt(key, plain, &hashed));
  // With no IV given, the result equals encryption under an explicit all-zero 16-byte IV.
  EXPECT_EQ(store::aes::encrypt(plain, key), referenceEncrypt(key, plain, &zeros));
}

TEST(SettingsCipher, DigestsKeepTheirStatedLengths) {
  const ns::Data sha1 = store::sha1(bytes("abc"));
  // The store's SHA-1 keeps only the first 16 of the digest's 20 bytes.
  ASSERT_EQ(sha1.size(), 16u);
  EXPECT_EQ(sha1[0], 0xa9);
  EXPECT_EQ(sha1[15], 0x6c);  // a9993e36 4706816a ba3e2571 7850c26c | 9cd0d89d dropped
  const ns::Data sha256 = store::sha256(bytes("abc"));
  // SHA-256 keeps all 32 bytes.
  ASSERT_EQ(sha256.size(), 32u);
  EXPECT_EQ(sha256[0], 0xba);
  EXPECT_EQ(sha256[31], 0xad);
}

TEST(SettingsCipher, OptionWordIsPassedThrough) {
  const ns::Data key(32, 2);
  const ns::Data twoBlocks(32, 7);
  // In unpadded ECB mode each 16-byte block is encrypted alone under the same key, so two equal
  // plaintext blocks must give two equal cipher blocks.
  const auto ecb = store::aes::encryptWithPadding(twoBlocks, key, kCCOptionECBMode);
  ASSERT_TRUE(ecb);
  ASSERT_EQ(ecb->size(), 32u);
  // Equal halves show the option word reached the library, since CBC would chain the second block
  // to the first.
  EXPECT_TRUE(std::equal(ecb->begin(), ecb->begin() + 16, ecb->begin() + 16));
  EXPECT_EQ(store::aes::decryptWithPadding(ecb, key, kCCOptionECBMode), twoBlocks);
  // Option 0 means CBC without padding; 32 bytes are already two whole blocks, so the call
  // succeeds.
  EXPECT_EQ(store::aes::encryptWithInitialAndPadding(twoBlocks, key, std::nullopt, 0),
            referenceEncrypt(key, twoBlocks, nullptr, 0));
}

TEST(SettingsCipher, AnAbsentReceiverGivesNothingAndRaisesNothing) {
  using store::aes::Buffer;
  const ns::Data key(5, 1);
  const Buffer none;
  const std::function<Buffer()> calls[] = {
      [&] { return store::aes::encrypt(none, key); },
      [&] { return store::aes::encryptWithString(none, "quietharbor"); },
      [&] { return store::aes::encryptWithInitial(none, key, key); },
      [&] { return store::aes::encryptWithPadding(none, key, 0); },
      [&] { return store::aes::encryptWithInitialAndPadding(none, key, key, 0); },
      [&] { return store::aes::decrypt(none, key); },
      [&] { return store::aes::decryptWithString(none, "quietharbor"); },
      [&] { return store::aes::decryptWithInitial(none, key, key); },
      [&] { return store::aes::decryptWithPadding(none, key, 0); },
      [&] { return store::aes::decryptWithInitialAndPadding(none, key, key, 0); },
  };
  for (const auto& call : calls) {
    // Starts holding one byte, so a call that throws and leaves it unassigned also fails the check
    // below.
    Buffer result = ns::Data{1};
    EXPECT_NO_THROW(result = call());
    EXPECT_FALSE(result);
  }
}

TEST(SettingsCipher, FailuresRaiseTheirNamedExceptions) {
  const ns::Data key(32, 9);
  // A zero block decrypts to a final byte of 0: never valid padding.
  const ns::Data badPadding = *store::aes::encryptWithPadding(ns::Data(16, 0), key, 0);
  struct Case {
    const char* what;
    std::function<void()> action;
    const char* name;
    const char* reason;
  };
  // An empty input counts as misaligned for padded decryption, like 15 bytes, and unpadded
  // encryption of 17 bytes fails the same way; the reason text is matched exactly, trailing space
  // included.
  const Case cases[] = {
      {"decrypt 15 bytes", [&] { store::aes::decrypt(ns::Data(15, 1), key); },
       "InputAlignmentException", "Input size was not aligned properly. "},
      {"decrypt nothing with padding", [&] { store::aes::decrypt(ns::Data{}, key); },
       "InputAlignmentException", "Input size was not aligned properly. "},
      {"encrypt 17 bytes unpadded",
       [&] { store::aes::encryptWithPadding(ns::Data(17, 1), key, 0); }, "InputAlignmentException",
       "Input size was not aligned properly. "},
      {"bad padding", [&] { store::aes::decrypt(badPadding, key); }, "DecryptionException.",
       "Input data did not decode or decrypt properly."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Comparing name and reason as a pair makes a missing exception show up as an empty pair next
    // to the expected text.
    EXPECT_EQ(raised(c.action), std::make_pair(std::string(c.name), std::string(c.reason)));
  }
}

TEST(SettingsCipher, EveryNamedStatusHasItsExactNameAndReason) {
  struct Case {
    CCCryptorStatus status;
    const char* name;  // nullptr: no exception
    const char* reason;
  };
  // Only -4300 through -4305 map to an exception; success, the neighbours -4306 and -4299, and a
  // positive code give none.
  const Case cases[] = {
      {-4300, "IllegalParameterValueException", "Illegal parameter value."},
      {-4301, "InsufficentBufferException", "Insufficent buffer provided for specified operation."},
      {-4302, "MemoryAllocationFailure.", "Memory allocation failure."},
      {-4303, "InputAlignmentException", "Input size was not aligned properly. "},
      {-4304, "DecryptionException.", "Input data did not decode or decrypt properly."},
      {-4305, "FunctionNotImplementedException",
       "Function not implemented for the current algorithm."},
      {0, nullptr, nullptr},
      {-4306, nullptr, nullptr},
      {-4299, nullptr, nullptr},
      {1, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const auto failure = store::exceptionForStatus(c.status);
    // ASSERT ends the case before the dereferences below when presence disagrees with the table.
    ASSERT_EQ(failure.has_value(), c.name != nullptr);
    if (!failure) continue;
    EXPECT_EQ(failure->name(), c.name);
    EXPECT_EQ(failure->reason(), c.reason);
  }
}

TEST(SettingsCipher, TheCallersBufferIsLengthenedAndCutToTheBytesProduced) {
  const ns::Data key(32, 3);
  ns::Data output(100, 0xee);  // longer than the capacity: kept as the capacity
  // With option word 1, 16 input bytes seal to 32, so the 100-byte buffer is cut down to 32.
  auto sealed = store::cipher(key, ns::Data(16, 1), std::nullopt, kCCEncrypt, 1, &output);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(output.size(), 32u);
  EXPECT_EQ(*sealed, output);

  ns::Data shortOutput(3, 0xee);
  // A 3-byte buffer is lengthened; 20 bytes seal to 32.
  EXPECT_TRUE(store::cipher(key, ns::Data(20, 1), std::nullopt, kCCEncrypt, 1, &shortOutput));
  EXPECT_EQ(shortOutput.size(), 32u);

  ns::Data failed(8, 0xee);  // cut even when the operation fails
  // 17 bytes is not a whole number of blocks for decryption, so the call raises.
  EXPECT_THROW(store::cipher(key, ns::Data(17, 1), std::nullopt, kCCDecrypt, 1, &failed),
               store::CipherException);
  EXPECT_TRUE(failed.empty());
}

TEST(SettingsCipher, WrongKeysMostlyRaiseAndOtherwiseGiveOtherBytes) {
  const ns::Data plain(40, 0x61);
  const auto sealed = store::aes::encryptWithString(plain, "quietharbor");
  // A wrong passphrase usually leaves a last block without valid padding; now and then the padding
  // happens to look valid, and the output then differs from the plaintext.
  int raisedCount = 0;
  const int tries = 300;
  for (int i = 0; i < tries; ++i) {
    try {
      EXPECT_NE(store::aes::decryptWithString(sealed, "wrong" + std::to_string(i)), plain);
    } catch (const store::CipherException& e) {
      EXPECT_EQ(e.name(), "DecryptionException.");
      ++raisedCount;
    }
  }
  // A random last block rarely ends in valid PKCS7 padding, so requiring more than 270 of 300 to
  // raise leaves a wide margin.
  EXPECT_GT(raisedCount, tries * 9 / 10);
}

}  // namespace
