// Keyed archives in the NSKeyedArchiver layout, written and read straight
// between Values and binary property lists: the archiver writes each archived
// object as it goes, and the unarchiver decodes the checked objects of the
// file without building the whole property list first. XML archives are
// turned into binary ones and read the same way.
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/binary_plist_reader.h"
#include "platform/foundation/binary_plist_writer.h"
#include "platform/foundation/property_list.h"

namespace ns {
namespace {

using bplist::Document;
using bplist::Object;
using bplist::Type;
using bplist::Writer;

// The archiver name that finish writes into $archiver and that withArchive requires on reading.
constexpr std::string_view kArchiver = "NSKeyedArchiver";
// The only $version written, and the only one withArchive accepts.
constexpr std::int64_t kVersion = 100000;

// Every error this file returns carries the "keyed archive: " prefix.
Result failure(const std::string& message) { return Result::failure("keyed archive: " + message); }

// Builds the archive while encode walks the Value: each object goes into writer_ at once, and
// objects_ records which writer ref belongs to each UID (its index). finish must come after
// encode, because it writes $objects from objects_ as it stands then.
class Archiver {
 public:
  // top_ is reserved first and filled only in finish. The three key strings are written once and
  // shared by every container and NSNull. Pushing "$null" makes it UID 0, the UID a None root
  // gets.
  Archiver() : top_(writer_.reserve()) {
    nsKeys_ = text("NS.keys");
    nsObjects_ = text("NS.objects");
    classKey_ = text("$class");
    objects_.push_back(text("$null"));
  }

  // The UID under which `value` is stored, or nullopt with error().
  std::optional<std::size_t> encode(const Value& value, int depth) {
    // The root is at depth 0; a deeper value fails here before any of its children are encoded.
    if (depth > bplist::kMaxDepth) return fail("nested too deeply");
    switch (value.kind()) {
      case Value::Kind::None: {
        // Only a None root maps to "$null". Anywhere deeper it becomes an NSNull instance.
        if (depth == 0) return 0;  // "$null"
        // Collections cannot hold nothing; the platform stores NSNull there.
        const std::size_t uid = reserveUid();
        // Keys and values are paired by position.
        const Writer::Ref keys[] = {classKey_};
        const Writer::Ref values[] = {uidObject(classUid("NSNull"))};
        writer_.dictionary(objects_[uid], keys, values);
        return uid;
      }
      case Value::Kind::Object:
        // Platform objects are refused, and the message names their class.
        return fail("cannot archive a " + value.object()->className());
      case Value::Kind::String:
        // Strings go through stringUid, so equal strings share one UID.
        return stringUid(*value.string());
      case Value::Kind::Boolean:
        // Each scalar gets a new UID; equal numbers are not shared.
        return append(writer_.boolean(value.boolValue()));
      case Value::Kind::Integer:
        return append(writer_.integer(value.integerValue()));
      case Value::Kind::Real:
        return append(writer_.real(value.doubleValue()));
      case Value::Kind::Data:
        return append(writer_.data(*value.data()));
      case Value::Kind::Array: {
        const std::size_t uid = reserveUid();  // before its elements, as the platform does
        std::vector<Writer::Ref> elements;
        elements.reserve(value.array()->size());
        for (const Value& element : *value.array()) {
          const std::optional<std::size_t> elementUid = encode(element, depth + 1);
          // The innermost fail has already set error(), so the failure only propagates.
          if (!elementUid) return std::nullopt;
          elements.push_back(uidObject(*elementUid));
        }
        const Writer::Ref keys[] = {nsObjects_, classKey_};
        const Writer::Ref values[] = {array(elements), uidObject(classUid("NSArray"))};
        writer_.dictionary(objects_[uid], keys, values);
        return uid;
      }
      case Value::Kind::Dictionary: {
        const std::size_t uid = reserveUid();
        std::vector<Writer::Ref> keyUids, elementUids;
        keyUids.reserve(value.dictionary()->size());
        elementUids.reserve(value.dictionary()->size());
        // All keys get UIDs before any value is encoded. Key strings therefore sit below the
        // values, and a key equal to an earlier string reuses that UID.
        for (const auto& [key, element] : *value.dictionary()) {
          const std::optional<std::size_t> keyUid = stringUid(key);
          if (!keyUid) return std::nullopt;
          keyUids.push_back(uidObject(*keyUid));
        }
        // This second pass iterates in the same order, so keyUids[i] and elementUids[i] belong to
        // the same entry.
        for (const auto& [key, element] : *value.dictionary()) {
          const std::optional<std::size_t> elementUid = encode(element, depth + 1);
          if (!elementUid) return std::nullopt;
          elementUids.push_back(uidObject(*elementUid));
        }
        const Writer::Ref keys[] = {nsKeys_, nsObjects_, classKey_};
        const Writer::Ref values[] = {array(keyUids), array(elementUids),
                                      uidObject(classUid("NSDictionary"))};
        writer_.dictionary(objects_[uid], keys, values);
        return uid;
      }
    }
    // Reached only for a kind outside the enumeration.
    return fail("unknown value kind");
  }

