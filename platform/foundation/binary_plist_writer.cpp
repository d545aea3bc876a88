/*
 * Encodes a Value tree as bplist00 bytes in two passes. ValueWriter walks the tree depth-first and
 * asks Writer for one object index per value. Leaves are serialised straight into leaves_, and
 * equal strings, integers, booleans and UIDs reuse their earlier index. An array or dictionary
 * reserves its index before its children and later records their indices in refs_. Writer::finish
 * then emits the objects in index order, writing references at a width chosen from the object
 * count, followed by the offset table and the 32-byte trailer. On any failure the error text is
 * kept and write returns a failure Result.
 */
#include "platform/foundation/binary_plist_writer.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/foundation/binary_plist_reader.h"

namespace ns::bplist {
namespace {

constexpr std::string_view kMagic = "bplist00";

// Bytes of the smallest of 1, 2, 4 and 8 that holds `value`.
std::size_t widthFor(std::uint64_t value) {
  // For example, 300 needs 2 bytes and 70000 needs 4.
  if (value <= 0xFF) return 1;
  if (value <= 0xFFFF) return 2;
  if (value <= 0xFFFFFFFF) return 4;
  return 8;
}

// The most significant byte comes first, so 0x1234 at width 4 gives 00 00 12 34.
void appendBigEndian(Data& out, std::uint64_t value, std::size_t width) {
  for (std::size_t i = width; i-- > 0;) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A marker whose low nibble holds the count, or 0xF and the count after it.
void appendCounted(Data& out, std::uint8_t type, std::uint64_t count) {
  // The nibble holds counts 0 to 14, because 0xF marks the extended form. For example, 20 ASCII
  // bytes are written as 0x5F 0x10 0x14.
  if (count < 0x0F) {
    out.push_back(static_cast<std::uint8_t>(type << 4 | count));
    return;
  }
  out.push_back(static_cast<std::uint8_t>(type << 4 | 0x0F));
  const std::size_t width = widthFor(count);
  // countr_zero turns widths 1, 2, 4 and 8 into exponents 0 to 3, matching the reader's 1 <<
  // (marker & 0xF).
  out.push_back(static_cast<std::uint8_t>(0x10 | std::countr_zero(width)));
  appendBigEndian(out, count, width);
}

// Text for an error message: printable ASCII as it is, other bytes as \xNN.
std::string shown(std::string_view text) {
  // Only the first 40 characters are shown. Quotes and backslashes are escaped too, so a quote
  // character appears as \x22.
  std::string out = "\"";
  for (const char c : text.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    }
  }
  return out + (text.size() > 40 ? "...\"" : "\"");
}

// A one-entry dictionary {CF$UID: n} stands for a keyed-archive UID, which
// is 32-bit.
std::optional<std::uint32_t> uidOf(const Dictionary& dictionary) {
  // Anything else is written as an ordinary dictionary. That includes {CF$UID: -1}, a non-integer
  // value, or any extra key.
  if (dictionary.size() != 1) return std::nullopt;
  const auto it = dictionary.find("CF$UID");
  if (it == dictionary.end() || it->second.kind() != Value::Kind::Integer) return std::nullopt;
  const std::int64_t uid = it->second.integerValue();
  if (uid < 0 || uid > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(uid);
}

class ValueWriter {
 public:
  // Every value, leaves included, is held to the same kMaxDepth that the reader applies to
  // containers.
  std::optional<Writer::Ref> encode(const Value& value, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    switch (value.kind()) {
      case Value::Kind::None:
        return fail("a property list cannot hold none");
      case Value::Kind::Object:
        return fail("a property list cannot hold a " + value.object()->className());
      case Value::Kind::Boolean:
        return writer_.boolean(value.boolValue());
      case Value::Kind::Integer:
        return writer_.integer(value.integerValue());
      case Value::Kind::Real:
        return writer_.real(value.doubleValue());
      case Value::Kind::Data:
        return writer_.data(*value.data());
      case Value::Kind::String:
        return text(*value.string());
      case Value::Kind::Array: {
        // The index is reserved before any child is encoded, so a container always precedes its
        // elements in the object order.
        const Writer::Ref at = writer_.reserve();
        std::vector<Writer::Ref> elements;
        elements.reserve(value.array()->size());
        for (const Value& element : *value.array()) {
          const std::optional<Writer::Ref> ref = encode(element, depth + 1);
          if (!ref) return std::nullopt;
          elements.push_back(*ref);
        }
        writer_.array(at, elements);
        return at;
      }
      case Value::Kind::Dictionary: {
        const Dictionary& dictionary = *value.dictionary();
        if (const std::optional<std::uint32_t> uid = uidOf(dictionary)) return writer_.uid(*uid);
        const Writer::Ref at = writer_.reserve();
        std::vector<Writer::Ref> keys, values;
        keys.reserve(dictionary.size());
        values.reserve(dictionary.size());
        // All keys are encoded before any values, which matches the layout of keys first and then
        // values.
        for (const auto& [key, element] : dictionary) {
          const std::optional<Writer::Ref> ref = text(key);
          if (!ref) return std::nullopt;
          keys.push_back(*ref);
        }
        for (const auto& [key, element] : dictionary) {
          const std::optional<Writer::Ref> ref = encode(element, depth + 1);
          if (!ref) return std::nullopt;
          values.push_back(*ref);
        }
        writer_.dictionary(at, keys, values);
        return at;
      }
    }
    // This is reached only for a kind outside the ones handled above.
    return fail("unknown value kind");
  }

  Data finish(Writer::Ref top) const { return writer_.finish(top); }
  const std::string& error() const { return error_; }

 private:
  std::optional<Writer::Ref> fail(std::string message) {
    error_ = std::move(message);
    return std::nullopt;
  }
  // Writer keeps its own error text, and this copies it into the error that ValueWriter reports.
  std::optional<Writer::Ref> text(const std::string& s) {
    const std::optional<Writer::Ref> ref = writer_.string(s);
    if (!ref) error_ = writer_.error();
    return ref;
  }

  Writer writer_;
  std::string error_;
};

}  // namespace

// A leaf is a slice of leaves_ from `start` to the current end, and its index is its position in
// objects_.
Writer::Ref Writer::addLeaf(std::size_t start) {
  objects_.push_back({Kind::Leaf, start, leaves_.size() - start});
  return static_cast<Ref>(objects_.size() - 1);
}

std::optional<Writer::Ref> Writer::string(std::string_view utf8) {
  // The cache is checked first, and only strings that passed the checks below are ever stored in
  // it.
  if (const auto found = strings_.find(utf8); found != strings_.end()) return found->second;
  if (utf8.find('\0') != std::string_view::npos) {
    error_ = "text holds a NUL character: " + shown(utf8);
    return std::nullopt;
  }
  const std::size_t start = leaves_.size();
  // ASCII text gets marker 0x5 and a count in bytes. Other text gets marker 0x6 and a count in
  // UTF-16 units, so "é", which is 2 UTF-8 bytes, has a count of 1.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    appendCounted(leaves_, 0x5, utf8.size());
    leaves_.insert(leaves_.end(), utf8.begin(), utf8.end());
  } else {
    const std::optional<std::u16string> units = utf16FromUtf8(utf8);
    if (!units) {
      error_ = "text is not valid UTF-8: " + shown(utf8);
      return std::nullopt;
    }
    appendCounted(leaves_, 0x6, units->size());
    for (const char16_t unit : *units) appendBigEndian(leaves_, unit, 2);
  }
  const Ref ref = addLeaf(start);
  strings_.emplace(utf8, ref);
  return ref;
}

Writer::Ref Writer::integer(std::int64_t value) {
  if (const auto found = integers_.find(value); found != integers_.end()) return found->second;
  const std::size_t start = leaves_.size();
  // Negative values take 8 bytes; others the smallest of 1, 2, 4 and 8.
  const std::size_t width = value < 0 ? 8 : widthFor(static_cast<std::uint64_t>(value));
  leaves_.push_back(static_cast<std::uint8_t>(0x10 | std::countr_zero(width)));
  appendBigEndian(leaves_, static_cast<std::uint64_t>(value), width);
  const Ref ref = addLeaf(start);
  integers_.emplace(value, ref);
  return ref;
}

Writer::Ref Writer::boolean(bool value) {
  // Two slots, false and true, so each boolean is written at most once.
  std::optional<Ref>& known = booleans_[value ? 1 : 0];
  if (!known) {
    const std::size_t start = leaves_.size();
    leaves_.push_back(value ? 0x09 : 0x08);
    known = addLeaf(start);
  }
  return *known;
}

Writer::Ref Writer::real(double value) {
  const std::size_t start = leaves_.size();
  // Every real is written as an 8-byte double and is not deduplicated, so equal reals get separate
  // objects.
  leaves_.push_back(0x23);
  appendBigEndian(leaves_, std::bit_cast<std::uint64_t>(value), 8);
  return addLeaf(start);
}

Writer::Ref Writer::data(std::span<const std::uint8_t> bytes) {
  const std::size_t start = leaves_.size();
  appendCounted(leaves_, 0x4, bytes.size());
  leaves_.insert(leaves_.end(), bytes.begin(), bytes.end());
  return addLeaf(start);
}

Writer::Ref Writer::uid(std::uint32_t value) {
  if (const auto found = uids_.find(value); found != uids_.end()) return found->second;
  const std::size_t start = leaves_.size();
  const std::size_t width = widthFor(value);
  // The low nibble is the width minus 1: widths 1, 2 and 4 give 0x80, 0x81 and 0x83. Since the
  // value fits in 32 bits, the width never exceeds 4, as the reader requires.
  leaves_.push_back(static_cast<std::uint8_t>(0x80 | (width - 1)));
  appendBigEndian(leaves_, value, width);
  const Ref ref = addLeaf(start);
  uids_.emplace(value, ref);
  return ref;
}

Writer::Ref Writer::reserve() {
  // This is a placeholder until array() or dictionary() overwrites it with the real kind, start
  // and count.
  objects_.push_back({Kind::Array, refs_.size(), 0});
  return static_cast<Ref>(objects_.size() - 1);
}

void Writer::array(Ref at, std::span<const Ref> elements) {
  // `start` is taken after every child has added its own references, so this container's
  // references stay contiguous.
  objects_[at] = {Kind::Array, refs_.size(), elements.size()};
  refs_.insert(refs_.end(), elements.begin(), elements.end());
}

void Writer::dictionary(Ref at, std::span<const Ref> keys, std::span<const Ref> values) {
  objects_[at] = {Kind::Dictionary, refs_.size(), keys.size()};
  refs_.insert(refs_.end(), keys.begin(), keys.end());
  refs_.insert(refs_.end(), values.begin(), values.end());
}

Data Writer::finish(Ref top) const {
  // The reference width comes from the largest index. For example, 256 objects give a largest
  // index of 255 and 1-byte references, while 257 objects need 2.
  const std::size_t refSize = widthFor(objects_.empty() ? 0 : objects_.size() - 1);
  Data out(kMagic.begin(), kMagic.end());
  out.reserve(kMagic.size() + leaves_.size() + refs_.size() * refSize + objects_.size() * 13 + 32);
  std::vector<std::uint64_t> offsets;
  offsets.reserve(objects_.size());
  // Objects are emitted in index order, so entry i of the offset table belongs to Ref i.
  for (const Entry& entry : objects_) {
    offsets.push_back(out.size());
    if (entry.kind == Kind::Leaf) {
      out.insert(out.end(), leaves_.begin() + static_cast<std::ptrdiff_t>(entry.start),
                 leaves_.begin() + static_cast<std::ptrdiff_t>(entry.start + entry.count));
      continue;
    }
    const bool dictionary = entry.kind == Kind::Dictionary;
    appendCounted(out, dictionary ? 0xD : 0xA, entry.count);
    const std::size_t slots = dictionary ? 2 * entry.count : entry.count;
    for (std::size_t i = 0; i < slots; ++i) appendBigEndian(out, refs_[entry.start + i], refSize);
  }
  const std::uint64_t tableOffset = out.size();
  // Every object starts before the table, so a width that fits the table offset fits every offset.
  const std::size_t offsetSize = widthFor(tableOffset);
  for (const std::uint64_t offset : offsets) appendBigEndian(out, offset, offsetSize);
  out.insert(out.end(), 6, 0);  // unused
  // The trailer fields follow the 6 zero bytes in the order the reader expects.
  out.push_back(static_cast<std::uint8_t>(offsetSize));
  out.push_back(static_cast<std::uint8_t>(refSize));
  appendBigEndian(out, objects_.size(), 8);
  appendBigEndian(out, top, 8);
  appendBigEndian(out, tableOffset, 8);
  return out;
}

Result write(const Value& value) {
  ValueWriter writer;
  const std::optional<Writer::Ref> top = writer.encode(value, 0);
  if (!top) return Result::failure("property list: " + writer.error());
  // The encoded bytes are returned wrapped as a Data value.
  return Result{Value(writer.finish(*top)), {}};
}

}  // namespace ns::bplist
