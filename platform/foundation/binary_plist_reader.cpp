/*
 * Turns binary property-list bytes into a checked table of objects and, through read(), into one
 * Value. Document::open checks the header and trailer, walks the offset table and hands each
 * offset to ObjectParser, which fills one Object per entry and appends every container's
 * references to the document's single refs_ vector. After parsing, open counts how often each
 * object is referenced and makes sure every dictionary key is a string. ValueReader then walks
 * down from the top object: Document::leafValue decodes the leaves, and a DecodeGuard handles the
 * containers, charging a budget, capping depth and decoding a shared container once. The accessors
 * rely on the indices that open has already checked.
 */
#include "platform/foundation/binary_plist_reader.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/foundation/byte_cursor.h"

namespace ns::bplist {
namespace {

constexpr std::string_view kMagic = "bplist00";
// The trailer holds 6 unused bytes, the offset width (1), the reference width (1), the object
// count (8), the top index (8) and the table offset (8), which is 32 bytes.
constexpr std::size_t kTrailerSize = 32;
constexpr std::size_t kTrailerUnused = 6;

std::string hexByte(std::uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x", byte);
  return text;
}

// Code units are big-endian, so the bytes 0x00 0x41 give 0x0041. The caller must keep `i` below
// the number of units in the span.
std::uint16_t utf16Unit(std::span<const std::uint8_t> units, std::size_t i) {
  return static_cast<std::uint16_t>(units[2 * i] << 8 | units[2 * i + 1]);
}

// Reads the objects of a document's object area, each at its offset.
class ObjectParser {
 public:
  // `area` ends where the offset table starts, so no object can read into the table. `objectCount`
  // bounds every reference, and `refs` is the document's vector, which this parser appends to.
  ObjectParser(std::span<const std::uint8_t> area, std::size_t refSize, std::size_t objectCount,
               std::vector<std::uint32_t>& refs)
      : area_(area), refSize_(refSize), objectCount_(objectCount), refs_(refs) {}

