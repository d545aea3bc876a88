// Keyed archives in the NSKeyedArchiver layout, built on the property-list
// layer. Inside this file an archive is a plain Value tree in which a UID
// reference is the one-entry dictionary {CF$UID: n}; the property-list layer
// turns those into real UIDs in binary files and reads both forms back.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/property_list.h"

namespace ns {
namespace {

constexpr std::string_view kArchiver = "NSKeyedArchiver";
constexpr std::int64_t kVersion = 100000;
constexpr const char* kUidKey = "CF$UID";
constexpr int kMaxDepth = 512;
// Shared objects are decoded once per reference, so an archive that shares
// containers can describe exponentially large values. Settings archives hold
// a few thousand objects at most; stop long before a hostile one hangs us.
constexpr std::size_t kMaxDecodedObjects = 1 << 17;

Value reference(std::size_t uid) { return Dictionary{{kUidKey, static_cast<std::int64_t>(uid)}}; }

Result failure(const std::string& message) { return Result::failure("keyed archive: " + message); }

Result objectFailure(std::size_t uid, const std::string& problem) {
  return failure("object " + std::to_string(uid) + " " + problem);
}

class Archiver {
 public:
  // The UID under which `value` is stored, or an error.
  std::optional<std::size_t> encode(const Value& value, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    switch (value.kind()) {
      case Value::Kind::None: {
        if (depth == 0) return 0;  // "$null"
        // Collections cannot hold nothing; the platform stores NSNull there.
        std::size_t uid = append(Value());
        Value description = Dictionary{{"$class", reference(classUid("NSNull"))}};
        objects_[uid] = std::move(description);
        return uid;
      }
      case Value::Kind::Object:
        return fail("cannot archive a " + value.object()->className());
      case Value::Kind::String:
        return stringUid(*value.string());
      case Value::Kind::Boolean:
      case Value::Kind::Integer:
      case Value::Kind::Real:
      case Value::Kind::Data:
        return append(value);
      case Value::Kind::Array: {
        std::size_t uid = append(Value());  // reserved before the elements
        Array elements;
        for (const Value& element : *value.array()) {
          auto elementUid = encode(element, depth + 1);
          if (!elementUid) return std::nullopt;
          elements.push_back(reference(*elementUid));
        }
        Value description = Dictionary{{"NS.objects", std::move(elements)},
                                       {"$class", reference(classUid("NSArray"))}};
        objects_[uid] = std::move(description);  // classUid may have grown objects_
        return uid;
      }
      case Value::Kind::Dictionary: {
        std::size_t uid = append(Value());
        Array keys, elements;
        for (const auto& [key, element] : *value.dictionary()) {
          keys.push_back(reference(stringUid(key)));
        }
        for (const auto& [key, element] : *value.dictionary()) {
          auto elementUid = encode(element, depth + 1);
          if (!elementUid) return std::nullopt;
          elements.push_back(reference(*elementUid));
        }
        Value description = Dictionary{{"NS.keys", std::move(keys)},
                                       {"NS.objects", std::move(elements)},
                                       {"$class", reference(classUid("NSDictionary"))}};
        objects_[uid] = std::move(description);
        return uid;
      }
    }
    return fail("unknown value kind");
  }

  Array takeObjects() { return std::move(objects_); }
  const std::string& error() const { return error_; }

 private:
  std::size_t append(Value value) {
    objects_.push_back(std::move(value));
    return objects_.size() - 1;
  }

  std::optional<std::size_t> fail(std::string message) {
    error_ = std::move(message);
    return std::nullopt;
  }

  // Equal strings are stored once and shared, as the platform may do.
  std::size_t stringUid(const std::string& s) {
    auto [it, inserted] = strings_.try_emplace(s, 0);
    if (inserted) it->second = append(s);
    return it->second;
  }

  // One class description per class, written when first used.
  std::size_t classUid(const std::string& name) {
    auto [it, inserted] = classes_.try_emplace(name, 0);
    if (inserted) {
      it->second = append(Dictionary{{"$classname", name}, {"$classes", Array{name, "NSObject"}}});
    }
    return it->second;
  }

