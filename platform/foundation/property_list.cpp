// Property lists: binary ones through our own bounded codec, XML ones through
// libplist's C interface. Every node this file creates or receives is owned
// by a PlistPtr; nodes inside a container are owned by the container, and
// lookups only borrow them.
#include "platform/foundation/property_list.h"

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "platform/foundation/binary_plist_reader.h"
#include "platform/foundation/binary_plist_writer.h"

namespace ns {
namespace {

// plist_free releases a node together with everything it contains.
struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Strings, buffers and iterators that libplist allocates with malloc.
struct MallocFree {
  void operator()(void* p) const { std::free(p); }
};
// For the strings, buffers and iterators that libplist returns allocated with malloc.
template <typename T>
using MallocPtr = std::unique_ptr<T, MallocFree>;

// Deep enough for any real file, shallow enough that a hostile one cannot
// exhaust the stack: the same limit as the binary reader's.
constexpr int kMaxDepth = bplist::kMaxDepth;

constexpr std::string_view kBinaryMagic = "bplist00";

// An empty error means the conversion succeeded.
struct Converted {
  Value value;
  std::string error;
};

// Converts a libplist tree into a Value, starting at depth 0 for the root. The first error stops
// the whole conversion.
Converted fromNode(plist_t node, int depth) {
  if (depth > kMaxDepth) return {{}, "nested too deeply"};
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return {Value(b != 0), {}};
    }
    // For example, a stored 2^64−1 comes back as −1.
    case PLIST_UINT: {
      // Stored unsigned; negative integers come back as their two's complement.
      std::uint64_t u = 0;
      plist_get_uint_val(node, &u);
      return {Value(static_cast<std::int64_t>(u)), {}};
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return {Value(d), {}};
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0, microseconds = 0;
      plist_get_date_val(node, &seconds, &microseconds);
      // Seconds plus a fraction: 10 seconds and 500000 microseconds give 10.5.
      return {Value(seconds + microseconds / 1e6), {}};
    }
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* s = plist_get_string_ptr(node, &length);
      // A null pointer gives an empty string. Otherwise the length is used, so embedded NUL bytes
      // are kept.
      return {Value(std::string(s ? s : "", s ? length : 0)), {}};
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes);
      return {Value(bytes ? Data(begin, begin + length) : Data()), {}};
    }
    case PLIST_UID: {
      std::uint64_t uid = 0;
      plist_get_uid_val(node, &uid);
      // A UID becomes the dictionary {"CF$UID": n}.
      return {Value(Dictionary{{"CF$UID", static_cast<std::int64_t>(uid)}}), {}};
    }
    case PLIST_ARRAY: {
      Array array;
      std::uint32_t size = plist_array_get_size(node);
      array.reserve(size);
      // Walked with an iterator: fetching item i by index walks the list
      // from the start, which made large arrays quadratic.
      plist_array_iter raw = nullptr;
      plist_array_new_iter(node, &raw);
      MallocPtr<void> iter(raw);
      for (std::uint32_t i = 0; i < size; ++i) {
        plist_t item = nullptr;
        plist_array_next_item(node, iter.get(), &item);
        // Stops early if the iterator runs out before size items.
        if (!item) break;
        Converted element = fromNode(item, depth + 1);
        if (!element.error.empty()) return element;
        array.push_back(std::move(element.value));
      }
      return {Value(std::move(array)), {}};
    }
    case PLIST_DICT: {
      Dictionary dictionary;
      plist_dict_iter raw = nullptr;
      plist_dict_new_iter(node, &raw);
      MallocPtr<void> iter(raw);
      for (;;) {
        char* rawKey = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter.get(), &rawKey, &item);
        // The key is owned at once, so it is freed on every path, including the break and the
        // error return.
        MallocPtr<char> key(rawKey);
        if (!item) break;
        Converted element = fromNode(item, depth + 1);
        if (!element.error.empty()) return element;
        // A null key is stored as "", and a repeated key keeps its later value.
        dictionary.insert_or_assign(key ? key.get() : "", std::move(element.value));
      }
      return {Value(std::move(dictionary)), {}};
    }
    default:
      return {{}, "unexpected node type"};
  }
}

