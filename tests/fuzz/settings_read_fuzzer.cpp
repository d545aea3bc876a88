// The whole settings read, decryption and keyed archive together. The first
// byte chooses what the rest is: the settings file's bytes as they lie on
// disk (odd), or the archive inside it, encrypted here first (even), so that
// the fuzzer also reaches past the cipher. Settings that read are written
// and read back unchanged.
#include <cstddef>
#include <cstdint>

#include "store/data_aes.h"
#include "store/passphrase.h"
#include "store/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view passphrase = store::defaultPassphrase();
  ns::Data bytes(data + 1, data + size);
  if (data[0] % 2 == 0) bytes = *store::aes::encryptWithString(bytes, passphrase);
  const store::SettingsRead read = store::openSettings(bytes, passphrase);
  // Every file that gives no settings says why, but for a root of another kind.
  FUZZ_CHECK(read.hasData() || !read.detail.empty() ||
             read.status == store::ReadStatus::NotDictionary);
  if (!read.hasData()) return 0;

  const std::optional<ns::Data> sealed = store::sealSettings(read.settings, passphrase);
  FUZZ_CHECK(sealed.has_value());
  const store::SettingsRead back = store::openSettings(*sealed, passphrase);
  FUZZ_CHECK(back.hasData());
  FUZZ_CHECK(store::sealSettings(back.settings, passphrase) == sealed);
  return 0;
}
