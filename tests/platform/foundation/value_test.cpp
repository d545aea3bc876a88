/*
 * Tests ns::Value's bool, integer and double readings, description text, equality, element count
 * and key lookup, plus the free helpers stringBoolValue, utf16Length and
 * localizedCaseInsensitiveCompare. Each test is a table of cases run in a loop, with the value's
 * description or the input text attached to failures so a bad row can be found. Values are built
 * implicitly from bools, integers, doubles, strings, Data, Array, Dictionary and object
 * references, and Value() is the none value several cases expect as the empty or missing result.
 */
#include "platform/foundation/value.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ns::Value;

TEST(StringBoolValue, FollowsThePlatformRule) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Taken together the cases require: skip spaces and tabs but not newlines, then an optional sign
  // and leading zeros, then the next character decides, true for t, y or 1-9 in either case. So
  // "+000009" reaches 9 and is true, "-00000" runs out and is false, and "+t" and "0t" are false
  // because a letter counts only with no sign or zeros before it.
  const Case cases[] = {
      // The platform's documented examples.
      {"t", true},
      {"true", true},
      {"yes", true},
      {"YES", true},
      {"1", true},
      {"+000009", true},
      {"false", false},
      {"no", false},
      {"0", false},
      {"<true>", false},
      {"_true", false},
      {"-00000", false},
      {"+t", false},
      {"+", false},
      {"0t", false},
      {"++", false},
      {"", false},
      // Leading blanks are skipped, everything after the deciding character ignored.
      {"  Y", true},
      {"\tTnope", true},
      {"y", true},
      {"-1", true},
      {"007", true},
      {" 1abc", true},
      {"\n1", false},
      {"n", false},
      {"   ", false},
      {"0.5", false},
  };
  // Each text goes through stringBoolValue and through a string Value's boolValue, so both paths
  // must follow one rule.
  for (const Case& c : cases) {
    EXPECT_EQ(ns::stringBoolValue(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Value(c.text).boolValue(), c.expected) << '"' << c.text << '"';
  }
}

TEST(ValueConversions, BoolIntegerAndDoubleReadings) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    Value value;
    bool boolean;
    std::int64_t integer;
    double real;
  };
  // Doubles truncate toward zero for integerValue (-3.9 gives -3) and saturate (1e300 gives kMax).
  // Strings read a leading number: "+2.25e1" is 22.5 as a double but 2 as an integer, since the
  // integer reading stops at the dot. ".5" is 0.5 yet false, its bool following the string rule
  // where "." decides. Containers, data and none read as zero and false.
  const Case cases[] = {
      {true, true, 1, 1.0},         {false, false, 0, 0.0},
      {0, false, 0, 0.0},           {2, true, 2, 2.0},
      {-1, true, -1, -1.0},         {0.0, false, 0, 0.0},
      {0.5, true, 0, 0.5},          {-3.9, true, -3, -3.9},
      {1e300, true, kMax, 1e300},   {"42abc", true, 42, 42.0},
      {"  -17", true, -17, -17.0},  {"3.9", true, 3, 3.9},
      {".5", false, 0, 0.5},        {"+2.25e1", true, 2, 22.5},
      {"abc", false, 0, 0.0},       {"99999999999999999999", true, kMax, 1e20},
      {Value(), false, 0, 0.0},     {ns::Array{1}, false, 0, 0.0},
      {ns::Data{1}, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.description());
    EXPECT_EQ(c.value.boolValue(), c.boolean);
    EXPECT_EQ(c.value.integerValue(), c.integer);
    // A tolerant comparison, since values such as "3.9" pass through text parsing.
    EXPECT_DOUBLE_EQ(c.value.doubleValue(), c.real);
  }
}