  Array objects_{Value("$null")};
  std::map<std::string, std::size_t> strings_;
  std::map<std::string, std::size_t> classes_;
  std::string error_;
};

class Unarchiver {
 public:
  explicit Unarchiver(const Array& objects) : objects_(objects), decoding_(objects.size()) {}

  // Decodes the object that `ref` (a UID) points to; UID 0 is nothing.
  Result decodeReference(const Value& ref, int depth) {
    auto uid = uidOf(ref);
    if (!uid) return failure("expected a UID, found " + describeKind(ref));
    if (*uid >= objects_.size()) {
      return failure("UID " + std::to_string(*uid) + " is out of range (" +
                     std::to_string(objects_.size()) + " objects)");
    }
    if (*uid == 0) return {};
    if (decoding_[*uid]) return failure("object " + std::to_string(*uid) + " contains itself");
    if (depth > kMaxDepth) return failure("nested too deeply");
    if (++decoded_ > kMaxDecodedObjects) return failure("too many objects");
    decoding_[*uid] = true;
    Result result = decodeObject(*uid, depth);
    decoding_[*uid] = false;
    return result;
  }

 private:
  static std::optional<std::uint64_t> uidOf(const Value& ref) {
    const Dictionary* d = ref.dictionary();
    if (!d || d->size() != 1) return std::nullopt;
    const Value& uid = ref[kUidKey];
    if (uid.kind() != Value::Kind::Integer || uid.integerValue() < 0) return std::nullopt;
    return static_cast<std::uint64_t>(uid.integerValue());
  }

  static std::string describeKind(const Value& value) {
    static const char* const kNames[] = {"nothing",  "a boolean",    "an integer",
                                         "a real",   "a string",     "data",
                                         "an array", "a dictionary", "an object"};
    return kNames[static_cast<int>(value.kind())];
  }

  Result decodeObject(std::size_t uid, int depth) {
    const Value& node = objects_[uid];
    switch (node.kind()) {
      case Value::Kind::Boolean:
      case Value::Kind::Integer:
      case Value::Kind::Real:
      case Value::Kind::String:
      case Value::Kind::Data:
        return Result{node, {}};
      case Value::Kind::Dictionary:
        break;
      default:
        return objectFailure(uid, "is " + describeKind(node));
    }
    if (!node.contains("$class")) return objectFailure(uid, "has no $class");
    auto classRef = uidOf(node["$class"]);
    if (!classRef || *classRef == 0 || *classRef >= objects_.size()) {
      return objectFailure(uid, "has an invalid $class");
    }
    const std::string* className = objects_[*classRef]["$classname"].string();
    if (!className) return objectFailure(uid, "has a class description without $classname");

    const std::string& name = *className;
    if (name == "NSDictionary" || name == "NSMutableDictionary") {
      return decodeDictionary(node, uid, depth);
    }
    if (name == "NSArray" || name == "NSMutableArray" || name == "NSSet" ||
        name == "NSMutableSet") {
      return decodeArray(node["NS.objects"], uid, depth);
    }
    if (name == "NSString" || name == "NSMutableString") {
      return decodeInlineOrReference(node["NS.string"], Value::Kind::String, uid, depth);
    }
    if (name == "NSData" || name == "NSMutableData") {
      return decodeInlineOrReference(node["NS.data"], Value::Kind::Data, uid, depth);
    }
    if (name == "NSNull") return {};
    return failure("unsupported class " + name + " (object " + std::to_string(uid) + ")");
  }

  Result decodeArray(const Value& refs, std::size_t uid, int depth) {
    if (!refs.isArray()) return objectFailure(uid, "has no NS.objects array");
    Array elements;
    elements.reserve(refs.array()->size());
    for (const Value& ref : *refs.array()) {
      Result element = decodeReference(ref, depth + 1);
      if (!element.ok()) return element;
      elements.push_back(std::move(element.value));
    }
    return Result{std::move(elements), {}};
  }