  // The high nibble of the marker selects the type and the low nibble carries a size exponent or a
  // count. The cursor starts at `offset` inside the area.
  bool parse(std::size_t offset, Object& object) {
    ByteCursor in(area_, offset);
    std::uint8_t marker = 0;
    if (!in.readByte(marker)) return fail("starts past the object area");
    const std::uint8_t low = marker & 0x0F;
    switch (marker >> 4) {
      case 0x0:
        // Only 0x08 (false) and 0x09 (true) are accepted. Any other marker with a high nibble of 0
        // falls through to the unsupported-marker error.
        if (marker != 0x08 && marker != 0x09) break;
        object.type = Type::Boolean;
        object.integer = marker == 0x09;
        return true;
      case 0x1:
        object.type = Type::Integer;
        return integer(in, low, object);
      case 0x2:
        object.type = Type::Real;
        return real(in, low, object);
      case 0x3:
        // A date is accepted only as an 8-byte real, the marker 0x33.
        if (marker != 0x33) break;
        object.type = Type::Date;
        return real(in, 3, object);
      case 0x4:
        object.type = Type::Data;
        return bytes(in, low, object);
      case 0x5:
        object.type = Type::AsciiString;
        return bytes(in, low, object) && asciiText(object);
      case 0x6:
        object.type = Type::Utf16String;
        return utf16Text(in, low, object);
      case 0x8:
        object.type = Type::Uid;
        return uid(in, low, object);
      case 0xA:
        object.type = Type::Array;
        return references(in, low, 1, object);
      case 0xC:
        object.type = Type::Set;
        return references(in, low, 1, object);
      case 0xD:
        object.type = Type::Dictionary;
        // A dictionary takes two references per entry: all its keys first, then all its values.
        return references(in, low, 2, object);
      default:
        break;
    }
    return fail("unsupported object marker " + hexByte(marker));
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  // 1, 2 and 4 bytes are unsigned, 8 signed; 16 bytes hold values above the
  // signed range in their low half.
  bool integer(ByteCursor& in, std::uint8_t sizeLog2, Object& object) {
    // Exponents 0 to 4 give widths of 1 to 16 bytes. For 16 bytes the high 8 are read and dropped,
    // and the low 8 are kept. An 8-byte value cast to int64 turns negative at 2^63 and above,
    // while widths up to 4 always fit. For example, 0x11 0xFF 0xFE gives 65534.
    if (sizeLog2 > 4) return fail("integer of 2^" + std::to_string(sizeLog2) + " bytes");
    std::uint64_t high = 0, value = 0;
    if (sizeLog2 == 4 && !in.readBigEndian(8, high)) return fail("integer runs past the end");
    if (!in.readBigEndian(std::min<std::size_t>(8, std::size_t{1} << sizeLog2), value)) {
      return fail("integer runs past the end");
    }
    object.integer = static_cast<std::int64_t>(value);
    return true;
  }

  // A 4-byte float is widened to double. The final message tells a truncated real apart from an
  // unsupported width.
  bool real(ByteCursor& in, std::uint8_t sizeLog2, Object& object) {
    std::uint64_t bits = 0;
    if (sizeLog2 == 2 && in.readBigEndian(4, bits)) {
      object.real = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
      return true;
    }
    if (sizeLog2 == 3 && in.readBigEndian(8, bits)) {
      object.real = std::bit_cast<double>(bits);
      return true;
    }
    return fail(sizeLog2 == 2 || sizeLog2 == 3
                    ? "real runs past the end"
                    : "real of 2^" + std::to_string(sizeLog2) + " bytes");
  }

  // A count nibble of 0xF means the count follows as an integer object.
  bool count(ByteCursor& in, std::uint8_t nibble, std::uint64_t& out) {
    // A nibble below 0xF is the count itself, so 0x53 is 3 bytes. For 0x5F the next marker must be
    // an integer of 1, 2, 4 or 8 bytes (0x10 to 0x13), so 0x5F 0x10 0x14 gives 20.
    if (nibble != 0x0F) {
      out = nibble;
      return true;
    }
    std::uint8_t marker = 0;
    if (!in.readByte(marker)) return fail("count runs past the end");
    if (marker < 0x10 || marker > 0x13)
      return fail("count is not an integer (" + hexByte(marker) + ")");
    if (!in.readBigEndian(std::size_t{1} << (marker & 0x0F), out)) {
      return fail("count runs past the end");
    }
    return true;
  }

  // `start` is a position in the area. The area begins at byte 0 of the file, so the same number
  // is also an offset into the whole document, which Document::data and text depend on.
  bool bytes(ByteCursor& in, std::uint8_t nibble, Object& object) {
    std::span<const std::uint8_t> payload;
    if (!count(in, nibble, object.count)) return false;
    object.start = in.position();
    if (!in.readSpan(object.count, payload)) {
      return fail(std::to_string(object.count) + " bytes run past the end");
    }
    return true;
  }

  // This runs only after bytes() has succeeded, so the subspan lies inside the area.
  bool asciiText(const Object& object) {
    for (std::uint8_t c : area_.subspan(object.start, object.count)) {
      if (c == 0) return fail("text holds a NUL character");
      if (c >= 0x80) return fail("ASCII text holds the byte " + hexByte(c));
    }
    return true;
  }

  bool utf16Text(ByteCursor& in, std::uint8_t nibble, Object& object) {
    if (!count(in, nibble, object.count)) return false;
    object.start = in.position();
    std::span<const std::uint8_t> units;
    // Comparing the count against remaining/2 before doubling it keeps a huge count from
    // overflowing 2 * count.
    if (object.count > in.remaining() / 2 || !in.readSpan(2 * object.count, units)) {
      return fail(std::to_string(object.count) + " UTF-16 code units run past the end");
    }
    for (std::size_t i = 0; i < object.count; ++i) {
      const std::uint16_t unit = utf16Unit(units, i);
      if (unit == 0) return fail("text holds a NUL character");
      // A low surrogate is legal only straight after a high one, and there it is skipped by the
      // ++i below. For example, D83D DE00 passes, while DE00 on its own or D83D at the end fails.
      if (unit >= 0xDC00 && unit < 0xE000) return fail("UTF-16 text with a lone low surrogate");
      if (unit >= 0xD800 && unit < 0xDC00) {
        const bool paired = i + 1 < object.count && utf16Unit(units, i + 1) >= 0xDC00 &&
                            utf16Unit(units, i + 1) < 0xE000;
        if (!paired) return fail("UTF-16 text with a lone high surrogate");
        ++i;
      }
    }
    return true;
  }

  // Apple's UIDs are 32-bit.
  bool uid(ByteCursor& in, std::uint8_t nibble, Object& object) {
    std::uint64_t value = 0;
    // Nibbles 0 to 3 give widths of 1 to 4 bytes, so 0x81 reads 2 bytes.
    if (nibble > 3) return fail("UID of " + std::to_string(nibble + 1) + " bytes");
    if (!in.readBigEndian(nibble + 1u, value)) return fail("UID runs past the end");
    object.integer = static_cast<std::int64_t>(value);
    return true;
  }

  // `perElement` references for each of the container's elements.
  bool references(ByteCursor& in, std::uint8_t nibble, std::size_t perElement, Object& object) {
    if (!count(in, nibble, object.count)) return false;
    // Dividing instead of multiplying avoids overflow. For example, with 10 bytes left, 2-byte
    // references and a dictionary, at most 2 entries fit.
    if (object.count > in.remaining() / refSize_ / perElement) {
      return fail(std::to_string(object.count) + " elements run past the end");
    }
    // For containers, `start` is an index into refs_, not a byte offset.
    object.start = refs_.size();
    for (std::uint64_t i = 0; i < object.count * perElement; ++i) {
      std::uint64_t ref = 0;
      if (!in.readBigEndian(refSize_, ref)) return fail("reference runs past the end");
      // This range check is what lets element() and value() later index objects_ without checking.
      if (ref >= objectCount_) {
        return fail("reference " + std::to_string(ref) + " out of range (" +
                    std::to_string(objectCount_) + " objects)");
      }
      // The cast cannot truncate: `ref` is below objectCount_, and open refuses more than 2^32 - 1
      // objects before building this parser.
      refs_.push_back(static_cast<std::uint32_t>(ref));
    }
    return true;
  }

  std::span<const std::uint8_t> area_;
  std::size_t refSize_;
  std::size_t objectCount_;
  std::vector<std::uint32_t>& refs_;
  std::string error_;
};

// A whole document as a Value, each shared container decoded once.
class ValueReader {
 public:
  // The guard keeps one state slot per object and sets its value budget from the input's size.
  explicit ValueReader(const Document& doc) : doc_(doc), guard_(doc.size(), doc.inputSize()) {}