TEST(ValueDescription, FormatsAsPercentAt) {
  struct Case {
    Value value;
    const char* expected;
  };
  // Numbers print in shortest form (1.0 as 1, one third with 16 digits) and bools as 1 and 0. none
  // prints "(null)" at top level but "<null>" inside a container. Containers indent four spaces
  // per level; strings in them are quoted when empty or holding a space, dot or quote, with quotes
  // backslash-escaped. Data prints as hex with a space after each four bytes.
  const Case cases[] = {
      {1, "1"},
      {-42, "-42"},
      {1.0, "1"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {1e20, "1e+20"},
      {true, "1"},
      {false, "0"},
      {Value(), "(null)"},
      {"hello world", "hello world"},
      {ns::Data{0xde, 0xad, 0xbe, 0xef, 0x01}, "<deadbeef 01>"},
      {ns::Array{}, "(\n)"},
      {ns::Array{"a", "b"}, "(\n    a,\n    b\n)"},
      {ns::Dictionary{{"key", "value"}}, "{\n    key = value;\n}"},
      {ns::Dictionary{{"Bundle ID", "com.apple.mobilemail"}, {"IsFolder", false}},
       "{\n    \"Bundle ID\" = \"com.apple.mobilemail\";\n    IsFolder = 0;\n}"},
      {ns::Dictionary{{"list", ns::Array{1, "", "say \"hi\""}}},
       "{\n    list = (\n        1,\n        \"\",\n        \"say \\\"hi\\\"\"\n    );\n}"},
      {ns::Array{ns::Dictionary{{"a", 1.5}}, Value()},
       "(\n    {\n        a = 1.5;\n    },\n    <null>\n)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.description(), c.expected);
}

TEST(ValueEquality, NumbersByValueContainersDeepObjectsByIdentity) {
  auto object = objc::make<NSObject>();
  auto other = objc::make<NSObject>();
  struct Case {
    Value a, b;
    bool equal;
  };
  // Numbers compare by value across bool, integer and double, so true equals 1 but not 2. The
  // int64 maximum stays unequal to the double next to it although converting the integer to double
  // would round onto that double, so the comparison cannot go through double. Strings compare
  // case-sensitively and never equal numbers or data with the same bytes; none differs from 0, an
  // empty string and an empty array; containers compare element by element in order; objects
  // compare by identity.
  const Case cases[] = {
      {true, 1, true},
      {true, 1.0, true},
      {1, 1.0, true},
      {false, 0, true},
      {0, 0.0, true},
      {true, 2, false},
      {true, -1, false},
      {1, 1.5, false},
      {-7, -7, true},
      {std::numeric_limits<std::int64_t>::max(), 9.223372036854775807e18, false},
      {1, "1", false},
      {true, "YES", false},
      {"abc", "abc", true},
      {"abc", "ABC", false},
      {Value(), Value(), true},
      {Value(), 0, false},
      {Value(), "", false},
      {Value(), ns::Array{}, false},
      {ns::Data{1, 2}, ns::Data{1, 2}, true},
      {ns::Data{1, 2}, "\x01\x02", false},
      {ns::Array{1, "a"}, ns::Array{1.0, "a"}, true},
      {ns::Array{1, "a"}, ns::Array{"a", 1}, false},
      {ns::Array{1}, ns::Array{1, 1}, false},
      {ns::Dictionary{{"a", true}}, ns::Dictionary{{"a", 1}}, true},
      {ns::Dictionary{{"a", 1}}, ns::Dictionary{{"a", 2}}, false},
      {ns::Dictionary{{"a", 1}}, ns::Dictionary{{"b", 1}}, false},
      {ns::Dictionary{{"x", ns::Array{ns::Dictionary{{"y", "z"}}}}},
       ns::Dictionary{{"x", ns::Array{ns::Dictionary{{"y", "z"}}}}}, true},
      {objc::Ref<objc::Object>(object), objc::Ref<objc::Object>(object), true},
      {objc::Ref<objc::Object>(object), objc::Ref<objc::Object>(other), false},
      {objc::Ref<objc::Object>(object), Value(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.description() + " vs " + c.b.description());
    EXPECT_EQ(c.a == c.b, c.equal);
    // Both orders are checked, so == must be symmetric across every pair of kinds.
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(ValueCount, StringsCountUtf16CodeUnits) {
  struct Case {
    Value value;
    std::size_t count;
  };
  // A character outside the basic plane, like the emoji, counts 2 while é and each CJK character
  // count 1; data counts bytes, containers their entries, and numbers and none give 0.
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"é", 1},
      {"日本", 2},
      {"😀", 2},
      {"a😀b", 4},
      {ns::Data{1, 2, 3}, 3},
      {ns::Array{1, 2}, 2},
      {ns::Dictionary{{"a", 1}}, 1},
      {42, 0},
      {Value(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.count(), c.count) << c.value.description();
    if (c.value.isString()) {
      // utf16Length of the raw string must agree with count, tying the two together for strings.
      EXPECT_EQ(ns::utf16Length(*c.value.string()), c.count);
    }
  }
}

TEST(ValueLookup, MissingKeysAndNonDictionariesGiveNone) {
  Value entry = ns::Dictionary{{"BundleID", "com.apple.mobilemail"}, {"IsFolder", false}};
  EXPECT_EQ(entry["BundleID"], Value("com.apple.mobilemail"));
  EXPECT_TRUE(entry.contains("IsFolder"));
  EXPECT_FALSE(entry["IsFolder"].boolValue());
  EXPECT_TRUE(entry["Missing"].isNone());
  EXPECT_FALSE(entry.contains("Missing"));
  // A non-dictionary gives none rather than failing.
  EXPECT_TRUE(Value("text")["BundleID"].isNone());
  // Indexing none yields none again, so a chain of lookups stays valid past the first missing key.
  EXPECT_TRUE(Value()["a"]["b"].isNone());
  // One shared none, so a reference to it stays valid.
  EXPECT_EQ(&entry["Missing"], &Value(5)["other"]);
}

TEST(LocalizedCaseInsensitiveCompare, IgnoresCaseButNotAccents) {
  struct Case {
    const char* a;
    const char* b;
    int expected;  // sign
  };
  // Case is folded, but an accented letter sorts after its plain form (e before é), a space is
  // compared like any character ("a b" before "ab"), and digits compare one by one, so "item2"
  // comes after "Item10".
  const Case cases[] = {
      {"apple", "Banana", -1}, {"Banana", "apple", 1},  {"abc", "ABC", 0},        {"ABC", "abc", 0},
      {"e", "é", -1},          {"Résumé", "résumé", 0}, {"resume", "résumé", -1}, {"", "a", -1},
      {"a b", "ab", -1},       {"Zebra", "zebra", 0},   {"item2", "Item10", 1},
  };
  for (const Case& c : cases) {
    int result = ns::localizedCaseInsensitiveCompare(c.a, c.b);
    // The result may have any magnitude; only its sign is compared.
    EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.a << " vs " << c.b;
  }
}

}  // namespace
