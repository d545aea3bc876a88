/*
 * Implements Value's conversions, its description text, equality and element count, and the free
 * UTF-8, UTF-16 and collation helpers. Each accessor switches on kind(), which is the variant's
 * index, and reads the matching alternative. Container descriptions recurse through describe and
 * describeElement, which quote strings and indent four spaces per level. Equality sends any two
 * numbers to sameNumber before comparing kinds. Comparison uses one ICU collator per thread,
 * opened on first use.
 */
#include "platform/foundation/value.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace ns {
namespace {

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// -[NSString integerValue]: leading whitespace, an optional sign, then decimal
// digits up to the first other character; saturates instead of overflowing.
std::int64_t stringIntegerValue(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isWhitespace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t result = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (; i < s.size() && isDigit(s[i]); ++i) {
    int digit = s[i] - '0';
    // The negative total is built downward so that kMin itself can be reached. For example, at
    // result -922337203685477580 with digit 8, (kMin + 8) / 10 equals result, so the check passes
    // and result becomes exactly kMin; digit 9 returns kMin instead.
    if (negative) {
      if (result < (kMin + digit) / 10) return kMin;
      result = result * 10 - digit;
    } else {
      // With kMax 9223372036854775807 and result 922337203685477580, digit 7 gives (kMax - 7) / 10
      // == result and reaches kMax exactly; digit 8 gives a limit of 922337203685477579, so it
      // saturates.
      if (result > (kMax - digit) / 10) return kMax;
      result = result * 10 + digit;
    }
  }
  return result;
}

// -[NSString doubleValue]: the longest decimal number at the start, after
// whitespace; 0 when there is none.
double stringDoubleValue(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isWhitespace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // The sign is consumed here because from_chars rejects '+'. Requiring a digit or '.' next makes
  // "inf", "nan" and a second sign such as "--5" read as 0.
  if (i == s.size() || !(isDigit(s[i]) || s[i] == '.')) return 0;
  double result = 0;
  auto [end, error] = std::from_chars(s.data() + i, s.data() + s.size(), result);
  // A magnitude too large for a double, such as "1e400", reads as infinity and then takes the sign
  // read above.
  if (error == std::errc::result_out_of_range) {
    result = std::numeric_limits<double>::infinity();
  } else if (error != std::errc()) {
    return 0;
  }
  return negative ? -result : result;
}

// Double to integer as C truncates, but defined for every input.
std::int64_t truncateToInteger(double d) {
  if (std::isnan(d)) return 0;
  // 9.223372036854775808e18 is 2^63, which a double holds exactly while int64 max is not
  // representable. Anything at or above it saturates. -2^63 itself still converts through the
  // cast.
  if (d >= 9.223372036854775808e18) return std::numeric_limits<std::int64_t>::max();
  if (d < -9.223372036854775808e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

std::string formatReal(double d) {
  char buffer[32];
  // 16 significant digits, e.g. 0.1 gives "0.1" and 1e20 gives "1e+20". The longest output, such
  // as "-1.234567890123456e-308", fits in 32 bytes.
  std::snprintf(buffer, sizeof buffer, "%0.16g", d);
  return buffer;
}

std::string formatData(const Data& data) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "<";
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Bytes are grouped four to a word, e.g. {1,2,3,4,5} gives "<01020304 05>".
    if (i > 0 && i % 4 == 0) out += ' ';
    out += kHex[data[i] >> 4];
    out += kHex[data[i] & 0xf];
  }
  return out + ">";
}

// Strings inside a container description are quoted unless they are a plain
// word, as the platform's old-style property-list text does.
std::string quoteIfNeeded(const std::string& s) {
  // An empty string is never plain, so it prints as "". Any byte outside [A-Za-z0-9_], including
  // every non-ASCII byte, forces quotes. Only quote, backslash and newline are escaped.
  bool plain = !s.empty();
  for (char c : s) {
    bool word = isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!word) plain = false;
  }
  if (plain) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void describe(const Value& value, int level, std::string& out);

// Inside containers, strings are quoted and none prints "<null>". At top level, description()
// gives the raw string and "(null)".
void describeElement(const Value& value, int level, std::string& out) {
  if (value.isString()) {
    out += quoteIfNeeded(*value.string());
  } else if (value.isNone()) {
    out += "<null>";  // NSNull inside a collection
  } else {
    describe(value, level, out);
  }
}

void describe(const Value& value, int level, std::string& out) {
  // At level 1, elements are indented 8 spaces and the closing bracket 4, so nested containers
  // line up under their key.
  const std::string inner(4 * (level + 1), ' ');
  const std::string outer(4 * level, ' ');
  if (const Array* array = value.array()) {
    out += "(\n";
    for (std::size_t i = 0; i < array->size(); ++i) {
      out += inner;
      describeElement((*array)[i], level + 1, out);
      // The last array element has no trailing comma, while every dictionary entry ends with ";".
      out += i + 1 < array->size() ? ",\n" : "\n";
    }
    out += outer + ")";
  } else if (const Dictionary* dictionary = value.dictionary()) {
    out += "{\n";
    // Dictionary is a std::map, so entries print in byte order of their keys.
    for (const auto& [key, element] : *dictionary) {
      out += inner + quoteIfNeeded(key) + " = ";
      describeElement(element, level + 1, out);
      out += ";\n";
    }
    out += outer + "}";
  } else {
    out += value.description();
  }
}

// Numbers compare by value whatever their kind: YES == 1 == 1.0.
bool sameNumber(const Value& a, const Value& b) {
  bool aReal = a.kind() == Value::Kind::Real;
  bool bReal = b.kind() == Value::Kind::Real;
  // Booleans and integers both go through integerValue, so YES equals 1.
  if (!aReal && !bReal) return a.integerValue() == b.integerValue();
  if (aReal && bReal) return a.doubleValue() == b.doubleValue();
  // A real only matches an integer when it is whole and inside int64 range. The comparison is then
  // exact in integers, which converting the integer to double would not be above 2^53. Examples:
  // 1.0 == 1 is true, 1.5 != 1, and 2^63 never matches.
  double real = aReal ? a.doubleValue() : b.doubleValue();
  std::int64_t integer = aReal ? b.integerValue() : a.integerValue();
  if (std::trunc(real) != real || real < -9.223372036854775808e18 ||
      real >= 9.223372036854775808e18) {
    return false;
  }
  return static_cast<std::int64_t>(real) == integer;
}

struct CollatorClose {
  void operator()(UCollator* c) const { ucol_close(c); }
};

// The current locale's collator, ignoring case but not accents. The POSIX
// locale's collation orders by code point (upper case first), so it falls
// back to the root collation, which every real device locale builds on.
UCollator* caseInsensitiveCollator() {
  // The collator is built once per thread on first call. If opening fails it stays null and
  // callers fall back to comparing bytes.
  thread_local std::unique_ptr<UCollator, CollatorClose> collator = [] {
    std::string locale = uloc_getDefault();
    // An empty locale name selects ICU's root collation.
    if (locale.empty() || locale.starts_with("en_US_POSIX") || locale == "c" || locale == "posix") {
      locale = "";
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorClose> c(ucol_open(locale.c_str(), &status));
    if (U_FAILURE(status)) return std::unique_ptr<UCollator, CollatorClose>();
    // Secondary strength drops tertiary (case) differences but keeps accent differences.
    ucol_setStrength(c.get(), UCOL_SECONDARY);
    return c;
  }();
  return collator.get();
}

}  // namespace

bool Value::boolValue() const {
  switch (kind()) {
    case Kind::Boolean:
      return std::get<bool>(v_);
    case Kind::Integer:
      return std::get<std::int64_t>(v_) != 0;
    case Kind::Real:
      return std::get<double>(v_) != 0;
    case Kind::String:
      return stringBoolValue(std::get<std::string>(v_));
    default:
      return false;
  }
}

std::int64_t Value::integerValue() const {
  switch (kind()) {
    case Kind::Boolean:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::Integer:
      return std::get<std::int64_t>(v_);
    case Kind::Real:
      return truncateToInteger(std::get<double>(v_));
    case Kind::String:
      return stringIntegerValue(std::get<std::string>(v_));
    default:
      return 0;
  }
}

double Value::doubleValue() const {
  switch (kind()) {
    case Kind::Boolean:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::Integer:
      return static_cast<double>(std::get<std::int64_t>(v_));
    case Kind::Real:
      return std::get<double>(v_);
    case Kind::String:
      return stringDoubleValue(std::get<std::string>(v_));
    default:
      return 0;
  }
}

std::string Value::description() const {
  switch (kind()) {
    case Kind::None:
      return "(null)";
    case Kind::Boolean:
      return std::get<bool>(v_) ? "1" : "0";
    case Kind::Integer:
      return std::to_string(std::get<std::int64_t>(v_));
    case Kind::Real:
      return formatReal(std::get<double>(v_));
    case Kind::String:
      return std::get<std::string>(v_);
    case Kind::Data:
      return formatData(std::get<Data>(v_));
    case Kind::Array:
    case Kind::Dictionary: {
      std::string out;
      describe(*this, 0, out);
      return out;
    }
    case Kind::Object: {
      char address[32];
      std::snprintf(address, sizeof address, "%p", static_cast<void*>(object()));
      return "<" + object()->className() + ": " + address + ">";
    }
  }
  return {};
}

objc::Object* Value::object() const {
  const auto* ref = std::get_if<objc::Ref<objc::Object>>(&v_);
  return ref ? ref->get() : nullptr;
}

std::size_t Value::count() const {
  switch (kind()) {
    case Kind::String:
      return utf16Length(std::get<std::string>(v_));
    case Kind::Data:
      return std::get<Data>(v_).size();
    case Kind::Array:
      return std::get<Array>(v_).size();
    case Kind::Dictionary:
      return std::get<Dictionary>(v_).size();
    default:
      return 0;
  }
}

const Value& Value::operator[](std::string_view key) const {
  // A static none is returned by reference, so a missing key costs nothing and the reference stays
  // valid for the whole process.
  static const Value kNone;
  const Dictionary* d = dictionary();
  if (!d) return kNone;
  auto it = d->find(key);
  return it == d->end() ? kNone : it->second;
}

bool Value::contains(std::string_view key) const {
  const Dictionary* d = dictionary();
  return d && d->find(key) != d->end();
}

bool Value::operator==(const Value& other) const {
  // Numbers are checked before kinds, so a Boolean and a Real can be equal although their kinds
  // differ.
  if (isNumber() && other.isNumber()) return sameNumber(*this, other);
  if (kind() != other.kind()) return false;
  // Platform objects are equal only when they are the same pointer.
  if (kind() == Kind::Object) return object() == other.object();
  // Same kind: strings, data and containers compare element by element, and
  // containers use this operator for each element.
  return v_ == other.v_;
}

// Only spaces and tabs are skipped, unlike the newline-aware number readers. After an optional
// sign and leading zeros, a nonzero digit means YES. Examples: " yes" and "-007" are YES; "000"
// and "0.5" are NO.
bool stringBoolValue(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isSpaceOrTab(s[i])) ++i;
  if (i == s.size()) return false;
  char c = s[i];
  if (c == 'Y' || c == 'y' || c == 'T' || c == 't') return true;
  if (c == '+' || c == '-') ++i;
  while (i < s.size() && s[i] == '0') ++i;
  return i < s.size() && s[i] >= '1' && s[i] <= '9';
}