  // Leaves are decoded again at every use. Containers go through the guard, which caches only
  // those referenced more than once, so a singly referenced container is never copied.
  bool read(std::size_t index, int depth, Value& out) {
    const Object& object = doc_.object(index);
    if (!object.isContainer()) return leaf(object, out);
    return guard_.decode(index, object.references > 1, depth, out,
                         [&](Value& fresh) { return container(object, depth, fresh); });
  }

  const std::string& error() const { return guard_.error(); }

 private:
  bool leaf(const Object& object, Value& out) {
    // For example, a 100-byte string costs 1 + 100/32 = 4 units.
    if (!guard_.spend(DecodeGuard::unitsOf(object))) return false;
    out = doc_.leafValue(object);
    return true;
  }

  bool container(const Object& object, int depth, Value& out) {
    // Each container costs 1 unit for itself before its children add their own.
    if (!guard_.spend(1)) return false;
    if (object.type == Type::Dictionary) {
      Dictionary dictionary;
      for (std::uint64_t i = 0; i < object.count; ++i) {
        // Keys are decoded directly rather than through the guard, and their length is charged to
        // the budget. With the hint at end(), a key met twice keeps its last value.
        std::string key = doc_.text(doc_.object(doc_.element(object, i)));
        Value element;
        if (!guard_.spend(DecodeGuard::unitsOf(key.size())) ||
            !read(doc_.value(object, i), depth + 1, element)) {
          return false;
        }
        dictionary.insert_or_assign(dictionary.end(), std::move(key), std::move(element));
      }
      out = Value(std::move(dictionary));
      return true;
    }
    Array array;
    // The count was bounded by the remaining bytes when the document was opened, so this
    // reservation cannot exceed the input's size. Sets decode here as arrays.
    array.reserve(object.count);
    for (std::uint64_t i = 0; i < object.count; ++i) {
      Value element;
      if (!read(doc_.element(object, i), depth + 1, element)) return false;
      array.push_back(std::move(element));
    }
    out = Value(std::move(array));
    return true;
  }

