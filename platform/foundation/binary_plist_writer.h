// Binary property lists ("bplist00") written as Apple's writer writes them:
// strings as ASCII when every character is below 0x80, otherwise as UTF-16
// big-endian with surrogate pairs; equal strings, integers, booleans and UIDs
// written once and shared; the smallest offset and reference sizes that fit.
//
//   ns::bplist::Writer writer;
//   ns::bplist::Writer::Ref list = writer.reserve();   // a container's place first
//   std::optional<ns::bplist::Writer::Ref> name = writer.string("Mail");
//   if (!name) return fail(writer.error());            // not valid UTF-8, or a NUL
//   writer.array(list, std::vector{*name, writer.boolean(true)});
//   ns::Data bytes = writer.finish(list);
//
//   ns::Result whole = ns::bplist::write(value);       // a Value in one call
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/property_list.h"

namespace ns::bplist {

class Writer {
 public:
  using Ref = std::uint32_t;

  // Text must be valid UTF-8 without NUL characters; nullopt and error()
  // otherwise. The writer keeps a view of the text until finish().
  std::optional<Ref> string(std::string_view utf8);
  Ref integer(std::int64_t value);
  Ref boolean(bool value);
  Ref real(double value);
  Ref data(std::span<const std::uint8_t> bytes);
  Ref uid(std::uint32_t value);  // Apple's UIDs are 32-bit

  // A container's object, an empty array until it is filled, so that it
  // comes before its elements as in Apple's files.
  Ref reserve();
  void array(Ref at, std::span<const Ref> elements);
  void dictionary(Ref at, std::span<const Ref> keys, std::span<const Ref> values);

  Data finish(Ref top) const;
  const std::string& error() const { return error_; }

 private:
  enum class Kind : std::uint8_t { Leaf, Array, Dictionary };
  struct Entry {
    Kind kind;
    std::size_t start;  // in leaves_ for leaves, in refs_ for containers
    std::size_t count;  // bytes of a leaf, elements of a container
  };

  Ref addLeaf(std::size_t start);

  std::vector<Entry> objects_;
  Data leaves_;  // the leaf objects, encoded back to back
  std::vector<Ref> refs_;
  std::unordered_map<std::string_view, Ref> strings_;
  std::unordered_map<std::int64_t, Ref> integers_;
  std::unordered_map<std::uint32_t, Ref> uids_;
  std::optional<Ref> booleans_[2];
  std::string error_;
};

// A Value as a binary property list. None and platform objects cannot be
// written; a dictionary that is exactly {"CF$UID": n}, n a 32-bit number, is
// written as a UID.
Result write(const Value& value);

}  // namespace ns::bplist
