// Property-list values with the platform's semantics: the data that settings,
// inventories and notifications carry.
//
//   ns::Value entry = ns::Dictionary{{"BundleID", "com.apple.mobilemail"},
//                                   {"Password", "1234"}, {"IsFolder", false}};
//   entry["IsFolder"].boolValue();          // NO
//   entry["Missing"].isNone();              // YES: lookups never throw
//   ns::Value(true) == ns::Value(1);        // YES: numbers compare by value
//   ns::Value(true).description();          // "1", as "%@" formats it
//
// A Value is a value type: copying it gives an independent (mutable) copy, so
// "mutable copy" and "immutable copy" are both a plain copy.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/objc/runtime.h"

namespace ns {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;
using Data = std::vector<std::uint8_t>;

class Value {
 public:
  enum class Kind { None, Boolean, Integer, Real, String, Data, Array, Dictionary, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Value(I i)
      : v_(static_cast<std::int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(ns::Data d) : v_(std::move(d)) {}
  Value(ns::Array a) : v_(std::move(a)) {}
  Value(ns::Dictionary d) : v_(std::move(d)) {}
  // Any platform object (a view, an icon): held strongly, equal only to itself,
  // never written to a property list.
  Value(objc::Ref<objc::Object> o) : v_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isNone() const { return kind() == Kind::None; }
  bool isNumber() const {
    return kind() == Kind::Boolean || kind() == Kind::Integer || kind() == Kind::Real;
  }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isDictionary() const { return kind() == Kind::Dictionary; }
  bool isData() const { return kind() == Kind::Data; }

  // -boolValue: numbers are YES when non-zero, strings by the platform's rule
  // (stringBoolValue), anything else NO.
  bool boolValue() const;
  // -integerValue / -doubleValue: numbers, and strings read as decimal; else 0.
  std::int64_t integerValue() const;
  double doubleValue() const;
  // The text "%@" gives: strings as they are, integers in decimal, reals as
  // "%0.16g", booleans "1"/"0", none "(null)", containers in the platform's
  // description format.
  std::string description() const;

  // Typed access: null when the value is of another kind.
  const std::string* string() const { return std::get_if<std::string>(&v_); }
  const ns::Data* data() const { return std::get_if<ns::Data>(&v_); }
  const ns::Array* array() const { return std::get_if<ns::Array>(&v_); }
  const ns::Dictionary* dictionary() const { return std::get_if<ns::Dictionary>(&v_); }
  ns::Array* mutableArray() { return std::get_if<ns::Array>(&v_); }
  ns::Dictionary* mutableDictionary() { return std::get_if<ns::Dictionary>(&v_); }
  objc::Object* object() const;

  // Element count of a string (UTF-16 code units, as -length counts), data,
  // array or dictionary; 0 otherwise.
  std::size_t count() const;

  // Dictionary lookup (objectForKey:): none for a missing key or a non-dictionary.
  const Value& operator[](std::string_view key) const;
  bool contains(std::string_view key) const;

  // -isEqual:
  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, ns::Data, ns::Array,
               ns::Dictionary, objc::Ref<objc::Object>>
      v_;
};

// -[NSString boolValue].
bool stringBoolValue(std::string_view s);

// -[NSString length]: UTF-16 code units of UTF-8 text.
std::size_t utf16Length(std::string_view utf8);

// Appends one Unicode code point as UTF-8.
void appendUtf8(std::string& out, char32_t code);

// The UTF-16 code units of valid UTF-8 text (no overlong forms, no
// surrogates, nothing above U+10FFFF); nullopt for anything else.
std::optional<std::u16string> utf16FromUtf8(std::string_view utf8);

// -localizedCaseInsensitiveCompare: in the current locale (the root collation
// under the POSIX locale): <0, 0 or >0. Case is ignored; accents, spaces and
// punctuation count: "apple" < "Banana", "abc" == "ABC", "e" != "é".
int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b);

}  // namespace ns