  // The archive: $archiver, $version, $top {root: UID}, $objects.
  Data finish(std::size_t rootUid) {
    // The $top dictionary is reserved and filled here. The archive dictionary then goes into top_,
    // and writer_.finish makes top_ the root of the file.
    const Writer::Ref top = writer_.reserve();
    const Writer::Ref rootKey[] = {text("root")};
    const Writer::Ref rootValue[] = {uidObject(rootUid)};
    writer_.dictionary(top, rootKey, rootValue);
    const Writer::Ref keys[] = {text("$archiver"), text("$objects"), text("$top"),
                                text("$version")};
    // objects_ is written in UID order, so $objects[i] is the object of UID i.
    const Writer::Ref values[] = {text(kArchiver), array(objects_), top, writer_.integer(kVersion)};
    writer_.dictionary(top_, keys, values);
    return writer_.finish(top_);
  }

  // The message of the most recent failure.
  const std::string& error() const { return error_; }

 private:
  std::optional<std::size_t> fail(std::string message) {
    error_ = std::move(message);
    return std::nullopt;
  }

  // Text the archiver itself writes: plain ASCII, always valid.
  Writer::Ref text(std::string_view ascii) { return *writer_.string(ascii); }

  // Archives never come near four billion objects.
  Writer::Ref uidObject(std::size_t uid) { return writer_.uid(static_cast<std::uint32_t>(uid)); }

  // Reserve, then fill: the returned ref names the written array.
  Writer::Ref array(std::span<const Writer::Ref> elements) {
    const Writer::Ref at = writer_.reserve();
    writer_.array(at, elements);
    return at;
  }

  // The new object's UID is its index in objects_.
  std::size_t append(Writer::Ref object) {
    objects_.push_back(object);
    return objects_.size() - 1;
  }
  // For containers, whose contents are written later: the container gets its UID before its
  // children get theirs.
  std::size_t reserveUid() { return append(writer_.reserve()); }

  // Equal strings are stored once and shared, as the platform may do.
  std::optional<std::size_t> stringUid(std::string_view s) {
    // strings_ keeps views into the strings of the Value being encoded. That Value must outlive
    // the Archiver, as it does in archiveRootObject.
    if (const auto found = strings_.find(s); found != strings_.end()) return found->second;
    const std::optional<Writer::Ref> ref = writer_.string(s);
    // When the writer rejects a string, its error is passed on.
    if (!ref) return fail(writer_.error());
    const std::size_t uid = append(*ref);
    strings_.emplace(s, uid);
    return uid;
  }

  // One class description per class, written when first used.
  std::size_t classUid(std::string_view name) {
    // The 0 is a placeholder, replaced once the description is appended. The key views refer to
    // the literals passed by the callers here.
    const auto [it, inserted] = classes_.try_emplace(name, 0);
    if (inserted) {
      // $classes lists the class itself, then NSObject.
      const Writer::Ref classes[] = {text(name), text("NSObject")};
      const Writer::Ref keys[] = {text("$classname"), text("$classes")};
      const Writer::Ref values[] = {text(name), array(classes)};
      // The description is appended after its inner strings and array are written, so its UID
      // follows the instance that first asked for it.
      const Writer::Ref description = writer_.reserve();
      writer_.dictionary(description, keys, values);
      it->second = append(description);
    }
    return it->second;
  }

