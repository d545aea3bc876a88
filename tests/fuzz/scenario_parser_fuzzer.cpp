// The scenario file's line and word parsing on any text, as the scenario
// runner does it before it looks a command up: lines, words, the text after
// each argument, seconds, requests to a host, and the JSON a settings line
// carries. Errors are exceptions of the simulator's own kinds, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/protocol/control_protocol.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/settings_inspector/json.h"

namespace {

void parseLine(const std::string& raw) {
  namespace protocol = sim::protocol;
  protocol::Request::parse(raw);
  const std::string text(protocol::textAfterWords(raw, 0));
  if (text.empty() || text.front() == '#') return;
  const sim::CommandLine line{text, protocol::splitWords(text)};
  FUZZ_CHECK(!line.words.empty());
  // Commands read the text after their first few arguments, and take the
  // seconds of one; a line of ten thousand words is read once, not per word.
  for (std::size_t i = 0; i < std::min<std::size_t>(line.argCount(), 3); ++i) {
    line.textAfterArgs(i);
    try {
      sim::secondsArg(line, i);
    } catch (const sim::UsageError&) {
      // not a number of seconds: a usage error for the command
    }
  }
  // "settings KEY JSON"
  const ns::Result value = tools::parseJson(line.textAfterArgs(1));
  if (value.ok()) FUZZ_CHECK(tools::parseJson(tools::toJson(value.value)).ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    parseLine(std::string(input.substr(start, end - start)));
    start = end + 1;
  }
  return 0;
}
