// The main run loop: one-shot timers, file-descriptor sources and the clock.
//
//   auto& loop = ns::RunLoop::main();
//   loop.useVirtualClock();                        // tests: time moves only by advance()
//   loop.schedule(0.42, [] { showPrompt(); });     // performSelector:afterDelay:
//   loop.advance(0.5);                             // runs the prompt, in deadline order
//
// Timers with equal deadlines run first in, first out. Real time is the default
// (interactive simulator); tests and scenario runs use the virtual clock. All
// of it belongs to the main thread: nothing here is safe to call from another.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace ns {

class RunLoop {
 public:
  using TimerId = std::uint64_t;

  static RunLoop& main();

  // Seconds on this loop's clock (virtual or monotonic real time).
  double now() const;
  // Switch before scheduling: pending deadlines are not converted.
  void useVirtualClock(double start = 0);
  bool usesVirtualClock() const;

  // One-shot timer `delay` seconds from now (negative counts as 0).
  TimerId schedule(double delay, std::function<void()> fn);
  void cancel(TimerId id);
  // Deadline of the earliest pending timer, if any.
  std::optional<double> nextDeadline() const;

  // Calls `onReadable` on the loop whenever `fd` has data (or hangs up: the
  // handler then reads the end and removes its source). One handler per fd.
  void addSource(int fd, std::function<void()> onReadable);
  void removeSource(int fd);

  // Runs every timer that is due and every source that is readable, without
  // blocking. Returns whether anything ran. Timers scheduled while it runs wait
  // for the next call, even with no delay, so one call always ends.
  bool runPending();
  // Virtual clock: moves time forward by `seconds`, running timers as their
  // deadlines pass (the clock stands at each deadline while its timer runs),
  // including timers they schedule inside the window. Sources are left to
  // runPending().
  void advance(double seconds);
  // Blocks for at most `timeout` seconds of real time (or until a timer is due),
  // then runs what is pending. Returns whether anything ran.
  bool runOnce(double timeout);
  // Runs until stop() is called.
  void run();
  void stop();

 private:
  RunLoop();
  struct State;
  State* state_;
};

}  // namespace ns