// On failure, returns null with error set; the nodes already built are freed by their PlistPtr.
PlistPtr toNode(const Value& value, int depth, std::string& error) {
  if (depth > kMaxDepth) {
    error = "nested too deeply";
    return nullptr;
  }
  switch (value.kind()) {
    // None is refused here, whereas the keyed archiver stores it as NSNull.
    case Value::Kind::None:
      error = "a property list cannot hold none";
      return nullptr;
    case Value::Kind::Object:
      error = "a property list cannot hold a " + value.object()->className();
      return nullptr;
    case Value::Kind::Boolean:
      return PlistPtr(plist_new_bool(value.boolValue() ? 1 : 0));
    case Value::Kind::Integer:
      // A negative integer is written as its two's complement, which fromNode reads back: −1 goes
      // out as 2^64−1.
      return PlistPtr(plist_new_uint(static_cast<std::uint64_t>(value.integerValue())));
    case Value::Kind::Real:
      return PlistPtr(plist_new_real(value.doubleValue()));
    case Value::Kind::String:
      return PlistPtr(plist_new_string(value.string()->c_str()));
    case Value::Kind::Data: {
      static const char kEmpty = 0;
      const Data& data = *value.data();
      // An empty buffer passes a pointer to a static byte with size 0, instead of data(), which
      // may be null.
      const char* bytes = data.empty() ? &kEmpty : reinterpret_cast<const char*>(data.data());
      return PlistPtr(plist_new_data(bytes, data.size()));
    }
    case Value::Kind::Array: {
      PlistPtr array(plist_new_array());
      for (const Value& element : *value.array()) {
        PlistPtr item = toNode(element, depth + 1, error);
        if (!item) return nullptr;
        // release comes after the append because the container now owns the item.
        plist_array_append_item(array.get(), item.release());
      }
      return array;
    }
    case Value::Kind::Dictionary: {
      PlistPtr dictionary(plist_new_dict());
      for (const auto& [key, element] : *value.dictionary()) {
        PlistPtr item = toNode(element, depth + 1, error);
        if (!item) return nullptr;
        plist_dict_set_item(dictionary.get(), key.c_str(), item.release());
      }
      return dictionary;
    }
  }
  error = "unknown value kind";
  return nullptr;
}

bool isBinaryPropertyList(const Data& bytes) {
  return bytes.size() >= kBinaryMagic.size() &&
         std::memcmp(bytes.data(), kBinaryMagic.data(), kBinaryMagic.size()) == 0;
}

}  // namespace

Result parsePropertyList(const Data& bytes) {
  // Input that starts with the binary magic goes through the bounded codec; everything else goes
  // to libplist.
  if (isBinaryPropertyList(bytes)) return bplist::read(bytes);
  return parsePropertyListWithLibplist(bytes);
}

Result parsePropertyListWithLibplist(const Data& bytes) {
  if (bytes.empty()) return Result::failure("property list: empty input");
  // libplist takes a 32-bit length.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    return Result::failure("property list: input too large");
  }
  const char* text = reinterpret_cast<const char*>(bytes.data());
  auto length = static_cast<std::uint32_t>(bytes.size());
  // Binary input can still arrive here when this function is called directly.
  const bool binary = isBinaryPropertyList(bytes);
  plist_t raw = nullptr;
  if (binary) {
    plist_from_bin(text, length, &raw);
  } else {
    plist_from_xml(text, length, &raw);
  }
  PlistPtr root(raw);
  // A null root means the parse failed.
  if (!root) {
    return Result::failure(binary ? "property list: malformed binary property list"
                                  : "property list: not a property list (malformed XML)");
  }
  Converted converted = fromNode(root.get(), 0);
  if (!converted.error.empty()) return Result::failure("property list: " + converted.error);
  return Result{std::move(converted.value), {}};
}

Result serializePropertyList(const Value& value, PlistFormat format) {
  // Binary goes through the codec; any other format is written as XML by libplist.
  if (format == PlistFormat::Binary) return bplist::write(value);
  std::string error;
  PlistPtr root = toNode(value, 0, error);
  if (!root) return Result::failure("property list: " + error);
  char* raw = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(root.get(), &raw, &length);
  MallocPtr<char> out(raw);
  // A null buffer means the XML could not be written.
  if (!out) return Result::failure("property list: could not write");
  const auto* begin = reinterpret_cast<const std::uint8_t*>(out.get());
  return Result{Value(Data(begin, begin + length)), {}};
}

}  // namespace ns
