/*
 * Tests conversion between ns::Value trees and property list bytes in XML and binary formats.
 * serializePropertyList returns a Result whose value holds Data on success, and parsePropertyList
 * turns bytes back into a Value without being told the format. Round trips are checked with
 * expectIdentical, because Value's == counts true equal to 1 and so could not tell a bool from an
 * integer read back. Binary output is also read with libplist directly to check how a UID is
 * stored. Failures must come back as a Result with ok() false and a none value, and parse errors
 * carry the "property list: " prefix.
 */
#include "platform/foundation/property_list.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <limits>
#include <string>

#include "tests/platform/foundation/expect_identical.h"

namespace {

using ns::PlistFormat;
using ns::Value;

// Copies the characters of text as bytes, so literal XML and junk input can be fed to
// parsePropertyList.
ns::Data bytesOf(std::string_view text) { return ns::Data(text.begin(), text.end()); }

// Parameterised by format so every value in EveryKindSurvives goes through both XML and binary.
class PropertyListRoundTrip : public testing::TestWithParam<PlistFormat> {};

TEST_P(PropertyListRoundTrip, EveryKindSurvives) {
  // Covers each kind at its edges: both int64 limits, a negative fractional real, empty and
  // non-ASCII strings with XML-special characters, empty and high-byte data, and empty and nested
  // containers.
  const Value values[] = {
      true,
      false,
      0,
      -1,
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      1.0,
      -0.125,
      "",
      "héllo 😀 <&>",
      ns::Data{},
      ns::Data{0, 1, 0x7f, 0xff},
      ns::Array{},
      ns::Dictionary{},
      ns::Array{1, ns::Array{"nested", false}, ns::Dictionary{{"k", 2.5}}},
      ns::Dictionary{{"UniversalPassword", "1234"},
                     {"Identifiers", ns::Array{ns::Dictionary{{"BundleID", "com.apple.mobilemail"},
                                                              {"IsFolder", false}}}},
                     {"Count", -300},
                     {"Blob", ns::Data{9, 8}}},
  };
  for (const Value& value : values) {
    SCOPED_TRACE(value.description());
    ns::Result written = ns::serializePropertyList(value, GetParam());
    ASSERT_TRUE(written.ok()) << written.error;
    // The parser gets only the bytes, so it must detect XML or binary from the data itself.
    ns::Result read = ns::parsePropertyList(*written.value.data());
    ASSERT_TRUE(read.ok()) << read.error;
    expectIdentical(read.value, value);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, PropertyListRoundTrip,
                         testing::Values(PlistFormat::Xml, PlistFormat::Binary));

TEST(PropertyList, WritesTheRequestedFormat) {
  Value value = ns::Dictionary{{"a", 1}};
  ns::Result binary = ns::serializePropertyList(value, PlistFormat::Binary);
  ns::Result xml = ns::serializePropertyList(value, PlistFormat::Xml);
  ASSERT_TRUE(binary.ok() && xml.ok());
  std::string binaryText(binary.value.data()->begin(), binary.value.data()->end());
  std::string xmlText(xml.value.data()->begin(), xml.value.data()->end());
  // These headers open the two formats, so the checks tell the outputs apart without parsing them.
  EXPECT_TRUE(binaryText.starts_with("bplist00"));
  EXPECT_TRUE(xmlText.starts_with("<?xml"));
  EXPECT_NE(xmlText.find("<key>a</key>"), std::string::npos);
}

TEST(PropertyList, ReadsXmlWrittenElsewhere) {
  // Text not produced by this serializer, including an escaped ampersand, a data element and a
  // date, none of which the round trip above exercises.
  ns::Result r = ns::parsePropertyList(
      bytesOf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>name</key><string>Mail &amp; more</string>"
              "<key>n</key><integer>-5</integer>"
              "<key>r</key><real>2.5</real>"
              "<key>on</key><true/>"
              "<key>d</key><data>AAEC</data>"
              "<key>when</key><date>2020-01-01T00:00:00Z</date>"
              "<key>list</key><array><string>x</string></array>"
              "</dict></plist>"));
  ASSERT_TRUE(r.ok()) << r.error;
  expectIdentical(r.value, ns::Dictionary{{"name", "Mail & more"},
                                          {"n", -5},
                                          {"r", 2.5},
                                          {"on", true},
                                          {"d", ns::Data{0, 1, 2}},
                                          // Dates read as seconds since 1 January 2001.
                                          {"when", 599529600.0},
                                          {"list", ns::Array{"x"}}});
}

TEST(PropertyList, UidsAreOneEntryDictionariesAndStayUidsInBinary) {
  // A dictionary whose only key is CF$UID stands for a UID: the binary writer must emit a UID
  // node, and reading it back gives the same one-entry dictionary.
  Value uid = ns::Dictionary{{"CF$UID", 7}};
  ns::Result written = ns::serializePropertyList(ns::Array{uid}, PlistFormat::Binary);
  ASSERT_TRUE(written.ok()) << written.error;

  const ns::Data& bytes = *written.value.data();
  plist_t raw = nullptr;
  // libplist parses the bytes on its own, so the node type is checked independently of this code's
  // reader.
  plist_from_bin(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &raw);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(plist_get_node_type(plist_array_get_item(raw, 0)), PLIST_UID);
  plist_free(raw);

  ns::Result read = ns::parsePropertyList(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  expectIdentical(read.value, ns::Array{uid});
}

TEST(PropertyList, BadInputIsAnErrorNotACrash) {
  // A correct binary list, so the truncated input below differs from valid data only by its last 5
  // bytes, which cut into the trailer binary lists end with.
  ns::Data valid =
      *ns::serializePropertyList(ns::Dictionary{{"key", ns::Array{1, "two"}}}, PlistFormat::Binary)
           .value.data();
  // Each is malformed differently: empty, plain text, a bare header, a header followed by 0xff
  // bytes, truncated binary, unterminated XML, a key with no value, and old-style text syntax this
  // reader rejects.
  const ns::Data inputs[] = {
      {},
      bytesOf("hello, world"),
      bytesOf("bplist00"),
      bytesOf("bplist00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
              "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"),
      ns::Data(valid.begin(), valid.end() - 5),
      bytesOf("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1"),
      bytesOf("<plist><dict><key>a</key></plist>"),
      bytesOf("{ a = 1; }"),
  };
  for (const ns::Data& input : inputs) {
    ns::Result r = ns::parsePropertyList(input);
    EXPECT_FALSE(r.ok()) << std::string(input.begin(), input.end());
    EXPECT_TRUE(r.error.starts_with("property list: ")) << r.error;
    EXPECT_TRUE(r.value.isNone());
  }
}

TEST(PropertyList, RefusesValuesItCannotHold) {
  // none at top level, an arbitrary object, and each of those nested inside an array or
  // dictionary, so the writer must check inside containers too.
  const Value values[] = {
      Value(),
      objc::Ref<objc::Object>(objc::make<NSObject>()),
      ns::Array{1, Value()},
      ns::Dictionary{{"view", objc::Ref<objc::Object>(objc::make<NSObject>())}},
  };
  for (PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
    for (const Value& value : values) {
      ns::Result r = ns::serializePropertyList(value, format);
      EXPECT_FALSE(r.ok()) << value.description();
      EXPECT_TRUE(r.value.isNone());
    }
  }
  EXPECT_EQ(ns::serializePropertyList(Value(), PlistFormat::Xml).error,
            "property list: a property list cannot hold none");
  // The binary error names the offending object's class; only the substring is checked.
  EXPECT_NE(ns::serializePropertyList(values[1], PlistFormat::Binary).error.find("NSObject"),
            std::string::npos);
}

}  // namespace
