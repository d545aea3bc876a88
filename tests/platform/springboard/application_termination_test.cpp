/*
 * Ends a running application by its pid through posix::kill, with the process terminator replaced
 * by a recorder. Later kills of stale, unknown, zero or negative pids must fail without ending
 * anything.
 */
#include "platform/springboard/application_termination.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "platform/posix/signals.h"
#include "tests/platform/springboard/springboard_world.h"

namespace {

using namespace sb_test;

class ApplicationTermination : public SpringBoardWorld {
 protected:
  // Each bundle id and pid the terminator is asked to end, in order.
  std::vector<std::pair<std::string, int>> ended;
  void SetUp() override {
    SpringBoardWorld::SetUp();
    sb::setProcessTerminator(
        [this](const std::string& id, int pid) { ended.emplace_back(id, pid); });
  }
};

TEST_F(ApplicationTermination, ASignalEndsOnlyTheRunningApplicationWithThatPid) {
  SBApplication* maps = app("com.apple.Maps");
  objc::send(SBUIController::shared(), sel_activateApplicationAnimated,
             static_cast<objc::id>(maps));
  const int pid = maps->pid;
  ASSERT_GT(pid, 0);

  EXPECT_EQ(posix::kill(pid, SIGKILL), 0);
  // The application's pid drops to 0 and nothing is in front.
  EXPECT_EQ(maps->pid, 0);
  EXPECT_EQ(front(), "");
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"com.apple.Maps", pid}}), ended);

  // The same pid again is stale: no application runs as it any more.
  struct Case {
    int pid;
    int error;
  };
  // A pid no application holds fails with ESRCH; 0 and -1 fail with EPERM.
  for (const Case& c : {Case{pid, ESRCH}, Case{4242, ESRCH}, Case{0, EPERM}, Case{-1, EPERM}}) {
    errno = 0;
    EXPECT_EQ(posix::kill(c.pid, SIGKILL), -1) << c.pid;
    EXPECT_EQ(errno, c.error) << c.pid;
  }
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
