/*
 * Keeps every logged line in a process-wide list, then hands it to the sink set by setLogSink, or
 * to standard error prefixed with the bundle identifier when no sink is set.
 */
#include "platform/foundation/log.h"

#include <cstdio>

#include "platform/foundation/process_info.h"

namespace ns {
namespace {

struct LogState {
  std::function<void(const std::string&)> sink;
  std::vector<std::string> lines;
};

LogState& state() {
  // Allocated once and never deleted, so logging still works while static objects are being
  // destroyed.
  static LogState* s = new LogState;
  return *s;
}

}  // namespace

void log(const std::string& line) {
  LogState& s = state();
  // The line is recorded before it reaches the sink.
  s.lines.push_back(line);
  if (s.sink) {
    s.sink(line);
  } else {
    std::fprintf(stderr, "%s: %s\n", ProcessInfo::mainBundleIdentifier().c_str(), line.c_str());
  }
}

void setLogSink(std::function<void(const std::string&)> sink) { state().sink = std::move(sink); }

const std::vector<std::string>& loggedLines() { return state().lines; }

}  // namespace ns
