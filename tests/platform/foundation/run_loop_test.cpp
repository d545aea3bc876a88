#include "platform/foundation/run_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class RunLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { loop.useVirtualClock(100); }

  // Schedules a timer that records `label` and the time it ran at.
  void record(double delay, std::string label) {
    loop.schedule(delay,
                  [this, label] { ran.push_back(label + "@" + std::to_string(loop.now())); });
  }

  ns::RunLoop& loop = ns::RunLoop::main();
  std::vector<std::string> ran;
};

TEST_F(RunLoopTest, TimersRunByDeadlineAndEqualDeadlinesFirstInFirstOut) {
  record(0.5, "c");
  record(0.1, "a");
  record(0.5, "d");
  record(-3, "now");  // a negative delay counts as none
  record(0.1, "b");
  record(2.0, "later");
  EXPECT_EQ(loop.nextDeadline(), 100.0);

  loop.advance(1.0);

  EXPECT_THAT(ran, ElementsAre("now@100.000000", "a@100.100000", "b@100.100000", "c@100.500000",
                               "d@100.500000"));
  EXPECT_EQ(loop.now(), 101.0);
  EXPECT_EQ(loop.nextDeadline(), 102.0);
}

TEST_F(RunLoopTest, TimersScheduledWhileAdvancingRunWhenTheyFallInsideTheWindow) {
  loop.schedule(0.2, [this] {
    ran.push_back("outer");
    record(0.3, "inside");   // due at 100.5: within this advance
    record(0, "at-once");    // due at 100.2, after the outer timer
    record(0.9, "outside");  // due at 101.1: after the window
  });
  record(0.4, "sibling");

  loop.advance(1.0);
  EXPECT_THAT(
      ran, ElementsAre("outer", "at-once@100.200000", "sibling@100.400000", "inside@100.500000"));

  loop.advance(0.5);
  EXPECT_EQ(ran.back(), "outside@101.100000");
  EXPECT_FALSE(loop.nextDeadline());
}

TEST_F(RunLoopTest, CancelledTimersNeverRun) {
  auto first = loop.schedule(0.1, [this] { ran.push_back("first"); });
  loop.schedule(0.2, [&] {
    ran.push_back("second");
    loop.cancel(first);  // already ran: nothing happens
  });
  auto third = loop.schedule(0.3, [this] { ran.push_back("third"); });
  loop.schedule(0.25, [&] { loop.cancel(third); });  // cancelled by an earlier timer

  loop.advance(1);
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  loop.cancel(12345);  // unknown ids are ignored
}

TEST_F(RunLoopTest, RunPendingRunsDueTimersAndDefersTimersTheyScheduleWithoutDelay) {
  EXPECT_FALSE(loop.runPending());

  loop.schedule(0, [&] {
    ran.push_back("due");
    loop.schedule(0, [this] { ran.push_back("next pass"); });
  });
  record(5, "not due");

  EXPECT_TRUE(loop.runPending());
  EXPECT_THAT(ran, ElementsAre("due"));
  EXPECT_TRUE(loop.runPending());
  EXPECT_THAT(ran, ElementsAre("due", "next pass"));
  EXPECT_FALSE(loop.runPending());
  EXPECT_EQ(loop.now(), 100.0);  // runPending never moves the virtual clock
}

TEST(RunLoopSources, ReadableDescriptorsCallTheirHandlerUntilRemoved) {
  ns::RunLoop& loop = ns::RunLoop::main();
  loop.useVirtualClock();
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::string received;
  loop.addSource(fds[0], [&] {
    char buffer[16];
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    received.append(buffer, n > 0 ? n : 0);
  });

  EXPECT_FALSE(loop.runPending());  // nothing written yet
  ASSERT_EQ(::write(fds[1], "ping", 4), 4);
  EXPECT_TRUE(loop.runPending());
  EXPECT_EQ(received, "ping");

  // runOnce wakes up for the data; the real wait is bounded by its timeout.
  ASSERT_EQ(::write(fds[1], "!", 1), 1);
  EXPECT_TRUE(loop.runOnce(5));
  EXPECT_EQ(received, "ping!");

  loop.removeSource(fds[0]);
  ASSERT_EQ(::write(fds[1], "?", 1), 1);
  EXPECT_FALSE(loop.runPending());
  EXPECT_EQ(received, "ping!");
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(RunLoopSources, RunStopsWhenAHandlerSaysSo) {
  ns::RunLoop& loop = ns::RunLoop::main();
  loop.useVirtualClock();
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  int calls = 0;
  loop.addSource(fds[0], [&] {
    char c;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ++calls;
    loop.stop();
  });
  loop.schedule(0, [&] { ASSERT_EQ(::write(fds[1], "x", 1), 1); });

  loop.run();  // the due timer writes, the source reads and stops the loop
  EXPECT_EQ(calls, 1);
  loop.removeSource(fds[0]);
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(RunLoopRealClock, TimeMovesOnItsOwnAndDueTimersRunOnce) {
  ns::RunLoop& loop = ns::RunLoop::main();
  ASSERT_FALSE(loop.usesVirtualClock());
  double start = loop.now();
  bool ran = false;
  loop.schedule(0, [&] { ran = true; });
  // Blocks no longer than until the timer is due, which it already is.
  EXPECT_TRUE(loop.runOnce(30));
  EXPECT_TRUE(ran);
  EXPECT_GE(loop.now(), start);
  EXPECT_FALSE(loop.nextDeadline());
}

}  // namespace
