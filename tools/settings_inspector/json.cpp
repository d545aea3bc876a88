/*
 * Converts between JSON text and ns::Value trees in both directions. Parsing is a
 * recursive-descent Parser over a string_view that moves a single offset, pos_, forward and throws
 * std::invalid_argument naming that offset at the first error; parseJson turns the throw into a
 * failed ns::Result. Writing is a recursive walk, write, that appends to one output string,
 * indents each nesting level two spaces further and uses quote and base64 for strings and data.
 */
#include "tools/settings_inspector/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace tools {
namespace {

// Holds the text and a read offset. Each parse method starts at or before its token and leaves
// pos_ just past what it read. One instance parses one document.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Parses exactly one value and then requires that only whitespace remains, so "1 2" fails with
  // "unexpected text after the value at offset 2".
  ns::Value document() {
    ns::Value value = parseValue(0);
    skipSpace();
    if (pos_ != text_.size()) fail("unexpected text after the value");
    return value;
  }

 private:
  // The top value is depth 0 and each array element or object member is one deeper, so recursion
  // stays bounded however deeply the input nests.
  static constexpr int kMaxDepth = 200;

  // Every parse error goes through here, so each message ends with the current offset, e.g. "bad
  // escape at offset 14".
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument(what + " at offset " + std::to_string(pos_));
  }
  // Only the four JSON whitespace characters are skipped; a form feed or any other byte stops it.
  void skipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  // Skips whitespace first, so callers may stand before the punctuation; on a mismatch pos_ is
  // left after the skipped whitespace.
  bool consume(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!consume(c)) fail(std::string("expected '") + c + "'");
  }
  // A literal match with no whitespace skip and no look at what follows, so callers must already
  // stand on the word.
  bool consumeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Dispatches on the first non-space character. "null" is matched only so that it can be refused,
  // because property lists have no null.
  ns::Value parseValue(int depth) {
    if (depth > kMaxDepth) fail("nested too deeply");
    skipSpace();
    if (pos_ >= text_.size()) fail("expected a value");
    const char c = text_[pos_];
    if (c == '{') return parseObject(depth);
    if (c == '[') return parseArray(depth);
    if (c == '"') return ns::Value(parseString());
    if (consumeWord("true")) return ns::Value(true);
    if (consumeWord("false")) return ns::Value(false);
    if (consumeWord("null")) fail("null has no property-list form");
    // Only a '-' or a digit can start a number; '+', '.' and anything else end in "expected a
    // value".
    if (c == '-' || (c >= '0' && c <= '9')) return parseNumber();
    fail("expected a value");
  }

  // Keys must be quoted strings. A repeated key keeps its last value through insert_or_assign, so
  // {"a":1,"a":2} gives a = 2, and a trailing comma fails at the missing key.
  ns::Value parseObject(int depth) {
    expect('{');
    ns::Dictionary object;
    if (consume('}')) return ns::Value(std::move(object));
    do {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a key in quotes");
      std::string key = parseString();
      expect(':');
      object.insert_or_assign(std::move(key), parseValue(depth + 1));
    } while (consume(','));
    expect('}');
    return ns::Value(std::move(object));
  }

  // Elements are parsed one level deeper; "[1,]" fails in parseValue with "expected a value".
  ns::Value parseArray(int depth) {
    expect('[');
    ns::Array array;
    if (consume(']')) return ns::Value(std::move(array));
    do {
      array.push_back(parseValue(depth + 1));
    } while (consume(','));
    expect(']');
    return ns::Value(std::move(array));
  }

  // from_chars must use all four characters, so "12g4" or "+123" fails; the result lies in 0 to
  // 0xFFFF.
  unsigned hex4() {
    if (pos_ + 4 > text_.size()) fail("short \\u escape");
    unsigned code = 0;
    const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    if (ec != std::errc() || end != text_.data() + pos_ + 4) fail("bad \\u escape");
    pos_ += 4;
    return code;
  }

  // Called with pos_ on the opening quote. Plain bytes are copied as they are and escapes are
  // decoded to UTF-8. The whole string is checked with ns::utf16FromUtf8 only once the closing
  // quote is reached.
  std::string parseString() {
    ++pos_;  // the opening quote
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') {
        if (!ns::utf16FromUtf8(out)) fail("text that is not valid UTF-8");
        return out;
      }
      // JSON requires raw bytes below 0x20 to be escaped; bytes 0x80 and up pass through to the
      // closing check.
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned code = hex4();
          if (code >= 0xD800 && code < 0xDC00) {
            if (!consumeWord("\\u")) fail("lone surrogate");
            const unsigned low = hex4();
            if (low < 0xDC00 || low >= 0xE000) fail("lone surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            fail("lone surrogate");
          } else if (code == 0) {
            fail("\\u0000 cannot be stored in a property-list string");
          }
          ns::appendUtf8(out, code);
          break;
        }
        default:
          fail("bad escape");
      }
    }
  }

  // Checks the JSON number shape: an optional '-', digits, an optional fraction and an optional
  // exponent. Only text with neither '.' nor an exponent becomes an integer, so "12" is Integer 12
  // and "1e2" is Real 100. "9223372036854775808" fails instead of becoming a real.
  ns::Value parseNumber() {
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    auto digits = [&] {
      const std::size_t from = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    if (digits() == 0) fail("bad number");
    bool whole = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      whole = false;
      if (digits() == 0) fail("bad number");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      whole = false;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (digits() == 0) fail("bad number");
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (whole) {
      std::int64_t integer = 0;
      const auto [end, ec] = std::from_chars(first, last, integer);
      if (ec != std::errc() || end != last) fail("integer out of range");
      return ns::Value(integer);
    }
    // strtod needs a NUL-terminated string, so the checked span is copied. A result that overflows
    // to infinity, such as 1e999, is refused.
    const std::string copy(first, last);
    const double real = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(real)) fail("number out of range");
    return ns::Value(real);
  }

  // A view only, so the text given to the constructor must outlive the Parser.
  std::string_view text_;
  std::size_t pos_ = 0;
};

