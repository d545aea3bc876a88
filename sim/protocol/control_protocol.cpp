/*
 * Implements the line-based control protocol. A request is a command word followed by
 * blank-separated arguments. A reply is zero or more "| " data lines ended by "ok" or "error
 * MESSAGE": encode writes this form and ReplyDecoder reads it back line by line. LineReader
 * buffers raw reads from a descriptor and hands out complete lines, and writeAll sends a whole
 * encoded reply. The hex helpers carry binary data, such as PNG bytes, on one text line.
 */
#include "sim/protocol/control_protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace sim::protocol {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDataPrefix = "| ";
constexpr std::string_view kOk = "ok";
constexpr std::string_view kErrorPrefix = "error ";

// "a\nb" gives "| a\n| b\n". Empty text still gives one "| " line, and a trailing newline gives a
// final empty data line.
void appendDataLines(std::string& wire, std::string_view text) {
  // Text with line breaks becomes several data lines.
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    wire += kDataPrefix;
    wire += text.substr(start, end == std::string_view::npos ? end : end - start);
    wire += '\n';
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// The decoder ends a reply at its first non-data line, so a line break inside the error text would
// split the reply.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

// %.17g prints enough digits for the double to read back exactly, so 0.1 gives
// "0.10000000000000001".
std::string formatTime(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", seconds);
  return text;
}

// Each byte becomes two lowercase digits, high nibble first, so 0x1F gives "1f".
std::string toHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

// Accepts only an even count of lowercase digits, so "1F" and "abc" fail. Empty text gives an
// empty vector.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

// Only spaces and tabs separate words, and runs of them collapse: "  a\tb  " gives {"a", "b"}.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = line.find_first_not_of(kBlanks);
  while (pos != std::string_view::npos) {
    std::size_t end = line.find_first_of(kBlanks, pos);
    words.emplace_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
    pos = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Skips count words and returns the rest with inner spacing kept and outer blanks trimmed: ("after
// 2  hi ", 1) gives "2  hi". The result is a view into line, so line must outlive it.
std::string_view textAfterWords(std::string_view line, std::size_t count) {
  std::size_t pos = line.find_first_not_of(kBlanks);
  for (std::size_t i = 0; i < count && pos != std::string_view::npos; ++i) {
    std::size_t end = line.find_first_of(kBlanks, pos);
    pos = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
  }
  if (pos == std::string_view::npos) return {};
  std::string_view rest = line.substr(pos);
  while (!rest.empty() && kBlanks.find(rest.back()) != std::string_view::npos)
    rest.remove_suffix(1);
  return rest;
}

Request Request::parse(std::string_view line) {
  Request request;
  std::vector<std::string> words = splitWords(line);
  // A blank line leaves name empty, and dispatch answers that with "empty command".
  if (words.empty()) return request;
  request.name = words.front();
  request.args.assign(words.begin() + 1, words.end());
  request.text = std::string(textAfterWords(line, 1));
  return request;
}

std::string encode(const Reply& reply) {
  std::string wire;
  for (const std::string& line : reply.lines) appendDataLines(wire, line);
  if (reply.ok()) {
    wire += kOk;
  } else {
    wire += kErrorPrefix;
    wire += oneLine(reply.error);
  }
  wire += '\n';
  return wire;
}

// Returns true once the reply is complete. Data lines before the terminator accumulate in reply_.
bool ReplyDecoder::feed(std::string_view line) {
  if (line.starts_with(kDataPrefix)) {
    reply_.lines.emplace_back(line.substr(kDataPrefix.size()));
    return false;
  }
  if (line == kOk) return true;
  if (line.starts_with(kErrorPrefix)) {
    reply_.error = std::string(line.substr(kErrorPrefix.size()));
    // A bare "error " still leaves the reply with a non-empty message.
    if (reply_.error.empty()) reply_.error = "unspecified error";
    return true;
  }
  // Anything else means the two sides disagree about the protocol.
  reply_.error = "unexpected reply line: " + std::string(line);
  return true;
}

// Makes one read per call. It returns Open after data arrives or when a non-blocking read would
// block, and Closed on end of file or any other error.
LineReader::Status LineReader::readAvailable() {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      return Status::Open;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Status::Open;
    return Status::Closed;
  }
}

// Returns one line per call, dropping a trailing '\r' so CRLF input works. A partial line stays
// buffered until its '\n' arrives.
std::optional<std::string> LineReader::nextLine() {
  std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send() on a socket so that a vanished peer is an error, not SIGPIPE.
    ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Descriptors that are not sockets, such as pipes, fall back to write.
    if (n < 0 && errno == ENOTSOCK) n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure, which keeps the loop from spinning without progress.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace sim::protocol