  Writer writer_;
  Writer::Ref top_;
  Writer::Ref nsKeys_ = 0, nsObjects_ = 0, classKey_ = 0;
  // An index into this vector is a UID.
  std::vector<Writer::Ref> objects_;  // the object of each UID
  std::unordered_map<std::string_view, std::size_t> strings_;
  std::unordered_map<std::string_view, std::size_t> classes_;
  std::string error_;
};

// Unknown means not looked up yet (the initial value in Unarchiver::classes_). Unsupported means
// looked up and absent from the table.
enum class ClassKind : std::uint8_t { Unknown, Dictionary, Array, String, Data, Null, Unsupported };

// Exact name match. Mutable variants share the kind of the immutable class, and sets decode as
// arrays.
ClassKind classKindOf(const Document& doc, const Object& name) {
  struct Known {
    std::string_view name;
    ClassKind kind;
  };
  static constexpr Known kKnown[] = {
      {"NSDictionary", ClassKind::Dictionary},
      {"NSMutableDictionary", ClassKind::Dictionary},
      {"NSArray", ClassKind::Array},
      {"NSMutableArray", ClassKind::Array},
      {"NSSet", ClassKind::Array},
      {"NSMutableSet", ClassKind::Array},
      {"NSString", ClassKind::String},
      {"NSMutableString", ClassKind::String},
      {"NSData", ClassKind::Data},
      {"NSMutableData", ClassKind::Data},
      {"NSNull", ClassKind::Null},
  };
  for (const Known& known : kKnown) {
    if (doc.textEquals(name, known.name)) return known.kind;
  }
  return ClassKind::Unsupported;
}

// Noun phrases for error messages. Any type outside the switch reads "an object".
std::string describe(const Object& object) {
  switch (object.type) {
    case Type::Boolean:
      return "a boolean";
    case Type::Integer:
      return "an integer";
    case Type::Real:
      return "a real";
    case Type::Date:
      return "a date";
    case Type::Data:
      return "data";
    case Type::AsciiString:
    case Type::Utf16String:
      return "a string";
    case Type::Uid:
      return "a UID";
    case Type::Array:
    case Type::Set:
      return "an array";
    case Type::Dictionary:
      return "a dictionary";
  }
  return "an object";
}

// Decodes the objects of one archive; each shared object once.
class Unarchiver {
 public:
  // The constructor counts how many times each $objects entry is referenced. It scans every object
  // of the document, not just $objects.
  Unarchiver(const Document& doc, const Object& objects)
      : doc_(doc),
        objects_(objects),
        guard_(objects.count, doc.inputSize()),
        classes_(objects.count, ClassKind::Unknown),
        references_(objects.count, 0) {
    // How many UIDs point at each object: more than one makes it shared.
    for (std::size_t i = 0; i < doc.size(); ++i) {
      const Object& object = doc.object(i);
      // The cast comes before the type check; anything that is not a UID is skipped on the next
      // line.
      const auto uid = static_cast<std::uint64_t>(object.integer);
      if (object.type != Type::Uid || uid >= objects.count) continue;
      // The count is capped at 2 because only "more than one" matters, and the cap keeps the
      // uint8_t from overflowing. Out-of-range UIDs are skipped here and rejected when decoded.
      references_[uid] = std::min<std::uint64_t>(references_[uid] + object.references, 2);
    }
  }

  // Decodes the object that `ref` (a UID) points to; UID 0 is nothing.
  bool decodeReference(const Object& ref, int depth, Value& out) {
    if (ref.type != Type::Uid) return fail("expected a UID, found " + describe(ref));
    const auto uid = static_cast<std::uint64_t>(ref.integer);
    if (uid >= objects_.count) {
      return fail("UID " + std::to_string(uid) + " is out of range (" +
                  std::to_string(objects_.count) + " objects)");
    }
    // UID 0 is "$null": it yields None without involving guard_.
    if (uid == 0) {
      out = Value();
      return true;
    }
    // doc_.element(objects_, uid) selects the uid-th entry of $objects.
    const Object& object = doc_.object(doc_.element(objects_, uid));
    // guard_.decode is told whether the object has several references. It runs the lambda when the
    // object needs decoding.
    return guard_.decode(uid, references_[uid] > 1, depth, out,
                         [&](Value& fresh) { return decodeObject(uid, object, depth, fresh); });
  }

  // This class's own error takes precedence; otherwise the guard's is returned.
  std::string error() const { return error_.empty() ? guard_.error() : error_; }

 private:
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  bool objectFailure(std::size_t uid, const std::string& problem) {
    return fail("object " + std::to_string(uid) + " " + problem);
  }

