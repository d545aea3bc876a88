// The binary property-list reader on any bytes: an error or a value, never a
// crash or a hang. What it reads, our writer writes, and both readers (ours
// and libplist's) read our writer's bytes alike.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/foundation/binary_plist_reader.h"
#include "platform/foundation/binary_plist_writer.h"
#include "platform/foundation/property_list.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ns::Result read = ns::bplist::read(std::span(data, size));
  if (!read.ok()) return 0;
  const ns::Result written = ns::bplist::write(read.value);
  FUZZ_CHECK(written.ok());
  const ns::Data& bytes = *written.value.data();

  // Written bytes say the same through either reader: writing again what
  // each read gives the very same bytes.
  const ns::Result ours = ns::parsePropertyList(bytes);
  const ns::Result libplist = ns::parsePropertyListWithLibplist(bytes);
  FUZZ_CHECK(ours.ok() && libplist.ok());
  for (const ns::Value* value : {&ours.value, &libplist.value}) {
    const ns::Result again = ns::bplist::write(*value);
    FUZZ_CHECK(again.ok() && *again.value.data() == bytes);
  }
  return 0;
}
