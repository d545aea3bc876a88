// The keyed-archive reader on any bytes (binary or XML): an error or a value,
// never a crash or a hang. What it decodes archives again and reads back
// the same.
#include <cstddef>
#include <cstdint>

#include "platform/foundation/property_list.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ns::Data bytes(data, data + size);
  ns::unarchiveTopLevel(bytes);
  const ns::Result root = ns::unarchiveRootObject(bytes);
  if (!root.ok()) return 0;

  const ns::Result archived = ns::archiveRootObject(root.value);
  FUZZ_CHECK(archived.ok());
  const ns::Result back = ns::unarchiveRootObject(*archived.value.data());
  FUZZ_CHECK(back.ok());
  const ns::Result again = ns::archiveRootObject(back.value);
  FUZZ_CHECK(again.ok() && *again.value.data() == *archived.value.data());
  return 0;
}