  // An entry that is not a dictionary must be a plain leaf. Examples are the strings and numbers
  // the Archiver stores directly as objects.
  bool decodeObject(std::size_t uid, const Object& object, int depth, Value& out) {
    if (object.type != Type::Dictionary) {
      if (object.isContainer() || object.type == Type::Uid) {
        return objectFailure(uid, "is " + describe(object));
      }
      return leaf(object, out);  // strings, numbers and data are stored inline
    }
    const Object* classRef = doc_.find(object, "$class");
    if (classRef == nullptr) return objectFailure(uid, "has no $class");
    // The cast precedes the type check, which the next condition performs.
    const auto classUid = static_cast<std::uint64_t>(classRef->integer);
    // UID 0 is "$null" and cannot be a class description.
    if (classRef->type != Type::Uid || classUid == 0 || classUid >= objects_.count) {
      return objectFailure(uid, "has an invalid $class");
    }
    const Object& description = doc_.object(doc_.element(objects_, classUid));
    const Object* className = doc_.find(description, "$classname");
    if (className == nullptr || !className->isString()) {
      return objectFailure(uid, "has a class description without $classname");
    }
    // The kind is cached by the UID of the description, so each description's name is compared
    // once.
    ClassKind& kind = classes_[classUid];
    if (kind == ClassKind::Unknown) kind = classKindOf(doc_, *className);

    switch (kind) {
      case ClassKind::Dictionary:
        return decodeDictionary(uid, object, depth, out);
      case ClassKind::Array:
        return decodeArray(uid, object, depth, out);
      case ClassKind::String:
        return decodeContents(uid, doc_.find(object, "NS.string"), Value::Kind::String, depth, out);
      case ClassKind::Data:
        return decodeContents(uid, doc_.find(object, "NS.data"), Value::Kind::Data, depth, out);
      case ClassKind::Null:
        out = Value();
        // NSNull costs one guard unit and yields None.
        return guard_.spend(1);
      // classKindOf never returns Unknown, so after the lookup above both cases lead to the
      // unsupported-class error.
      case ClassKind::Unknown:
      case ClassKind::Unsupported:
        break;
    }
    return fail("unsupported class " + doc_.text(*className) + " (object " + std::to_string(uid) +
                ")");
  }

  bool leaf(const Object& object, Value& out) {
    // The guard is charged for the leaf's size before the Value is built.
    if (!guard_.spend(bplist::DecodeGuard::unitsOf(object))) return false;
    out = doc_.leafValue(object);
    return true;
  }

  // Set-typed lists are accepted as well as arrays.
  static bool isList(const Object* object) {
    return object != nullptr && (object->type == Type::Array || object->type == Type::Set);
  }

  bool decodeArray(std::size_t uid, const Object& object, int depth, Value& out) {
    const Object* refs = doc_.find(object, "NS.objects");
    if (!isList(refs)) return objectFailure(uid, "has no NS.objects array");
    // One unit for the container itself, charged before its elements.
    if (!guard_.spend(1)) return false;
    Array elements;
    elements.reserve(refs->count);
    for (std::uint64_t i = 0; i < refs->count; ++i) {
      Value element;
      // Elements are one level deeper, and the first failing element ends the decode.
      if (!decodeReference(doc_.object(doc_.element(*refs, i)), depth + 1, element)) return false;
      elements.push_back(std::move(element));
    }
    out = Value(std::move(elements));
    return true;
  }

  bool decodeDictionary(std::size_t uid, const Object& object, int depth, Value& out) {
    const Object* keys = doc_.find(object, "NS.keys");
    const Object* values = doc_.find(object, "NS.objects");
    if (!isList(keys) || !isList(values)) return objectFailure(uid, "lacks NS.keys or NS.objects");
    // Mismatched counts are rejected before anything is decoded.
    if (keys->count != values->count) {
      return objectFailure(uid, "has " + std::to_string(keys->count) + " keys but " +
                                    std::to_string(values->count) + " objects");
    }
    if (!guard_.spend(1)) return false;
    Dictionary dictionary;
    for (std::uint64_t i = 0; i < keys->count; ++i) {
      Value key, element;
      if (!decodeReference(doc_.object(doc_.element(*keys, i)), depth + 1, key)) return false;
      // A key must decode to a string; this is checked before its value is decoded.
      if (!key.isString()) return objectFailure(uid, "has a key that is not a string");
      if (!decodeReference(doc_.object(doc_.element(*values, i)), depth + 1, element)) {
        return false;
      }
      // insert_or_assign means a repeated key keeps its later value.
      dictionary.insert_or_assign(dictionary.end(), *key.string(), std::move(element));
    }
    out = Value(std::move(dictionary));
    return true;
  }

  // Mutable strings and data keep their contents under one key, inline or as
  // a reference.
  bool decodeContents(std::size_t uid, const Object* field, Value::Kind kind, int depth,
                      Value& out) {
    // The contents may be a UID, which is followed, or an inline leaf. A container is refused.
    if (field == nullptr || field->isContainer())
      return objectFailure(uid, "has malformed contents");
    const bool ok =
        field->type == Type::Uid ? decodeReference(*field, depth + 1, out) : leaf(*field, out);
    if (!ok) return false;
    // The decoded contents must match the class: NS.string must be a string, NS.data must be data.
    if (out.kind() != kind) return objectFailure(uid, "has malformed contents");
    return true;
  }

