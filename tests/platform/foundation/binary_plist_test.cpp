/*
 * Tests the binary property list reader and writer in three ways: against fixture files from other
 * writers, against libplist as a second reader, and against the exact bytes Apple's writer
 * produces. Written values are read back by both readers and compared with the originals. Keyed
 * archives go through archiveRootObject and unarchiveRootObject. Invalid text and hostile files
 * must fail with a stated reason, while heavily shared object graphs must read within the depth
 * limit. expectIdentical does every value comparison.
 */
#include "platform/foundation/binary_plist_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "platform/foundation/binary_plist_writer.h"
#include "platform/foundation/property_list.h"
#include "tests/platform/foundation/expect_identical.h"
#include "tests/platform/foundation/hostile_plists.h"

namespace {

using ns::Array;
using ns::Dictionary;
using ns::Value;

// VGP_FIXTURES_DIR is a string literal joined to "/" at compile time, and the path is then
// appended. A missing file is recorded as a failure, but the test goes on with empty data, because
// EXPECT rather than ASSERT is used in a function that returns a value.
ns::Data readFixture(const std::string& path) {
  std::ifstream in(VGP_FIXTURES_DIR "/" + path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return ns::Data(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// On a failed write the failure is recorded and empty data is returned, so the caller's later
// checks still run.
ns::Data written(const Value& value) {
  ns::Result r = ns::bplist::write(value);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r.value.data() : ns::Data();
}

// Our reader and libplist's give the same value for trusted bytes.
void expectBothReadersAgree(const ns::Data& bytes) {
  // These ASSERTs return from this helper only, not from the calling test.
  ns::Result ours = ns::parsePropertyList(bytes);
  ns::Result libplist = ns::parsePropertyListWithLibplist(bytes);
  ASSERT_TRUE(ours.ok()) << ours.error;
  ASSERT_TRUE(libplist.ok()) << libplist.error;
  expectIdentical(ours.value, libplist.value);
}

// Every seventh entry (0, 7, 14, ...) gets a password with non-ASCII characters and an emoji, and
// every tenth is a folder. Each entry has its own bundle ID, so 1000 entries produce 1000 distinct
// strings besides the repeated passwords.
Value settingsWithLocks(int count) {
  Array locks;
  for (int i = 0; i < count; ++i) {
    locks.push_back(Dictionary{{"BundleID", "com.example.app" + std::to_string(i)},
                               {"Password", i % 7 == 0 ? "Kennwort ü 🔑" : "1234"},
                               {"IsFolder", i % 10 == 0}});
  }
  return Dictionary{{"UniversalPassword", "1234"}, {"Identifiers", locks}, {"DelayLock", true}};
}

TEST(BinaryPlistReaders, AgreeOnFilesFromAppleAndFromAnIndependentWriter) {
  // The list mixes plain binary plists and keyed archives; each must parse to the same value in
  // both readers.
  for (const char* file :
       {"binary-plists/apple-foundation-test.bplist", "binary-plists/plistlib-sample.bplist",
        "binary-plists/plistlib-settings-archive.bplist", "keyed-archives/goios-dict.bin",
        "keyed-archives/goios-int64-value-in-nskeyedarchive.bin",
        "keyed-archives/goios-primitives.bin",
        "keyed-archives/scf-NSKeyedUnarchiver-ComplexTest.plist"}) {
    SCOPED_TRACE(file);
    expectBothReadersAgree(readFixture(file));
  }
  // Apple's XML form of the same dictionary reads as its binary form.
  ns::Result xml = ns::parsePropertyList(readFixture("binary-plists/apple-foundation-test.xml"));
  ns::Result binary =
      ns::parsePropertyList(readFixture("binary-plists/apple-foundation-test.bplist"));
  ASSERT_TRUE(xml.ok() && binary.ok()) << xml.error << binary.error;
  expectIdentical(binary.value, xml.value);
}

TEST(BinaryPlistReader, ReadsTheValuesOthersWrote) {
  ns::Result apple =
      ns::parsePropertyList(readFixture("binary-plists/apple-foundation-test.bplist"));
  ns::Result plistlib = ns::parsePropertyList(readFixture("binary-plists/plistlib-sample.bplist"));
  ASSERT_TRUE(apple.ok() && plistlib.ok()) << apple.error << plistlib.error;
  struct Case {
    const Value& plist;
    const char* key;
    Value expected;
  };
  // The aBigInt2 cast wraps the unsigned literal: 9223372036854775852 minus 2^64 is
  // -9223372036854775764, the negation of aBigInt. The ints cross every width boundary (255/256,
  // 65535/65536, 4294967295/4294967296) and then reach the int64 extremes. A UID reads as a
  // one-key dictionary under "CF$UID".
  const Case cases[] = {
      {apple.value["aDict"], "aUnicodeValue", "Mässig, Maß"},
      {apple.value, "Åbenraa", "That was a unicode key."},
      {apple.value, "aBigInt", 9223372036854775764},
      // Above 2^63 - 1: the 16-byte integer wraps, as the documented reading does.
      {apple.value, "aBigInt2", static_cast<std::int64_t>(9223372036854775852u)},
      {apple.value, "aNegativeBigInt", -80000000000},
      {apple.value, "aNegativeInt", -5},
      {apple.value, "aDate", 120479613.0},  // 2004-10-26T10:33:33Z
      {apple.value, "aFloat", 0.5},
      {apple.value, "someData",
       ns::Data{'<', 'b', 'i', 'n', 'a', 'r', 'y', ' ', 'g', 'u', 'n', 'k', '>'}},
      {apple.value, "anEmptyList", Array{}},
      {plistlib.value, "emoji", "lock 🔒 key 🗝"},
      {plistlib.value, "Åbenraa", "a non-ASCII key"},
      {plistlib.value, "ints",
       Array{0, 1, 255, 256, 65535, 65536, 4294967295, 4294967296,
             std::numeric_limits<std::int64_t>::max(), -1,
             std::numeric_limits<std::int64_t>::min()}},
      {plistlib.value, "reals", Array{2.5, 1e-300, -0.0}},
      {plistlib.value, "data", ns::Data{0x00, 0x01, 0xfe, 0xff}},
      {plistlib.value, "nested",
       Dictionary{{"list", Array{Array{}, Dictionary{}, Array{"deep", Array{"deeper"}}}}}},
      {plistlib.value, "shared", Array{"same", "same", "same"}},
      {plistlib.value, "uid", Dictionary{{"CF$UID", 7}}},
      {plistlib.value, "date", 120479613.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(c.plist.contains(c.key));
    expectIdentical(c.plist[c.key], c.expected);
  }
  // count() of an array is its length, and the last of the 300 items is checked by index.
  ASSERT_EQ(plistlib.value["many"].count(), 300u);
  expectIdentical((*plistlib.value["many"].array())[299], "item299");

  // unarchiveRootObject resolves the keyed archive to the plain dictionary it encodes, nested
  // arrays and dictionaries included.
  ns::Result settings =
      ns::unarchiveRootObject(readFixture("binary-plists/plistlib-settings-archive.bplist"));
  ASSERT_TRUE(settings.ok()) << settings.error;
  expectIdentical(
      settings.value,
      Dictionary{
          {"UniversalPassword", "1234"},
          {"SafetyWord", "härbour"},
          {"ShowNumbers", true},
          {"DelayLock", false},
          {"Identifiers",
           Array{
               Dictionary{
                   {"BundleID", "com.apple.mobilemail"}, {"Password", "1234"}, {"IsFolder", false}},
               Dictionary{{"BundleID", "Games 🎮"}, {"Password", "9876"}, {"IsFolder", true}}}},
          {"CustomPasswords", Array{"1234", "9876"}},
          {"HiddenApplications", Array{}}});
}

TEST(BinaryPlistWriter, LibplistReadsWhatWeWriteAsWeDo) {
  // The cases cover empty containers, every integer width with both extremes, reals, ASCII and
  // non-ASCII strings and keys, empty and non-empty data, UIDs, and deep nesting.
  const Value values[] = {
      Dictionary{},
      Array{true, false, 0, 255, 256, 65535, 65536, -1, std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::int64_t>::max(), 1.0, -0.125, 1e300},
      Dictionary{
          {"ascii", "plain"}, {"utf16", "Mässig 😀 ✉️"}, {"", ""}, {"é", "key not ASCII"}},
      Dictionary{{"data", ns::Data(40, 0xab)},
                 {"empty", ns::Data{}},
                 {"uid", Dictionary{{"CF$UID", 300}}}},
      Array{Array{Array{Array{}}}, Dictionary{{"k", Array{Dictionary{}}}}},
      settingsWithLocks(1000),  // 2-byte references and offsets, counts past 14
      // UIDs are 32-bit: a larger number stays a dictionary.
      Array{Dictionary{{"CF$UID", 4294967295}}, Dictionary{{"CF$UID", 4294967296}}},
  };
  for (const Value& value : values) {
    // Descriptions are cut to 200 characters, which keeps traces of the 1000-entry settings short.
    SCOPED_TRACE(value.description().substr(0, 200));
    // Each value is written, then read by both readers, and finally read back by ours and compared
    // with the original; that last check is the round trip.
    const ns::Data bytes = written(value);
    expectBothReadersAgree(bytes);
    expectIdentical(ns::parsePropertyList(bytes).value, value);
  }
  // The keyed archives the settings file holds, too.
  ns::Result archive = ns::archiveRootObject(settingsWithLocks(1000));
  ASSERT_TRUE(archive.ok()) << archive.error;
  expectBothReadersAgree(*archive.value.data());
}

TEST(BinaryPlistWriter, WritesAsApplesWriterDoes) {
  // ASCII text as bytes, other text as UTF-16 with surrogate pairs; the
  // smallest integers; "a" written once and shared; one-byte offsets and
  // references.
  const ns::Data expected = {
      'b',  'p',  'l',  'i',  's',  't',  '0',  '0',  0xA7, 1, 2, 3, 4, 5, 6, 1,  // 8: the array
      0x51, 'a',                                                                  // 16
      0x61, 0x00, 0xE9,                                                           // 18: "é"
      0x62, 0xD8, 0x3D, 0xDE, 0x00,                                               // 21: "😀"
      0x11, 0x01, 0x2C,                                                           // 26: 300
      0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                       // 29: -1
      0x09,                                                                       // 38: true
      8,    16,   18,   21,   26,   29,   38,       // 39: offset table
      0,    0,    0,    0,    0,    0,    1,    1,  // trailer
      0,    0,    0,    0,    0,    0,    0,    7,    0,    0, 0, 0, 0, 0, 0, 0,
      0,    0,    0,    0,    0,    0,    0,    39,
  };
  // "a" appears twice in the input, but the expected bytes hold a single copy that both references
  // share.
  EXPECT_EQ(written(Array{"a", "é", "😀", 300, -1, true, "a"}), expected);

  // 300 distinct strings need two-byte references; the offsets still fit
  // in two bytes.
  Array many;
  // 300 distinct strings plus the array make 301 objects, more than a one-byte reference can
  // number, so references widen to two bytes.
  for (int i = 0; i < 300; ++i) many.push_back("s" + std::to_string(i));
  const ns::Data bytes = written(many);
  // The data must be longer than the 32-byte trailer for the two indices below to stay in range.
  ASSERT_GT(bytes.size(), 32u);
  // The trailer is the last 32 bytes. Its seventh byte is the offset size and its eighth the
  // reference size, hence size - 26 and size - 25.
  EXPECT_EQ(bytes[bytes.size() - 26], 2) << "offset size";
  EXPECT_EQ(bytes[bytes.size() - 25], 2) << "reference size";
}

TEST(BinaryPlistWriter, RefusesTextThatIsNotValidUtf8) {
  using namespace std::string_view_literals;
  // The sv literals keep embedded bytes such as the NUL in "a\0b", which a plain C string would
  // cut short.
  const struct {
    std::string_view text;
    const char* error;
  } cases[] = {
      {"\xc3"sv, "not valid UTF-8"},              // cut short
      {"caf\xe9"sv, "not valid UTF-8"},           // Latin-1
      {"\xc0\xaf"sv, "not valid UTF-8"},          // overlong "/"
      {"\xed\xa0\x80"sv, "not valid UTF-8"},      // a surrogate
      {"\xf4\x90\x80\x80"sv, "not valid UTF-8"},  // above U+10FFFF
      {"\xff"sv, "not valid UTF-8"},
      {"a\0b"sv, "NUL"},
  };
  for (const auto& c : cases) {
    // Building from the string_view keeps the embedded NUL as well.
    const std::string text(c.text);
    SCOPED_TRACE(text);
    // Each bad text is tried as a root string, as an array element after valid text, and as a
    // dictionary key, so every position is checked.
    for (const Value& value :
         {Value(text), Value(Array{"ok", text}), Value(Dictionary{{text, 1}})}) {
      ns::Result r = ns::bplist::write(value);
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
      // archiveRootObject must reject the same text with the same reason.
      ns::Result archived = ns::archiveRootObject(value);
      EXPECT_FALSE(archived.ok());
      EXPECT_NE(archived.error.find(c.error), std::string::npos) << archived.error;
    }
  }
}

TEST(BinaryPlistReader, RefusesHostileFilesWithAReason) {
  for (const plist_test::Hostile& h : plist_test::hostilePlists()) {
    SCOPED_TRACE(h.name);
    ns::Result plist = ns::parsePropertyList(h.bytes);
    ns::Result archive = ns::unarchiveRootObject(h.bytes);
    EXPECT_FALSE(plist.ok());
    // Each error names its entry point: "property list: " for parsing and "keyed archive: " for
    // unarchiving. Only the parse error is checked for the case's own reason.
    EXPECT_TRUE(plist.error.starts_with("property list: ")) << plist.error;
    EXPECT_NE(plist.error.find(h.error), std::string::npos) << plist.error;
    EXPECT_FALSE(archive.ok());
    EXPECT_TRUE(archive.error.starts_with("keyed archive: ")) << archive.error;
  }
}

// Arrays nested `levels` deep, from object `first` on; the innermost holds
// the objects `innermost`.
void appendChain(std::vector<ns::Data>& objects, std::size_t levels,
                 std::vector<std::size_t> innermost = {}) {
  // New objects are appended from index first on. Level i refers to object first + i + 1, and the
  // last level refers to innermost. For example, with one object already present,
  // appendChain(objects, 300) adds objects 1 to 300: object 1 holds object 2, and object 300 is
  // empty.
  const std::size_t first = objects.size();
  for (std::size_t i = 0; i < levels; ++i) {
    const std::vector<std::size_t> refs =
        i + 1 < levels ? std::vector<std::size_t>{first + i + 1} : innermost;
    // The header ORs the reference count into 0xA0, and the references follow as two-byte
    // big-endian numbers.
    ns::Data array{static_cast<std::uint8_t>(0xA0 | refs.size())};
    for (std::size_t ref : refs) plist_test::appendBigEndian(array, ref, 2);
    objects.push_back(array);
  }
}

TEST(BinaryPlistReader, SharedObjectsAreReadOnceAndStayWithinTheLimits) {
  // [X, Y]: X is 300 arrays deep, Y 100 arrays deep around X again.
  std::vector<ns::Data> objects{{0xA2, 0x00, 0x01, 0x01, 0x2D}};
  appendChain(objects, 300);
  // The second chain starts at object 301, and its innermost array holds object 1, so X is reached
  // both directly and through Y.
  appendChain(objects, 100, {1});
  ns::Result shared = ns::parsePropertyList(plist_test::assemble(objects, {2, 2}));
  ASSERT_TRUE(shared.ok()) << shared.error;
  const Value* x = &(*shared.value.array())[0];
  const Value* y = &(*shared.value.array())[1];
  // Y is 100 arrays deep, so 100 steps into element 0 land on the shared object X.
  for (int level = 0; level < 100; ++level) y = &(*y->array())[0];
  expectIdentical(*y, *x);

  // Copies nest as deeply as fresh objects would: the depth limit holds.
  objects.resize(1);
  appendChain(objects, 300);
  // Along Y the reader now meets 250 arrays and then X's 300, about 550 levels. The first layout
  // reached about 400 levels along Y and still read.
  appendChain(objects, 250, {1});
  ns::Result deep = ns::parsePropertyList(plist_test::assemble(objects, {2, 2}));
  EXPECT_FALSE(deep.ok());
  EXPECT_NE(deep.error.find("nested too deeply"), std::string::npos) << deep.error;

  // Heavy but honest sharing reads: 20,000 references to one string.
  objects = {{0xAF, 0x11, 0x4E, 0x20}, {0x54, 'l', 'o', 'c', 'k'}};
  // Each pushed 1 is a one-byte reference to the string at index 1, so the array holds 20,000
  // copies of one object.
  for (int i = 0; i < 20000; ++i) objects[0].push_back(1);
  ns::Result honest = ns::parsePropertyList(plist_test::assemble(objects, {.offsetSize = 4}));
  ASSERT_TRUE(honest.ok()) << honest.error;
  EXPECT_EQ(honest.value.count(), 20000u);
}

}  // namespace
