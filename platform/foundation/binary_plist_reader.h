// Binary property lists ("bplist00") read from outside bytes: a damaged or
// hostile file gives an error, never a crash, a hang or a huge allocation.
//
//   std::string error;
//   std::optional<ns::bplist::Document> doc = ns::bplist::Document::open(bytes, error);
//   if (!doc) return fail(error);
//   const ns::bplist::Object& top = doc->object(doc->top());
//   ns::Result whole = ns::bplist::read(bytes);   // the same file as one Value
//
// Opening checks everything the layout can get wrong: the header, the
// trailer, every offset, marker, count and reference against the buffer and
// the object table, and every string (ASCII, or UTF-16 big-endian with its
// surrogate pairs intact; no NUL). A decode then only walks checked objects;
// DecodeGuard bounds what sharing can make of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/property_list.h"

namespace ns::bplist {

// Containers inside containers; deeper files are refused.
inline constexpr int kMaxDepth = 512;
// The values one decode may produce: a unit is one value, or kBytesPerUnit
// bytes of its text or data. Sharing lets a few hundred bytes describe a
// tree of billions of values, so the budget follows the input's size.
inline constexpr std::size_t kUnitsPerInputByte = 4;
inline constexpr std::size_t kUnitsFloor = 1 << 16;
inline constexpr std::size_t kBytesPerUnit = 32;

enum class Type : std::uint8_t {
  Boolean,
  Integer,
  Real,
  Date,
  Data,
  AsciiString,
  Utf16String,
  Uid,
  Array,
  Set,
  Dictionary,
};

// One object of the table, as checked when the document was opened.
struct Object {
  Type type = Type::Boolean;
  std::uint32_t references = 0;  // container slots that point here (saturates)
  std::uint64_t count = 0;       // elements, bytes of data or ASCII, UTF-16 code units
  std::uint64_t start = 0;       // first byte of data and text; first reference of containers
  std::int64_t integer = 0;      // booleans, integers (wrapped above 2^63 - 1), UIDs
  double real = 0;               // reals, and dates as seconds since 1 January 2001

  bool isContainer() const {
    return type == Type::Array || type == Type::Set || type == Type::Dictionary;
  }
  bool isString() const { return type == Type::AsciiString || type == Type::Utf16String; }
};

class Document {
 public:
  // The checked document, or nullopt with `error` saying what is wrong. The
  // document reads `bytes` where they are: keep them while it is used.
  static std::optional<Document> open(std::span<const std::uint8_t> bytes, std::string& error);

  std::size_t size() const { return objects_.size(); }
  std::size_t inputSize() const { return bytes_.size(); }
  std::size_t top() const { return top_; }
  // `index` < size(); every reference a document hands out is.
  const Object& object(std::size_t index) const { return objects_[index]; }

  // Element `i` of an array or set; key `i` of a dictionary, whose values
  // follow its keys: value(d, i) == element(d, d.count + i).
  std::size_t element(const Object& container, std::uint64_t i) const {
    return refs_[container.start + i];
  }
  std::size_t value(const Object& dictionary, std::uint64_t i) const {
    return refs_[dictionary.start + dictionary.count + i];
  }

  // A boolean, number, date, data, string or UID object as a value; a UID
  // reads as {"CF$UID": n}, the form property-list text gives it.
  Value leafValue(const Object& leaf) const;
  std::span<const std::uint8_t> data(const Object& object) const;
  // The text of a string object, as UTF-8.
  std::string text(const Object& string) const;
  bool textEquals(const Object& string, std::string_view ascii) const;
  // The value stored under an ASCII key, or null.
  const Object* find(const Object& dictionary, std::string_view key) const;

 private:
  Document() = default;

  std::span<const std::uint8_t> bytes_;
  std::vector<Object> objects_;
  std::vector<std::uint32_t> refs_;  // every container's references, in order
  std::size_t top_ = 0;
};

// The whole document as a Value: sets read as arrays, dates as reals, UIDs as
// {"CF$UID": n}, integers above 2^63 - 1 wrap to negative values.
Result read(std::span<const std::uint8_t> bytes);

// Keeps one decode of shared objects bounded: an object that several
// containers share is decoded once and copied after; one met again inside
// itself is a cycle; the tree made stays within kMaxDepth, copies included;
// all values made stay within a budget that follows the input's size.
//
//   DecodeGuard guard(doc.size(), doc.inputSize());
//   bool ok = guard.decode(index, doc.object(index).references > 1, depth, out,
//                          [&](Value& fresh) { return decodeChildren(index, depth + 1, fresh); });
//   if (!ok) return fail(guard.error());
class DecodeGuard {
 public:
  DecodeGuard(std::size_t objectCount, std::size_t inputBytes)
      : state_(objectCount, kFresh), budget_(inputBytes * kUnitsPerInputByte + kUnitsFloor) {}

  // Pays for values made; false, with error(), once the budget is spent.
  bool spend(std::size_t units) {
    if (units > budget_ - spent_)
      return fail("too many objects: sharing expands past " + std::to_string(budget_) + " values");
    spent_ += units;
    return true;
  }
  static std::size_t unitsOf(std::size_t bytes) { return 1 + bytes / kBytesPerUnit; }
  static std::size_t unitsOf(const Object& leaf) {
    const bool sized = leaf.type == Type::Data || leaf.isString();
    return leaf.type == Type::Uid ? 2 : sized ? unitsOf(leaf.count) : 1;
  }

  // Decodes object `id` at `depth` into `out`, through `decodeFresh(out)` the
  // first time and as a copy after when it is `shared`.
  template <typename DecodeFresh>
  bool decode(std::size_t id, bool shared, int depth, Value& out, DecodeFresh&& decodeFresh) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    const std::int32_t state = state_[id];
    if (state >= 0) {
      const Copy& copy = copies_[static_cast<std::size_t>(state)];
      if (depth + copy.height > kMaxDepth) return fail("nested too deeply");
      if (!spend(copy.units)) return false;
      reached_ = std::max(reached_, depth + copy.height);
      out = copy.value;
      return true;
    }
    if (state == kOnPath) return fail("object " + std::to_string(id) + " contains itself");
    state_[id] = kOnPath;
    const std::size_t spentBefore = spent_;
    const int reachedBefore = reached_;
    reached_ = depth;
    const bool ok = decodeFresh(out);
    const int height = reached_ - depth;
    reached_ = std::max(reached_, reachedBefore);
    state_[id] = kFresh;
    if (ok && shared) {
      state_[id] = static_cast<std::int32_t>(copies_.size());
      copies_.push_back({out, spent_ - spentBefore, height});
    }
    return ok;
  }

  const std::string& error() const { return error_; }

 private:
  static constexpr std::int32_t kFresh = -1;
  static constexpr std::int32_t kOnPath = -2;
  struct Copy {
    Value value;
    std::size_t units;
    int height;  // levels of containers below it
  };

  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::vector<std::int32_t> state_;  // kFresh, kOnPath, or the index of its copy
  std::vector<Copy> copies_;
  std::size_t budget_;
  std::size_t spent_ = 0;
  int reached_ = 0;  // deepest level reached so far in the current fresh decode
  std::string error_;
};

}  // namespace ns::bplist
