#include "platform/foundation/run_loop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/foundation/log.h"

namespace ns {

struct RunLoop::State {
  // Timers ordered by (deadline, sequence): equal deadlines keep the order in
  // which they were scheduled.
  struct Key {
    double deadline;
    TimerId sequence;
    auto operator<=>(const Key&) const = default;
  };
  std::map<Key, std::function<void()>> timers;
  std::map<TimerId, Key> keyOfTimer;  // for cancel()
  TimerId nextSequence = 1;

  struct Source {
    int fd;
    std::uint64_t generation;  // tells a re-added fd from the one that was removed
    std::function<void()> onReadable;
  };
  std::vector<Source> sources;
  std::uint64_t nextGeneration = 1;

  bool virtualClock = false;
  double virtualNow = 0;
  std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
  bool stopped = false;

  // Removes the earliest timer that is due at `now` and was scheduled before
  // `sequenceLimit`, and hands back its work.
  std::optional<std::pair<Key, std::function<void()>>> takeDue(double now, TimerId sequenceLimit) {
    for (auto it = timers.begin(); it != timers.end() && it->first.deadline <= now; ++it) {
      if (it->first.sequence >= sequenceLimit) continue;
      std::pair<Key, std::function<void()>> due{it->first, std::move(it->second)};
      keyOfTimer.erase(it->first.sequence);
      timers.erase(it);
      return due;
    }
    return std::nullopt;
  }
};

RunLoop::RunLoop() : state_(new State) {}

RunLoop& RunLoop::main() {
  static RunLoop* loop = new RunLoop;  // lives for the whole process
  return *loop;
}

double RunLoop::now() const {
  if (state_->virtualClock) return state_->virtualNow;
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - state_->realStart;
  return elapsed.count();
}

void RunLoop::useVirtualClock(double start) {
  state_->virtualClock = true;
  state_->virtualNow = start;
}

bool RunLoop::usesVirtualClock() const { return state_->virtualClock; }

RunLoop::TimerId RunLoop::schedule(double delay, std::function<void()> fn) {
  TimerId id = state_->nextSequence++;
  State::Key key{now() + std::max(delay, 0.0), id};
  state_->timers.emplace(key, std::move(fn));
  state_->keyOfTimer.emplace(id, key);
  return id;
}

void RunLoop::cancel(TimerId id) {
  auto it = state_->keyOfTimer.find(id);
  if (it == state_->keyOfTimer.end()) return;  // already ran or cancelled
  state_->timers.erase(it->second);
  state_->keyOfTimer.erase(it);
}

std::optional<double> RunLoop::nextDeadline() const {
  if (state_->timers.empty()) return std::nullopt;
  return state_->timers.begin()->first.deadline;
}

void RunLoop::addSource(int fd, std::function<void()> onReadable) {
  removeSource(fd);
  state_->sources.push_back({fd, state_->nextGeneration++, std::move(onReadable)});
}

void RunLoop::removeSource(int fd) {
  std::erase_if(state_->sources, [fd](const State::Source& s) { return s.fd == fd; });
}

namespace {

// Waits up to `timeoutMs` (-1: no limit) for any of `fds` to become readable.
// Returns the poll entries, or an empty list on error.
std::vector<pollfd> pollReadable(const std::vector<int>& fds, int timeoutMs) {
  std::vector<pollfd> entries;
  for (int fd : fds) entries.push_back({fd, POLLIN, 0});
  int ready;
  do {
    ready = ::poll(entries.data(), entries.size(), timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return {};
  return entries;
}

}  // namespace

bool RunLoop::runPending() {
  bool ran = false;

  // Only timers scheduled before this pass began: one that a timer schedules
  // with no delay runs in the next pass, so a pass always ends.
  const TimerId sequenceLimit = state_->nextSequence;
  while (auto due = state_->takeDue(now(), sequenceLimit)) {
    due->second();
    ran = true;
  }

  std::vector<int> fds;
  for (const auto& s : state_->sources) fds.push_back(s.fd);
  if (fds.empty()) return ran;
  std::vector<std::pair<int, std::uint64_t>> readable;
  for (const pollfd& entry : pollReadable(fds, 0)) {
    if (entry.revents & POLLNVAL) {
      log("RunLoop: source " + std::to_string(entry.fd) + " is not an open descriptor; removed");
      removeSource(entry.fd);
    } else if (entry.revents & (POLLIN | POLLHUP | POLLERR)) {
      auto it = std::find_if(state_->sources.begin(), state_->sources.end(),
                             [&](const State::Source& s) { return s.fd == entry.fd; });
      readable.emplace_back(entry.fd, it->generation);
    }
  }
  for (const auto& polled : readable) {
    // A handler may remove or replace sources; call only those still registered as polled.
    const auto generation = polled.second;
    auto it = std::find_if(state_->sources.begin(), state_->sources.end(),
                           [&](const State::Source& s) { return s.generation == generation; });
    if (it == state_->sources.end()) continue;
    std::function<void()> handler = it->onReadable;  // the handler may remove itself
    handler();
    ran = true;
  }
  return ran;
}

void RunLoop::advance(double seconds) {
  if (!state_->virtualClock) {
    log("RunLoop: advance() needs the virtual clock; ignored");
    return;
  }
  const double target = state_->virtualNow + std::max(seconds, 0.0);
  // Timers that running timers schedule inside the window run too, in order.
  while (auto due = state_->takeDue(target, state_->nextSequence)) {
    state_->virtualNow = std::max(state_->virtualNow, due->first.deadline);
    due->second();
  }
  state_->virtualNow = target;
}

bool RunLoop::runOnce(double timeout) {
  double wait = std::max(timeout, 0.0);
  if (auto deadline = nextDeadline()) {
    // A virtual timer never becomes due while we wait: only one already due shortens it.
    double untilDue = *deadline - now();
    if (state_->virtualClock)
      wait = untilDue <= 0 ? 0 : wait;
    else
      wait = std::clamp(untilDue, 0.0, wait);
  }
  std::vector<int> fds;
  for (const auto& s : state_->sources) fds.push_back(s.fd);
  // Round up so that a timer is due when poll returns, instead of spinning.
  pollReadable(fds, static_cast<int>(std::ceil(std::min(wait, 86400.0) * 1000)));
  return runPending();
}

void RunLoop::run() {
  state_->stopped = false;
  while (!state_->stopped) runOnce(3600);
}

void RunLoop::stop() { state_->stopped = true; }

}  // namespace ns