  const Document& doc_;
  const Object& objects_;
  bplist::DecodeGuard guard_;
  std::vector<ClassKind> classes_;        // by the UID of the class description
  std::vector<std::uint8_t> references_;  // UIDs pointing at each object, up to 2
  std::string error_;
};

// The binary property list header; any other input is treated as XML.
constexpr std::string_view kBinaryMagic = "bplist00";

// The result of `decode(unarchiver, doc, top)` on an archive whose header is
// checked; `top` is its $top dictionary.
template <typename Decode>
Result withArchive(const Data& bytes, Decode&& decode) {
  // converted owns the binary form of non-binary input, so the binary span stays valid until the
  // decode ends.
  Data converted;
  std::span<const std::uint8_t> binary = bytes;
  const bool isBinary = bytes.size() >= kBinaryMagic.size() &&
                        std::memcmp(bytes.data(), kBinaryMagic.data(), kBinaryMagic.size()) == 0;
  // Non-binary input is parsed (XML through libplist) and rewritten as binary, so both forms are
  // read by the same code.
  if (!isBinary) {
    const Result plist = parsePropertyList(bytes);
    if (!plist.ok()) return failure(plist.error);
    const Result written = bplist::write(plist.value);
    if (!written.ok()) return failure(written.error);
    converted = *written.value.data();
    binary = converted;
  }
  std::string error;
  const std::optional<Document> doc = Document::open(binary, error);
  if (!doc) return failure("property list: " + error);

  // Header checks: a dictionary at the top, the exact $archiver and $version, a $top dictionary
  // and a non-empty $objects array.
  const Object& archive = doc->object(doc->top());
  if (archive.type != Type::Dictionary) return failure("not a dictionary at the top level");
  const Object* archiver = doc->find(archive, "$archiver");
  if (archiver == nullptr || !archiver->isString() || !doc->textEquals(*archiver, kArchiver)) {
    return failure("$archiver is not NSKeyedArchiver");
  }
  const Object* version = doc->find(archive, "$version");
  if (version == nullptr || version->type != Type::Integer || version->integer != kVersion) {
    return failure("$version is not 100000");
  }
  const Object* top = doc->find(archive, "$top");
  if (top == nullptr || top->type != Type::Dictionary) return failure("missing $top");
  const Object* objects = doc->find(archive, "$objects");
  // An empty $objects is refused because UID 0 must have an entry.
  if (objects == nullptr || objects->type != Type::Array || objects->count == 0) {
    return failure("missing $objects");
  }
  // The Unarchiver refers to doc and objects, so it is built only after the checks and used only
  // within this call.
  Unarchiver unarchiver(*doc, *objects);
  return decode(unarchiver, *doc, *top);
}

}  // namespace

// The root is encoded at depth 0, so a None root archives as UID 0.
Result archiveRootObject(const Value& root) {
  Archiver archiver;
  const std::optional<std::size_t> rootUid = archiver.encode(root, 0);
  if (!rootUid) return failure(archiver.error());
  // The empty second member means no error.
  return Result{Value(archiver.finish(*rootUid)), {}};
}

Result unarchiveRootObject(const Data& bytes) {
  return withArchive(bytes, [](Unarchiver& unarchiver, const Document& doc, const Object& top) {
    // "root" is tried first, then "$0".
    const Object* root = doc.find(top, "root");
    if (root == nullptr) root = doc.find(top, "$0");
    if (root == nullptr) return failure("$top has no root object");
    Value value;
    if (!unarchiver.decodeReference(*root, 0, value)) return failure(unarchiver.error());
    return Result{std::move(value), {}};
  });
}

// Every $top entry is decoded with one shared Unarchiver and stored under its key's text. Any
// failure fails the whole call.
Result unarchiveTopLevel(const Data& bytes) {
  return withArchive(bytes, [](Unarchiver& unarchiver, const Document& doc, const Object& top) {
    Dictionary decoded;
    for (std::uint64_t i = 0; i < top.count; ++i) {
      Value value;
      if (!unarchiver.decodeReference(doc.object(doc.value(top, i)), 0, value)) {
        return failure(unarchiver.error());
      }
      decoded.insert_or_assign(doc.text(doc.object(doc.element(top, i))), std::move(value));
    }
    return Result{std::move(decoded), {}};
  });
}

}  // namespace ns