void quote(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Padded base64: each 3 input bytes become 4 characters, and a short last group is padded with
// '='. For example, the bytes 0x4D 0x61 give n = 0x4D6100 and the text "TWE=".
std::string base64(const ns::Data& data) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const unsigned n = (data[i] << 16) | (i + 1 < data.size() ? data[i + 1] << 8 : 0) |
                       (i + 2 < data.size() ? data[i + 2] : 0);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
    out += i + 2 < data.size() ? alphabet[n & 63] : '=';
  }
  return out;
}

// Appends value at nesting level indent. Children go on their own lines with pad, two spaces
// deeper, and the closing bracket goes back to closePad. Empty arrays and dictionaries stay on one
// line.
void write(std::string& out, const ns::Value& value, int indent) {
  const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  const std::string closePad(static_cast<std::size_t>(indent), ' ');
  switch (value.kind()) {
    case ns::Value::Kind::None:
      out += "null";
      return;
    case ns::Value::Kind::Boolean:
      out += value.boolValue() ? "true" : "false";
      return;
    case ns::Value::Kind::Integer:
      out += std::to_string(value.integerValue());
      return;
    case ns::Value::Kind::Real: {
      if (!std::isfinite(value.doubleValue())) {  // JSON has no such numbers
        out += std::isnan(value.doubleValue()) ? "\"nan\""
               : value.doubleValue() > 0       ? "\"inf\""
                                               : "\"-inf\"";
        return;
      }
      char text[32];
      // %.17g keeps enough digits to read back the same double. 1.0 prints as "1", which the next
      // check turns into "1.0", while 1e20 prints "1e+20" and is left alone.
      std::snprintf(text, sizeof text, "%.17g", value.doubleValue());
      std::string real = text;
      // Keep reals recognisable as reals when read back.
      if (real.find_first_of(".eEn") == std::string::npos) real += ".0";
      out += real;
      return;
    }
    case ns::Value::Kind::String:
      quote(out, *value.string());
      return;
    case ns::Value::Kind::Data:
      // Data has no JSON form, so it becomes a one-key object. parseJson reads that object back as
      // a dictionary, not as data.
      out += "{\"$data\": ";
      quote(out, base64(*value.data()));
      out += "}";
      return;
    case ns::Value::Kind::Array: {
      const ns::Array& array = *value.array();
      if (array.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (std::size_t i = 0; i < array.size(); ++i) {
        out += pad;
        write(out, array[i], indent + 2);
        out += i + 1 < array.size() ? ",\n" : "\n";
      }
      out += closePad + "]";
      return;
    }
    case ns::Value::Kind::Dictionary: {
      const ns::Dictionary& object = *value.dictionary();
      if (object.empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      std::size_t i = 0;
      for (const auto& [key, item] : object) {
        out += pad;
        quote(out, key);
        out += ": ";
        write(out, item, indent + 2);
        // ++i counts the entries written so far, so only the last one has no comma.
        out += ++i < object.size() ? ",\n" : "\n";
      }
      out += closePad + "}";
      return;
    }
    case ns::Value::Kind::Object:
      // Platform objects get only a placeholder string, which reads back as plain text.
      out += "\"<platform object>\"";
      return;
  }
}

}  // namespace

// Only the parser's std::invalid_argument becomes a failed Result whose message names the offset;
// any other exception propagates.
ns::Result parseJson(std::string_view text) {
  try {
    return ns::Result{Parser(text).document(), {}};
  } catch (const std::invalid_argument& e) {
    return ns::Result::failure(e.what());
  }
}

// Starts at indent 0 and adds no trailing newline, so callers print their own.
std::string toJson(const ns::Value& value) {
  std::string out;
  write(out, value, 0);
  return out;
}

}  // namespace tools
