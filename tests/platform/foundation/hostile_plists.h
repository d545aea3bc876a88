// Binary property lists assembled byte by byte, and the damaged or hostile
// ones that every reader of outside bytes must refuse with an error.
//
//   ns::Data bytes = plist_test::assemble({{0xA1, 0x01}, {0x09}});  // [true]
//   for (const plist_test::Hostile& h : plist_test::hostilePlists()) read(h.bytes);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/value.h"

namespace plist_test {

// Wider than 8 bytes: zeros in front.
inline void appendBigEndian(ns::Data& out, std::uint64_t value, std::size_t width) {
  // Counts i down from width-1 to 0, so the most significant byte comes first; testing i-- > 0
  // lets the unsigned counter stop without wrapping. For width 2 and value 0x0102 the bytes are 01
  // 02; for width 9 the first pass has i = 8 and writes the zero.
  for (std::size_t i = width; i-- > 0;) {
    out.push_back(i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
  }
}

// Trailer settings for assemble; the defaults give one-byte offsets and references, with object 0
// as the top.
struct Layout {
  std::size_t offsetSize = 1;
  std::size_t refSize = 1;
  std::uint64_t top = 0;
  std::uint64_t badOffsetOfLast = 0;  // when not 0, the last object's offset
};

// "bplist00", the objects back to back, their offset table and the trailer.
inline ns::Data assemble(const std::vector<ns::Data>& objects, Layout layout = {}) {
  // Offsets are recorded as each object is appended, so the first object sits at 8, just after the
  // eight header bytes.
  ns::Data out{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
  std::vector<std::uint64_t> offsets;
  for (const ns::Data& object : objects) {
    offsets.push_back(out.size());
    out.insert(out.end(), object.begin(), object.end());
  }
  // Only the recorded offset changes; the object's bytes stay where they were, so the table points
  // somewhere they are not.
  if (layout.badOffsetOfLast != 0) offsets.back() = layout.badOffsetOfLast;
  // The offset table starts right after the last object. For the two objects {0xA1, 0x01} and
  // {0x09}, the offsets are 8 and 10 and the table begins at 11.
  const std::uint64_t tableOffset = out.size();
  for (std::uint64_t offset : offsets) appendBigEndian(out, offset, layout.offsetSize);
  // A 32-byte trailer: six zero bytes, the offset and reference widths, then the object count, top
  // object and table offset, each as an 8-byte big-endian number.
  out.insert(out.end(), 6, 0);
  out.push_back(static_cast<std::uint8_t>(layout.offsetSize));
  out.push_back(static_cast<std::uint8_t>(layout.refSize));
  appendBigEndian(out, objects.size(), 8);
  appendBigEndian(out, layout.top, 8);
  appendBigEndian(out, tableOffset, 8);
  return out;
}

struct Hostile {
  std::string name;
  ns::Data bytes;
  std::string error;  // a part of the reader's message
};

inline std::vector<Hostile> hostilePlists() {
  std::vector<Hostile> cases;
  // {"a\0": "x"}, the key stored as UTF-16: libplist 2.2 asserts on it.
  cases.push_back({"a dictionary key holding a NUL, stored as UTF-16",
                   assemble({{0xD1, 0x01, 0x02}, {0x62, 0x00, 'a', 0x00, 0x00}, {0x51, 'x'}}),
                   "NUL"});
  // 8 arrays each pointing 16 times at the next: 16^8 values if expanded.
  std::vector<ns::Data> bomb;
  // Object i gets sixteen references to index i+1, so every array shares the next one and the
  // chain ends at the last object pushed after the loop.
  for (std::uint8_t i = 0; i < 8; ++i) {
    ns::Data array{0xAF, 0x10, 0x10};
    array.insert(array.end(), 16, static_cast<std::uint8_t>(i + 1));
    bomb.push_back(array);
  }
  bomb.push_back({0x09});
  cases.push_back(
      {"8 arrays each pointing 16 times at the next", assemble(bomb), "too many objects"});
  // Arrays 50,000 deep.
  constexpr std::size_t kDepth = 50000;
  std::vector<ns::Data> deep;
  // Object i-1 refers to index i in two bytes, hence refSize 2 because indexes pass 255. About
  // 50,000 objects of 3 bytes make offsets near 150,000, past what two bytes hold, hence
  // offsetSize 4.
  for (std::size_t i = 1; i < kDepth; ++i) {
    deep.push_back({0xA1, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)});
  }
  deep.push_back({0xA0});
  cases.push_back({"arrays nested 50,000 deep", assemble(deep, {.offsetSize = 4, .refSize = 2}),
                   "nested too deeply"});
  cases.push_back({"an array holding itself", assemble({{0xA1, 0x00}}), "contains itself"});
  cases.push_back(
      {"two arrays holding each other", assemble({{0xA1, 0x01}, {0xA1, 0x00}}), "contains itself"});
  // 200 lies past all object bytes, while the next case's 3 falls inside the 8-byte header; both
  // must be refused alike.
  cases.push_back({"an offset past the object area",
                   assemble({{0xA1, 0x01}, {0x09}}, {.badOffsetOfLast = 200}),
                   "outside the object area"});
  cases.push_back({"an offset into the header",
                   assemble({{0xA1, 0x01}, {0x09}}, {.badOffsetOfLast = 3}),
                   "outside the object area"});
  // Only two objects exist, so index 5 names none of them.
  cases.push_back(
      {"a reference past the object table", assemble({{0xA1, 0x05}, {0x09}}), "out of range"});
  // With a single object, top 4 names nothing.
  cases.push_back({"a top object past the table", assemble({{0x09}}, {.top = 4}), "top object"});
  cases.push_back({"a count past the end", assemble({{0x5F, 0x10, 0xFF, 'a'}}), "past the end"});
  cases.push_back({"a string of 2^62 code units",
                   assemble({{0x6F, 0x13, 0x40, 0, 0, 0, 0, 0, 0, 0}}), "past the end"});
  cases.push_back(
      {"a lone high surrogate", assemble({{0x62, 0xD8, 0x3D, 0x00, 'a'}}), "lone high surrogate"});
  cases.push_back({"a lone low surrogate", assemble({{0x61, 0xDC, 0x00}}), "lone low surrogate"});
  cases.push_back(
      {"a byte above 0x7f in ASCII text", assemble({{0x52, 0xC3, 0xA9}}), "ASCII text holds"});
  cases.push_back({"a NUL in ASCII text", assemble({{0x53, 'a', 0x00, 'b'}}), "NUL"});
  cases.push_back({"a key that is not a string", assemble({{0xD1, 0x01, 0x01}, {0x10, 0x07}}),
                   "key that is not a string"});
  cases.push_back({"an object kind Apple never writes", assemble({{0x00}}), "unsupported"});
  cases.push_back(
      {"a UID of 8 bytes", assemble({{0x87, 0, 0, 0, 1, 0, 0, 0, 0}}), "UID of 8 bytes"});
  // appendBigEndian still writes 9-byte offsets, with a zero byte in front, so only the reader's
  // width check can catch them.
  cases.push_back({"offsets of 9 bytes", assemble({{0x09}}, {.offsetSize = 9}), "offsets of 9"});
  ns::Data trailing = assemble({{0xA1, 0x01}, {0x09}});
  // The junk follows the trailer, so the trailer is no longer the file's last 32 bytes.
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
  cases.push_back({"trailing garbage", trailing, ""});
  ns::Data truncated = assemble({{0xA2, 0x01, 0x01}, {0x09}});
  // Dropping the last byte cuts into the trailer, so a trailer read from the end is misaligned.
  truncated.resize(truncated.size() - 1);
  cases.push_back({"truncated", truncated, ""});
  // Just the eight header bytes, with no objects or trailer.
  cases.push_back({"only the header", {'b', 'p', 'l', 'i', 's', 't', '0', '0'}, "too short"});
  return cases;
}

}  // namespace plist_test