  const Document& doc_;
  DecodeGuard guard_;
};

}  // namespace

std::optional<Document> Document::open(std::span<const std::uint8_t> bytes, std::string& error) {
  auto fail = [&](std::string message) {
    error = std::move(message);
    return std::nullopt;
  };
  // The smallest file accepted is 8 + 2 + 32 = 42 bytes.
  if (bytes.size() < kMagic.size() + 2 + kTrailerSize) {
    return fail("too short for a binary property list");
  }
  if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
    return fail("not a binary property list (no bplist00 header)");
  }

  // The trailer cursor skips the 6 unused bytes at the start of the last 32.
  const std::size_t tableEnd = bytes.size() - kTrailerSize;
  ByteCursor trailer(bytes, tableEnd + kTrailerUnused);
  std::uint64_t offsetSize = 0, refSize = 0, count = 0, top = 0, tableOffset = 0;
  if (!trailer.readBigEndian(1, offsetSize) || !trailer.readBigEndian(1, refSize) ||
      !trailer.readBigEndian(8, count) || !trailer.readBigEndian(8, top) ||
      !trailer.readBigEndian(8, tableOffset)) {
    return fail("truncated trailer");
  }
  // Widths of 1 to 8 are the ones readBigEndian can assemble into 64 bits.
  if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8) {
    return fail("offsets of " + std::to_string(offsetSize) + " bytes, references of " +
                std::to_string(refSize) + " bytes");
  }
  // The table lies between the objects and the trailer, with nothing after it.
  if (tableOffset <= kMagic.size() || tableOffset > tableEnd || count == 0 ||
      count > (tableEnd - tableOffset) / offsetSize ||
      count * offsetSize != tableEnd - tableOffset) {
    // The count is compared by division before it is multiplied, so no overflow is possible. For
    // example, with tableEnd 68, tableOffset 60 and 2-byte offsets, the count must be exactly 4.
    return fail("offset table of " + std::to_string(count) + " objects at " +
                std::to_string(tableOffset) + " does not end at the trailer");
  }
  // This keeps every object index within the uint32 slots of refs_.
  if (count > std::numeric_limits<std::uint32_t>::max()) return fail("too many objects");
  if (top >= count) return fail("top object " + std::to_string(top) + " out of range");

  Document doc;
  doc.bytes_ = bytes;
  doc.top_ = static_cast<std::size_t>(top);
  doc.objects_.resize(static_cast<std::size_t>(count));
  // The area is the file up to the table offset, so object positions stay valid offsets into
  // `bytes`.
  const std::span<const std::uint8_t> area = bytes.first(static_cast<std::size_t>(tableOffset));
  ObjectParser parser(area, static_cast<std::size_t>(refSize), doc.objects_.size(), doc.refs_);
  ByteCursor table(bytes, static_cast<std::size_t>(tableOffset));
  for (std::size_t i = 0; i < doc.objects_.size(); ++i) {
    std::uint64_t offset = 0;
    if (!table.readBigEndian(offsetSize, offset)) return fail("truncated offset table");
    // An object may not start inside the magic header or at or past the offset table.
    if (offset < kMagic.size() || offset >= tableOffset) {
      return fail("object " + std::to_string(i) + " at offset " + std::to_string(offset) +
                  ", outside the object area");
    }
    if (!parser.parse(static_cast<std::size_t>(offset), doc.objects_[i])) {
      return fail("object " + std::to_string(i) + ": " + parser.error());
    }
  }