// This counts units without validating the input. "é" (C3 A9) counts 1, and U+1F600 (F0 9F 98 80)
// counts 2.
std::size_t utf16Length(std::string_view utf8) {
  // Every byte that starts a sequence is one code unit; four-byte sequences
  // (outside the Basic Multilingual Plane) become a surrogate pair.
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++units;
    if (c >= 0xF0) ++units;
  }
  return units;
}

// The code point is encoded by range without being checked, e.g. U+00E9 gives C3 A9.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
  std::u16string units;
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const std::uint8_t b0 = s[i];
    std::uint32_t code = 0;
    std::size_t length = 0;
    // Narrowing the second byte rejects overlong E0 and F0 forms, surrogates after ED, and values
    // above U+10FFFF after F4. Lead bytes C0, C1 and F5 and above never start a valid sequence.
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b0 < 0x80) {
      code = b0;
      length = 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      code = b0 & 0x1F;
      length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      code = b0 & 0x0F;
      length = 3;
      if (b0 == 0xE0) low = 0xA0;
      if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      code = b0 & 0x07;
      length = 4;
      if (b0 == 0xF0) low = 0x90;
      if (b0 == 0xF4) high = 0x8F;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text fails the whole conversion.
    if (n - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const std::uint8_t b = s[i + k];
      if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return std::nullopt;
      code = code << 6 | (b & 0x3F);
    }
    if (code >= 0x10000) {
      // For example, U+1F600 less 0x10000 is 0xF600, whose high ten bits 0x3D give D83D and low
      // ten bits 0x200 give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return units;
}

int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b) {
  // Without a collator, or on an ICU error, this compares bytes, which is case-sensitive. Either
  // way the result is normalized to -1, 0 or 1.
  if (UCollator* collator = caseInsensitiveCollator()) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                               b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
  }
  int byBytes = a.compare(b);
  return byBytes < 0 ? -1 : byBytes > 0 ? 1 : 0;
}

}  // namespace ns