  Result decodeDictionary(const Value& node, std::size_t uid, int depth) {
    const Array* keys = node["NS.keys"].array();
    const Array* values = node["NS.objects"].array();
    if (!keys || !values) return objectFailure(uid, "lacks NS.keys or NS.objects");
    if (keys->size() != values->size()) {
      return objectFailure(uid, "has " + std::to_string(keys->size()) + " keys but " +
                                    std::to_string(values->size()) + " objects");
    }
    Dictionary dictionary;
    for (std::size_t i = 0; i < keys->size(); ++i) {
      Result key = decodeReference((*keys)[i], depth + 1);
      if (!key.ok()) return key;
      if (!key.value.isString()) return objectFailure(uid, "has a key that is not a string");
      Result element = decodeReference((*values)[i], depth + 1);
      if (!element.ok()) return element;
      dictionary.insert_or_assign(*key.value.string(), std::move(element.value));
    }
    return Result{std::move(dictionary), {}};
  }

  // Mutable strings and data keep their contents under one key, inline or as
  // a reference.
  Result decodeInlineOrReference(const Value& field, Value::Kind kind, std::size_t uid, int depth) {
    Result contents = field.isDictionary() ? decodeReference(field, depth + 1) : Result{field, {}};
    if (!contents.ok()) return contents;
    if (contents.value.kind() != kind) return objectFailure(uid, "has malformed contents");
    return contents;
  }

  const Array& objects_;
  std::vector<bool> decoding_;  // objects on the current path, to catch cycles
  std::size_t decoded_ = 0;
};

// The parsed archive with its header checked; `value` is the whole plist.
Result loadArchive(const Data& bytes) {
  Result plist = parsePropertyList(bytes);
  if (!plist.ok()) return failure(plist.error);
  const Value& archive = plist.value;
  if (!archive.isDictionary()) return failure("not a dictionary at the top level");
  const std::string* archiver = archive["$archiver"].string();
  if (!archiver || *archiver != kArchiver) return failure("$archiver is not NSKeyedArchiver");
  const Value& version = archive["$version"];
  if (version.kind() != Value::Kind::Integer || version.integerValue() != kVersion) {
    return failure("$version is not 100000");
  }
  if (!archive["$top"].isDictionary()) return failure("missing $top");
  if (!archive["$objects"].isArray() || archive["$objects"].array()->empty()) {
    return failure("missing $objects");
  }
  return plist;
}

}  // namespace

Result archiveRootObject(const Value& root) {
  Archiver archiver;
  auto rootUid = archiver.encode(root, 0);
  if (!rootUid) return failure(archiver.error());
  Value archive = Dictionary{{"$archiver", std::string(kArchiver)},
                             {"$version", kVersion},
                             {"$top", Dictionary{{"root", reference(*rootUid)}}},
                             {"$objects", archiver.takeObjects()}};
  return serializePropertyList(archive, PlistFormat::Binary);
}

Result unarchiveRootObject(const Data& bytes) {
  Result archive = loadArchive(bytes);
  if (!archive.ok()) return archive;
  const Value& top = archive.value["$top"];
  const Value& root = top.contains("root") ? top["root"] : top["$0"];
  if (root.isNone()) return failure("$top has no root object");
  return Unarchiver(*archive.value["$objects"].array()).decodeReference(root, 0);
}

Result unarchiveTopLevel(const Data& bytes) {
  Result archive = loadArchive(bytes);
  if (!archive.ok()) return archive;
  Unarchiver unarchiver(*archive.value["$objects"].array());
  Dictionary decoded;
  for (const auto& [key, ref] : *archive.value["$top"].dictionary()) {
    Result value = unarchiver.decodeReference(ref, 0);
    if (!value.ok()) return value;
    decoded.insert_or_assign(key, std::move(value.value));
  }
  return Result{std::move(decoded), {}};
}

}  // namespace ns