  // References are counted only once every object has been parsed. Saturating instead of wrapping
  // keeps a heavily shared object from looking unshared to ValueReader.
  for (std::uint32_t ref : doc.refs_) {
    std::uint32_t& references = doc.objects_[ref].references;
    if (references < std::numeric_limits<std::uint32_t>::max()) ++references;
  }
  // Keys are checked in a second pass because a key can name an object that appears later in the
  // table.
  for (std::size_t i = 0; i < doc.objects_.size(); ++i) {
    const Object& object = doc.objects_[i];
    if (object.type != Type::Dictionary) continue;
    for (std::uint64_t k = 0; k < object.count; ++k) {
      if (!doc.object(doc.element(object, k)).isString()) {
        return fail("object " + std::to_string(i) + ": a dictionary key that is not a string");
      }
    }
  }
  return doc;
}

// Containers fall through and produce an empty Value, so callers pass only leaves. Dates become
// their raw seconds as reals.
Value Document::leafValue(const Object& leaf) const {
  switch (leaf.type) {
    case Type::Boolean:
      return Value(leaf.integer != 0);
    case Type::Integer:
      return Value(leaf.integer);
    case Type::Real:
    case Type::Date:
      return Value(leaf.real);
    case Type::Data: {
      const std::span<const std::uint8_t> bytes = data(leaf);
      return Value(ns::Data(bytes.begin(), bytes.end()));
    }
    case Type::AsciiString:
    case Type::Utf16String:
      return Value(text(leaf));
    case Type::Uid:
      return Value(Dictionary{{"CF$UID", leaf.integer}});
    case Type::Array:
    case Type::Set:
    case Type::Dictionary:
      break;
  }
  return Value();
}

// `start` is a byte offset into the whole file, because the area shares the file's origin.
std::span<const std::uint8_t> Document::data(const Object& object) const {
  return bytes_.subspan(object.start, object.count);
}

// ASCII is copied as it is. UTF-16 is decoded pair by pair: D83D DE00 gives 0x10000 + (0x3D << 10)
// + 0x200 = 0x1F600, which is then appended as UTF-8.
std::string Document::text(const Object& string) const {
  const std::span<const std::uint8_t> bytes = bytes_.subspan(
      string.start, string.type == Type::Utf16String ? 2 * string.count : string.count);
  if (string.type == Type::AsciiString) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::string out;
  // Checked when the document was opened: surrogates come in pairs.
  for (std::size_t i = 0; i < string.count; ++i) {
    char32_t code = utf16Unit(bytes, i);
    if (code >= 0xD800 && code < 0xDC00) {
      code = 0x10000 + ((code - 0xD800) << 10) + (utf16Unit(bytes, ++i) - 0xDC00);
    }
    ns::appendUtf8(out, code);
  }
  return out;
}

// The counts must match first. For UTF-16 text, each code unit must equal the corresponding byte
// of `ascii`.
bool Document::textEquals(const Object& string, std::string_view ascii) const {
  if (string.count != ascii.size()) return false;
  if (string.type == Type::AsciiString) {
    return std::memcmp(bytes_.data() + string.start, ascii.data(), ascii.size()) == 0;
  }
  const std::span<const std::uint8_t> units = bytes_.subspan(string.start, 2 * string.count);
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    if (utf16Unit(units, i) != static_cast<unsigned char>(ascii[i])) return false;
  }
  return true;
}

// The keys are scanned in order and the first match wins. The pointer refers into the document and
// is valid only while the document lives.
const Object* Document::find(const Object& dictionary, std::string_view key) const {
  if (dictionary.type != Type::Dictionary) return nullptr;
  for (std::uint64_t i = 0; i < dictionary.count; ++i) {
    if (textEquals(object(element(dictionary, i)), key)) return &object(value(dictionary, i));
  }
  return nullptr;
}

// Both open and decode errors get the "property list: " prefix, and the decode starts from the top
// object at depth 0.
Result read(std::span<const std::uint8_t> bytes) {
  std::string error;
  const std::optional<Document> doc = Document::open(bytes, error);
  if (!doc) return Result::failure("property list: " + error);
  ValueReader reader(*doc);
  Value value;
  if (!reader.read(doc->top(), 0, value))
    return Result::failure("property list: " + reader.error());
  return Result{std::move(value), {}};
}

}  // namespace ns::bplist
