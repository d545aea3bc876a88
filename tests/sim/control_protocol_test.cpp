/*
 * Checks the simulator's control protocol. Replies are encoded and fed back line by line into a
 * ReplyDecoder, command lines are split into words and requests, and bytes are turned into
 * hexadecimal and back. decode stops at the first line the decoder reports as ending the reply, so
 * each round trip also checks that the terminator is found.
 */
#include "sim/protocol/control_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::protocol::Reply;

// Decodes a wire text line by line, as the simulator receives it.
Reply decode(const std::string& wire, bool& complete) {
  sim::protocol::ReplyDecoder decoder;
  complete = false;
  std::size_t start = 0;
  // feed returns true on the line that ends the reply. The loop stops there, so later lines are
  // never read.
  while (start < wire.size() && !complete) {
    std::size_t end = wire.find('\n', start);
    complete = decoder.feed(std::string_view(wire).substr(start, end - start));
    start = end + 1;
  }
  return decoder.reply();
}

TEST(ControlProtocol, RepliesSurviveTheWire) {
  struct Case {
    Reply sent;
    std::vector<std::string> lines;  // as received
    std::string error;
  };
  // Lines that look like a terminator or an error, or that start with a pipe, come back unchanged.
  // A newline inside an error message becomes a space, so an error always arrives whole.
  const Case cases[] = {
      {Reply(), {}, ""},
      {Reply({"pong"}), {"pong"}, ""},
      // Data that looks like a terminator stays data.
      {Reply({"ok", "error nothing", "| pipe", ""}), {"ok", "error nothing", "| pipe", ""}, ""},
      // Text with line breaks arrives as several lines.
      {Reply({"first\nsecond"}), {"first", "second"}, ""},
      {Reply::failure("unknown command 'x'"), {}, "unknown command 'x'"},
      {Reply::failure("two\nlines"), {}, "two lines"},
  };
  for (const Case& c : cases) {
    bool complete;
    Reply received = decode(sim::protocol::encode(c.sent), complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(received.lines, c.lines);
    EXPECT_EQ(received.error, c.error);
  }
}

TEST(ControlProtocol, AnUnexpectedLineIsAnError) {
  bool complete;
  Reply received = decode("| fine\nsomething else\n", complete);
  EXPECT_TRUE(complete);
  // A line the decoder does not expect ends the reply as a failure.
  EXPECT_FALSE(received.ok());
}

TEST(ControlProtocol, WordsAndTheTextAfterThem) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
    std::size_t skip;
    std::string after;
  };
  // textAfterWords skips the given number of words and returns the rest. It keeps inner spacing
  // and drops trailing whitespace. Skipping 2 words of the long line gives "two  spaces kept".
  // Skipping more words than the line has gives an empty string.
  const Case cases[] = {
      {"", {}, 0, ""},
      {"  \t ", {}, 1, ""},
      {"ping", {"ping"}, 1, ""},
      {"  expect-log  com.x   two  spaces kept \t",
       {"expect-log", "com.x", "two", "spaces", "kept"},
       2,
       "two  spaces kept"},
      {"echo a", {"echo", "a"}, 5, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sim::protocol::splitWords(c.line), c.words) << c.line;
    EXPECT_EQ(sim::protocol::textAfterWords(c.line, c.skip), c.after) << c.line;
  }
  // The name is the first word, args are the remaining words, and text is the rest of the line
  // with its spacing kept.
  sim::protocol::Request request = sim::protocol::Request::parse("after 0.5 prompt  shown");
  EXPECT_EQ(request.name, "after");
  EXPECT_EQ(request.args, (std::vector<std::string>{"0.5", "prompt", "shown"}));
  EXPECT_EQ(request.text, "0.5 prompt  shown");
}

TEST(ControlProtocol, BytesAsHexadecimal) {
  const std::vector<std::uint8_t> bytes{0x00, 0x89, 0xab, 0xff};
  EXPECT_EQ(sim::protocol::toHex(bytes), "0089abff");
  EXPECT_EQ(sim::protocol::fromHex("0089abff"), bytes);
  // Empty text is a valid, empty byte list and not a failure.
  EXPECT_EQ(sim::protocol::fromHex(""), std::vector<std::uint8_t>{});
  // Odd length, a non-hex digit, uppercase digits, a leading space and a 0x prefix are each
  // refused.
  for (const char* bad : {"0", "0g", "AB", " 00", "0x"})
    EXPECT_FALSE(sim::protocol::fromHex(bad)) << bad;
}

}  // namespace
