// The line protocol between the simulator and its host processes.
//
// A request is one line: a command name and its words ("advance-to 1.5").
// A reply is any number of data lines, each sent as "| text", closed by one
// terminator line: "ok", or "error " followed by what went wrong.
//
//   sim::protocol::Reply reply{{"pong"}};
//   std::string wire = sim::protocol::encode(reply);    // "| pong\nok\n"
//   sim::protocol::ReplyDecoder decoder;
//   for (line : lines of wire) if (decoder.feed(line)) break;
//   decoder.reply().lines;                              // {"pong"}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::protocol {

// A time in seconds as the protocol carries it: enough digits that the other
// side reads back the very same double.
std::string formatTime(double seconds);

// Bytes in a reply line, as lower-case hexadecimal, and back (none for text
// that is not such hexadecimal).
std::string toHex(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text);

// Splits at runs of blanks (spaces and tabs).
std::vector<std::string> splitWords(std::string_view line);
// The text after the first `count` words, without its leading blanks.
std::string_view textAfterWords(std::string_view line, std::size_t count);

struct Request {
  std::string name;
  std::vector<std::string> args;
  std::string text;  // everything after the name, for commands that take free text
  static Request parse(std::string_view line);
};

struct Reply {
  std::vector<std::string> lines;
  std::string error;  // empty on success

  Reply() = default;
  Reply(std::vector<std::string> replyLines) : lines(std::move(replyLines)) {}
  bool ok() const { return error.empty(); }
  static Reply failure(std::string message) {
    Reply reply;
    reply.error = std::move(message);
    return reply;
  }
};

std::string encode(const Reply& reply);

// Rebuilds a reply from the lines that arrive, one at a time.
class ReplyDecoder {
 public:
  // Returns true once the terminator has arrived.
  bool feed(std::string_view line);
  const Reply& reply() const { return reply_; }

 private:
  Reply reply_;
};

// Reads lines from a descriptor without blocking beyond what poll allowed.
class LineReader {
 public:
  enum class Status { Open, Closed };
  explicit LineReader(int fd) : fd_(fd) {}
  // Reads what is available now; Closed on end of file or a read error.
  Status readAvailable();
  std::optional<std::string> nextLine();

 private:
  int fd_;
  std::string buffer_;
};

// Writes everything, retrying after interruptions. False when the peer is gone.
bool writeAll(int fd, std::string_view bytes);

}  // namespace sim::protocol
