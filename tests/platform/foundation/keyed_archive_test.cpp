/*
 * Tests the keyed-archive reader and writer against archive files on disk, hand-built archives and
 * round trips. Hand-built archives are ordinary property-list values with {CF$UID: n} dictionaries
 * as references; they are serialized to binary and passed to unarchiveRootObject or
 * unarchiveTopLevel, and the results are compared kind by kind. libplist is used once, to confirm
 * that the written file holds real UID nodes. Other cases check the object layout the writer
 * produces, that malformed or hostile archives fail with an error beginning "keyed archive: ", and
 * that truncated or bit-flipped bytes give a result rather than a crash.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/foundation/property_list.h"
#include "tests/platform/foundation/expect_identical.h"

namespace {

using ns::Array;
using ns::Dictionary;
using ns::Value;

// Reads a whole fixture in binary mode. VGP_FIXTURES_DIR must be a string literal for the
// adjacent-literal join to compile. A missing file is reported and yields empty bytes, which the
// caller's decode then rejects.
ns::Data readFixture(const std::string& name) {
  std::ifstream in(VGP_FIXTURES_DIR "/keyed-archives/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return ns::Data(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A reference in the form parsePropertyList gives back, as the layout test's comparisons of $top
// and $objects show.
Value uid(std::int64_t n) { return Dictionary{{"CF$UID", n}}; }

// On a write failure the error is reported and empty bytes are returned, so the test fails later
// at the read instead of stopping here.
ns::Data binary(const Value& plist) {
  ns::Result written = ns::serializePropertyList(plist, ns::PlistFormat::Binary);
  EXPECT_TRUE(written.ok()) << written.error;
  return written.ok() ? *written.value.data() : ns::Data();
}

// A hand-made archive around `objects` ("$null" is prepended).
ns::Data archiveOf(Array objects, Value top = Dictionary{{"root", uid(1)}}) {
  // Inserting at the front shifts every given object up by one, so the first object passed becomes
  // UID 1, which the default $top root names.
  objects.insert(objects.begin(), "$null");
  return binary(Dictionary{{"$archiver", "NSKeyedArchiver"},
                           {"$version", 100000},
                           {"$top", std::move(top)},
                           {"$objects", std::move(objects)}});
}

Value classDescription(const char* name) {
  return Dictionary{{"$classname", name}, {"$classes", Array{name, "NSObject"}}};
}

// Mixes strings, booleans, an integer, a real, nested arrays and dictionaries, and non-ASCII text.
// "1234" and "com.apple.mobilemail" appear more than once, so round trips and layout checks meet
// repeated values.
const Value kSettings = Dictionary{
    {"UniversalPassword", "1234"},
    {"SafetyWord", "harbour"},
    {"FirstOpened", true},
    {"DelayLock", false},
    {"PasswordType", 1},
    {"Identifiers",
     Array{Dictionary{
               {"BundleID", "com.apple.mobilemail"}, {"Password", "1234"}, {"IsFolder", false}},
           Dictionary{{"BundleID", "Games"}, {"Password", "9876"}, {"IsFolder", true}},
           Dictionary{
               {"BundleID", "com.apple.mobilesafari"}, {"Password", "1234"}, {"IsFolder", false}}}},
    {"HiddenApplications", Array{}},
    {"IconCaches", Dictionary{{"com.apple.mobilemail", Array{"Mail", "Mail ✉️"}}}},
    {"Scale", 2.5},
};

TEST(KeyedArchiveFixtures, ApplesArchivesDecode) {
  const ns::Data asdf{'a', 's', 'd', 'f', 'a', 's', 'd', 'f',
                      'a', 'd', 's', 'f', 'a', 'd', 's', 'f'};
  struct Case {
    const char* file;
    bool topLevel;  // unarchiveTopLevel instead of unarchiveRootObject
    Value expected;
  };
  const Case cases[] = {
      {"goios-dict.bin", false,  // $top key "$0"; NSMutableArray inside
       Dictionary{{"int", 1}, {"string", "string"}, {"array", Array{true, "Hello, World!", 42}}}},
      {"goios-int64-value-in-nskeyedarchive.bin", false,
       Dictionary{{"trackExpiredPIDs", true},
                  {"targetPID", 21761},
                  {"onlySignposts", true},
                  {"pidToInjectCombineDYLIB", -1},
                  {"machTimebaseNumer", 125},
                  {"signpostsAndLogs", false},
                  {"machTimebaseDenom", 3},
                  {"combineDataScope", 0},
                  {"bm", 0},
                  {"predicate",
                   "(category == 'InduceCondition') AND (subsystem == "
                   "'com.apple.ConditionInducer.LowSeverity')"},
                  {"ur", 500}}},
      {"goios-primitives.bin", true,  // 1 and 1.0 stay distinct kinds
       Dictionary{{"$0", 1},
                  {"$1", 1},
                  {"$2", 1.0},
                  {"$3", 1.5},
                  {"$4", asdf},
                  {"$5", true},
                  {"$6", "Hello, World!"},
                  {"$7", "Hello, World!"},
                  {"$8", "Hello, World!"},
                  {"$9", false},
                  {"$10", false},
                  {"$11", 42}}},
      {"goios-primitives.bin", false, 1},
      {"scf-NSKeyedUnarchiver-ArrayTest.plist", false,  // XML, "baa" shared
       Array{"baa", "baa", "black", "sheep"}},
      {"goios-arrays.xml", true,  // NSArray, NSMutableArray, NSSet, NSMutableSet
       Dictionary{{"$0", Array{1, 1, 1.0, 1.5, asdf, true, "Hello, World!", "Hello, World!",
                               "Hello, World!", false, false, 42}},
                  {"$1", Array{true, "Hello, World!", 42}},
                  {"$2", Array{true}},
                  {"$3", Array{42, true, "Hello, World!"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ns::Data bytes = readFixture(c.file);
    // topLevel cases decode every $top entry into a dictionary under the same keys; the others
    // decode only the object that root names. One file is read both ways, and its root alone gives
    // the integer 1.
    ns::Result r = c.topLevel ? ns::unarchiveTopLevel(bytes) : ns::unarchiveRootObject(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    expectIdentical(r.value, c.expected);
  }
}

TEST(KeyedArchiveFixtures, UnsupportedClassIsNamedInTheError) {
  ns::Data bytes = readFixture("scf-NSKeyedUnarchiver-ComplexTest.plist");
  // The NSURL entry makes the whole read fail rather than being skipped.
  ns::Result r = ns::unarchiveRootObject(bytes);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("unsupported class NSURL"), std::string::npos) << r.error;

  // Without its NSURL and NSUUID entries the same archive decodes, NSNull
  // becoming none and the shared "hello" read twice.
  ns::Result plist = ns::parsePropertyList(bytes);
  ASSERT_TRUE(plist.ok()) << plist.error;
  Value archive = plist.value;
  // Object 1 is the root dictionary; the mutable accessors return references into archive, so the
  // resizes below edit it in place.
  Value& root = (*(*archive.mutableDictionary())["$objects"].mutableArray())[1];
  Array& keys = *(*root.mutableDictionary())["NS.keys"].mutableArray();
  Array& objects = *(*root.mutableDictionary())["NS.objects"].mutableArray();
  ASSERT_EQ(keys.size(), 4u);  // array, string, url, uuid
  // Keeps the array and string entries; the URL and UUID objects stay behind, unreferenced, in
  // $objects, and the later successful read shows the reader tolerates that.
  keys.resize(2);
  objects.resize(2);
  ns::Result trimmed = ns::unarchiveRootObject(binary(archive));
  ASSERT_TRUE(trimmed.ok()) << trimmed.error;
  expectIdentical(trimmed.value,
                  Dictionary{{"array", Array{Value(), "hello", 34545, Dictionary{{"key", "val"}}}},
                             {"string", "hello"}});
}

TEST(KeyedArchive, RoundTripsValues) {
  // -1, 1.0 and false sit side by side, so a reader that merged numeric kinds would fail the
  // comparison.
  const Value values[] = {
      kSettings,
      Dictionary{},
      Array{},
      "just a string",
      -1,
      1.0,
      false,
      ns::Data{0, 255},
      Value(),                                     // root UID 0, "$null"
      Array{Value(), Dictionary{{"k", Value()}}},  // none in a container is NSNull
  };
  for (const Value& value : values) {
    SCOPED_TRACE(value.description());
    ns::Result archived = ns::archiveRootObject(value);
    ASSERT_TRUE(archived.ok()) << archived.error;
    ns::Result back = ns::unarchiveRootObject(*archived.value.data());
    ASSERT_TRUE(back.ok()) << back.error;
    expectIdentical(back.value, value);
  }
}

TEST(KeyedArchive, RefusesPlatformObjects) {
  // A platform object nested inside a dictionary fails the whole archive, and the message names
  // its class.
  ns::Result r =
      ns::archiveRootObject(Dictionary{{"view", objc::Ref<objc::Object>(objc::make<NSObject>())}});
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, "keyed archive: cannot archive a NSObject");
}

TEST(KeyedArchive, WritesTheKeyedArchiverLayout) {
  ns::Result archived = ns::archiveRootObject(kSettings);
  ASSERT_TRUE(archived.ok()) << archived.error;
  const ns::Data& bytes = *archived.value.data();
  // Checks the header through a std::string copy; the writer must produce the binary format.
  ASSERT_TRUE(std::string(bytes.begin(), bytes.end()).starts_with("bplist00"));

  // Real UIDs, not {CF$UID} dictionaries, in the binary file.
  plist_t raw = nullptr;
  // The return status is not checked; a parse failure shows up as raw staying null.
  plist_from_bin(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &raw);
  ASSERT_NE(raw, nullptr);
  // The count 2 makes plist_access_path walk "$top" and then "root".
  EXPECT_EQ(plist_get_node_type(plist_access_path(raw, 2, "$top", "root")), PLIST_UID);
  plist_free(raw);

  // After parsing, UIDs read back as CF$UID dictionaries, so the comparisons below use uid().
  ns::Result plist = ns::parsePropertyList(bytes);
  ASSERT_TRUE(plist.ok()) << plist.error;
  const Value& archive = plist.value;
  EXPECT_EQ(archive.count(), 4u);
  expectIdentical(archive["$archiver"], "NSKeyedArchiver");
  expectIdentical(archive["$version"], 100000);
  expectIdentical(archive["$top"], Dictionary{{"root", uid(1)}});
  const Array& objects = *archive["$objects"].array();
  expectIdentical(objects[0], "$null");

  // The root is object 1; its class description is written once it is first
  // needed, after the root's keys and the contents of its first dictionary.
  const Value& root = objects[1];
  ASSERT_TRUE(root.isDictionary());
  // classUid is used below as an index into objects, hence the bound check that follows.
  std::int64_t classUid = root["$class"]["CF$UID"].integerValue();
  ASSERT_LT(classUid, static_cast<std::int64_t>(objects.size()));
  expectIdentical(objects[classUid], Dictionary{{"$classname", "NSDictionary"},
                                                {"$classes", Array{"NSDictionary", "NSObject"}}});
  ASSERT_EQ(root["NS.keys"].count(), kSettings.count());
  ASSERT_EQ(root["NS.objects"].count(), kSettings.count());
  // Every key reference is lower than the class reference, so the keys were written before the
  // class description.
  for (const Value& ref : *root["NS.keys"].array()) {
    EXPECT_LT(ref["CF$UID"].integerValue(), classUid);
  }

  // Strings and numbers inline; one class description per class.
  int dictionaryClasses = 0, arrayClasses = 0;
  bool inlinePassword = false, inlineBoolean = false, inlineReal = false;
  for (const Value& object : objects) {
    dictionaryClasses += object["$classname"] == Value("NSDictionary");
    arrayClasses += object["$classname"] == Value("NSArray");
    inlinePassword |= object == Value("1234");
    inlineBoolean |= object.kind() == Value::Kind::Boolean;
    // Kind is checked as well, so that only a Real 2.5 counts.
    inlineReal |= object.kind() == Value::Kind::Real && object == Value(2.5);
  }
  EXPECT_EQ(dictionaryClasses, 1);
  EXPECT_EQ(arrayClasses, 1);
  EXPECT_TRUE(inlinePassword && inlineBoolean && inlineReal);
}

TEST(KeyedArchive, FlatDictionaryHasItsClassLast) {
  // Worked layout: $null 0, root 1, "a" 2, "b" 3, 1 4, "x" 5, class 6. Keys come out as "a" before
  // "b" although "b" was given first, the values follow in the same order, and the class comes
  // after all of them.
  ns::Result archived = ns::archiveRootObject(Dictionary{{"b", "x"}, {"a", 1}});
  ASSERT_TRUE(archived.ok()) << archived.error;
  ns::Result plist = ns::parsePropertyList(*archived.value.data());
  ASSERT_TRUE(plist.ok()) << plist.error;
  expectIdentical(plist.value["$objects"],
                  Array{"$null",
                        Dictionary{{"NS.keys", Array{uid(2), uid(3)}},
                                   {"NS.objects", Array{uid(4), uid(5)}},
                                   {"$class", uid(6)}},
                        "a", "b", 1, "x", classDescription("NSDictionary")});
}

TEST(KeyedArchive, ReaderRejectsMalformedArchives) {
  const Value arrayClass = classDescription("NSArray");
  const Value dictionaryClass = classDescription("NSDictionary");
  // A valid minimal archive with one header entry replaced; passing none erases the entry, so a
  // missing field can be tested too.
  auto withHeader = [](const char* key, Value value) {
    Dictionary archive{{"$archiver", "NSKeyedArchiver"},
                       {"$version", 100000},
                       {"$top", Dictionary{{"root", uid(1)}}},
                       {"$objects", Array{"$null", "x"}}};
    if (value.isNone()) {
      archive.erase(key);
    } else {
      archive[key] = std::move(value);
    }
    return binary(archive);
  };
  struct Case {
    const char* name;
    ns::Data bytes;
    const char* error;  // expected part of the message
  };
  const Case cases[] = {
      {"not a property list", {'n', 'o', 'p', 'e'}, "property list"},
      {"array at the top", binary(Array{"$null"}), "not a dictionary"},
      {"wrong archiver", withHeader("$archiver", "NSArchiver"), "$archiver"},
      {"wrong version", withHeader("$version", 99999), "$version"},
      {"version as text", withHeader("$version", "100000"), "$version"},
      {"no $top", withHeader("$top", Value()), "$top"},
      {"no $objects", withHeader("$objects", Value()), "$objects"},
      {"empty $objects", withHeader("$objects", Array{}), "$objects"},
      {"no root", archiveOf({"x"}, Dictionary{{"other", uid(1)}}), "no root"},
      {"root is not a UID", archiveOf({"x"}, Dictionary{{"root", "x"}}), "expected a UID"},
      {"root out of range", archiveOf({"x"}, Dictionary{{"root", uid(2)}}), "out of range"},
      {"element out of range",
       archiveOf({Dictionary{{"NS.objects", Array{uid(9)}}, {"$class", uid(2)}}, arrayClass}),
       "out of range"},
      {"array contains itself",
       archiveOf({Dictionary{{"NS.objects", Array{uid(1)}}, {"$class", uid(2)}}, arrayClass}),
       "contains itself"},
      {"indirect cycle",
       archiveOf(
           {Dictionary{
                {"NS.keys", Array{uid(3)}}, {"NS.objects", Array{uid(2)}}, {"$class", uid(4)}},
            Dictionary{{"NS.objects", Array{uid(1)}}, {"$class", uid(5)}}, "k", dictionaryClass,
            arrayClass}),
       "contains itself"},
      {"inline array", archiveOf({Array{1}}), "is an array"},
      {"no $class", archiveOf({Dictionary{{"NS.objects", Array{}}}}), "no $class"},
      {"$class is a string",
       archiveOf({Dictionary{{"NS.objects", Array{}}, {"$class", "NSArray"}}}), "$class"},
      {"class without name",
       archiveOf({Dictionary{{"NS.objects", Array{}}, {"$class", uid(2)}}, "NSArray"}),
       "$classname"},
      {"NS.objects not an array",
       archiveOf({Dictionary{{"NS.objects", uid(0)}, {"$class", uid(2)}}, arrayClass}),
       "NS.objects"},
      {"element not a UID",
       archiveOf({Dictionary{{"NS.objects", Array{5}}, {"$class", uid(2)}}, arrayClass}),
       "expected a UID"},
      {"key not a string",
       archiveOf(
           {Dictionary{
                {"NS.keys", Array{uid(2)}}, {"NS.objects", Array{uid(2)}}, {"$class", uid(3)}},
            7, dictionaryClass}),
       "not a string"},
      {"keys and objects differ",
       archiveOf(
           {Dictionary{{"NS.keys", Array{uid(2)}}, {"NS.objects", Array{}}, {"$class", uid(3)}},
            "k", dictionaryClass}),
       "1 keys but 0 objects"},
      {"unknown class",
       archiveOf({Dictionary{{"NS.uuidbytes", ns::Data{1}}, {"$class", uid(2)}},
                  classDescription("NSUUID")}),
       "unsupported class NSUUID"},
      {"mutable string without text",
       archiveOf(
           {Dictionary{{"NS.string", 5}, {"$class", uid(2)}}, classDescription("NSMutableString")}),
       "malformed contents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ns::Result r = ns::unarchiveRootObject(c.bytes);
    EXPECT_FALSE(r.ok());
    // A failed read must leave the value empty rather than partly decoded.
    EXPECT_TRUE(r.value.isNone());
    EXPECT_TRUE(r.error.starts_with("keyed archive: ")) << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(KeyedArchive, ReadsMutableStringsAndData) {
  // UID 1 is an NSMutableArray of a mutable string and a mutable data. The string holds its text
  // inline, while the data goes through UID 5 for its bytes.
  ns::Result r = ns::unarchiveRootObject(archiveOf({
      Dictionary{{"NS.objects", Array{uid(2), uid(4)}}, {"$class", uid(6)}},
      Dictionary{{"NS.string", "typed"}, {"$class", uid(3)}},
      classDescription("NSMutableString"),
      Dictionary{{"NS.data", uid(5)}, {"$class", uid(7)}},
      ns::Data{1, 2},
      classDescription("NSMutableArray"),
      classDescription("NSMutableData"),
  }));
  ASSERT_TRUE(r.ok()) << r.error;
  expectIdentical(r.value, Array{"typed", ns::Data{1, 2}});
}

TEST(KeyedArchive, SharedContainersCannotBlowUp) {
  // Each array holds the previous one twice: 2^60 elements if expanded.
  const std::int64_t levels = 60, classUid = levels + 2;
  Array objects;
  objects.reserve(levels + 1);
  objects.emplace_back(Dictionary{{"NS.objects", Array{}}, {"$class", uid(classUid)}});
  for (std::int64_t i = 2; i <= levels + 1; ++i) {
    objects.emplace_back(
        Dictionary{{"NS.objects", Array{uid(i - 1), uid(i - 1)}}, {"$class", uid(classUid)}});
  }
  objects.emplace_back(classDescription("NSArray"));
  ns::Result r = ns::unarchiveRootObject(archiveOf(objects, Dictionary{{"root", uid(levels + 1)}}));
  EXPECT_FALSE(r.ok());
  // The reader must stop at an object-count limit instead of expanding every shared reference.
  EXPECT_NE(r.error.find("too many objects"), std::string::npos) << r.error;
}

TEST(KeyedArchive, DamagedBytesGiveAResultNeverACrash) {
  // Dereferencing data() relies on archiving kSettings succeeding, as RoundTripsValues checks.
  ns::Data valid = *ns::archiveRootObject(kSettings).value.data();
  // Every strict prefix, from zero bytes up to one byte short, must be refused.
  for (std::size_t length = 0; length < valid.size(); ++length) {
    ns::Result r = ns::unarchiveRootObject(ns::Data(valid.begin(), valid.begin() + length));
    EXPECT_FALSE(r.ok()) << "truncated to " << length;
  }
  for (const char* file : {"scf-NSKeyedUnarchiver-ComplexTest.plist", "goios-arrays.xml"}) {
    ns::Data fixture = readFixture(file);
    for (std::size_t length = 0; length < fixture.size(); ++length) {
      // Results are ignored; prefixes of these files only have to return.
      ns::unarchiveRootObject(ns::Data(fixture.begin(), fixture.begin() + length));
    }
  }
  // Flips the lowest, the highest or every bit of each byte in turn. A damaged file may still
  // decode, so a failure only has to carry a message.
  for (std::uint8_t mask : {0x01, 0x80, 0xff}) {
    for (std::size_t i = 0; i < valid.size(); ++i) {
      ns::Data damaged = valid;
      damaged[i] ^= mask;
      ns::Result r = ns::unarchiveRootObject(damaged);
      EXPECT_TRUE(r.ok() || !r.error.empty());
    }
  }
}

}  // namespace
