/*
 * Tests ns::darwin notifications within this process and across OS processes that share a
 * temporary device root. Observers register a callback per name and are called later from the main
 * run loop, never inside post. Each process with observers appears as a ".peer" entry under the
 * device's /var/run/notifyd. Peer spawns the darwin_peer program with pipes on its standard input
 * and output, so a test can wait for its "ready", make it post, read what it received, and kill
 * and reap it at the end.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"

// POSIX headers leave environ undeclared; it is passed to posix_spawn so the peer inherits this
// process's environment.
extern char** environ;

namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// How long a test waits for another process before it fails.
constexpr std::chrono::seconds kPatience{5};

// Shared by every test in the process and filled by recordName; entries from earlier tests stay
// unless a test clears them.
std::vector<std::string> received;

void recordName(void*, const std::string& name) { received.push_back(name); }

// The helper program as a second OS process on the same device, talking over pipes.
class Peer {
 public:
  Peer(const stdfs::path& root, const std::vector<std::string>& observed) {
    // Close-on-exec keeps all four pipe ends out of the child. The dup2 actions give the child its
    // own standard input and output copies, which do not carry that flag.
    int toPeer[2], fromPeer[2];
    EXPECT_EQ(::pipe2(toPeer, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(fromPeer, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], STDOUT_FILENO);
    // data() of a non-const std::string gives the char* that argv needs, so args must outlive the
    // spawn call.
    std::vector<std::string> args{VGP_DARWIN_PEER, root.string()};
    args.insert(args.end(), observed.begin(), observed.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, VGP_DARWIN_PEER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toPeer[0]);
    ::close(fromPeer[1]);
    // With the child's ends closed just above, read on output_ sees end of file once the peer
    // exits.
    input_ = toPeer[1];
    output_ = fromPeer[0];
  }
  ~Peer() {
    // Killing first reaps the child before its pipes are closed.
    kill();
    ::close(input_);
    ::close(output_);
  }

  void send(const std::string& line) {
    std::string text = line + "\n";
    // The whole line must go out in one write; the ASSERT ends only this call on failure.
    ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The next line the peer prints, waiting at most kPatience.
  std::optional<std::string> readLine() {
    // The deadline is fixed once, so all the polls and reads within one call share kPatience.
    const auto giveUpAt = Clock::now() + kPatience;
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - Clock::now());
      pollfd wait{output_, POLLIN, 0};
      // poll returns 0 on timeout and a negative value on error; both give nullopt, as does end of
      // file from read.
      if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0)
        return std::nullopt;
      char chunk[256];
      ssize_t n = ::read(output_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Reads lines until `expected` (true) or until the peer has nothing more to say.
  bool waitForLine(const std::string& expected) {
    // Lines other than expected are discarded.
    while (auto line = readLine())
      if (*line == expected) return true;
    return false;
  }

  void kill() {
    // A pid_ of 0 means the child was already reaped, which makes a second kill and the
    // destructor's call no-ops.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
};

class DarwinNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, giving each test its own device root.
    std::string folder = (stdfs::temp_directory_path() / "vgp-darwin-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    root = folder;
    ns::fs::setDeviceRoot(root);
    loop.useVirtualClock();
  }
  void TearDown() override { stdfs::remove_all(root); }

  // Runs the loop until `name` has been received, blocking at most kPatience in all.
  bool receiveWithin(const std::string& name) {
    const auto giveUpAt = Clock::now() + kPatience;
    // received is checked before each run, so a name already there returns true without running
    // the loop.
    while (std::find(received.begin(), received.end(), name) == received.end()) {
      std::chrono::duration<double> left = giveUpAt - Clock::now();
      if (left.count() <= 0) return false;
      // runOnce gets the seconds left as a double.
      loop.runOnce(left.count());
    }
    return true;
  }

  // Processes listed as observers of this device.
  std::size_t listedProcesses() const {
    std::size_t count = 0;
    // hostPath maps the device path into the temporary root, and each .peer entry adds 1 through
    // the bool-to-size conversion.
    for (const auto& entry : stdfs::directory_iterator(*ns::fs::hostPath("/var/run/notifyd")))
      count += entry.path().extension() == ".peer";
    return count;
  }

  ns::RunLoop& loop = ns::RunLoop::main();
  stdfs::path root;
};

TEST_F(DarwinNotifyTest, OwnObserversAreCalledLaterOnTheRunLoop) {
  int observer = 0;
  ns::darwin::addObserver(&observer, &recordName, "vexa.test.reload");
  ns::darwin::addObserver(&observer, &recordName, "vexa.test.reload");  // no second registration
  ns::darwin::addObserver(nullptr, &recordName, "vexa.test.other");
  // Two names and a duplicate registration still list this process only once.
  EXPECT_EQ(listedProcesses(), 1u);

  ns::darwin::post("vexa.test.reload");
  EXPECT_THAT(received, IsEmpty());  // never inside post
  // The call is delivered only once the loop runs its pending work.
  EXPECT_TRUE(loop.runPending());
  EXPECT_THAT(received, UnorderedElementsAre("vexa.test.reload"));

  // Removed before the loop runs: not called.
  received.clear();
  ns::darwin::post("vexa.test.reload");
  ns::darwin::post("vexa.test.other");
  // Removing the observer after posting but before the loop runs drops its queued call, while the
  // call for the nullptr observer still runs.
  ns::darwin::removeEveryObserver(&observer);
  while (loop.runPending()) {
  }
  EXPECT_THAT(received, UnorderedElementsAre("vexa.test.other"));
}

TEST_F(DarwinNotifyTest, ManyPostsBeforeTheLoopRunsAreAllDelivered) {
  // More posts than a socket queues: posting must neither block nor lose a name.
  std::vector<std::string> names;
  // 40 distinct names, each with its own registration.
  for (int i = 0; i < 40; ++i) {
    names.push_back("vexa.test.n" + std::to_string(i));
    ns::darwin::addObserver(nullptr, &recordName, names.back());
  }
  for (const auto& name : names) ns::darwin::post(name);
  while (loop.runPending()) {
  }
  for (const auto& name : names) EXPECT_THAT(received, Contains(name));
}

TEST_F(DarwinNotifyTest, PostsCrossOsProcessesBothWays) {
  ns::darwin::addObserver(nullptr, &recordName, "vexa.test.to.parent");
  Peer peer(root, {"vexa.test.to.peer"});
  // The peer prints "ready" only after registering its observers, so a post sent before this line
  // could be missed.
  ASSERT_EQ(peer.readLine(), "ready");

  ns::darwin::post("vexa.test.to.peer");
  EXPECT_TRUE(peer.waitForLine("received vexa.test.to.peer"));

  peer.send("post vexa.test.to.parent");
  // The peer's post reaches this process only while its run loop runs, which receiveWithin makes
  // happen.
  EXPECT_TRUE(receiveWithin("vexa.test.to.parent"));
  EXPECT_THAT(received, Contains("vexa.test.to.parent"));
  // This process and the peer.
  EXPECT_EQ(listedProcesses(), 2u);
}

TEST_F(DarwinNotifyTest, ADeadPeerDoesNotStopPostsAndIsUnlisted) {
  ns::darwin::addObserver(nullptr, &recordName, "vexa.test.ping");
  Peer dead(root, {"vexa.test.ping"});
  Peer alive(root, {"vexa.test.ping"});
  ASSERT_EQ(dead.readLine(), "ready");
  ASSERT_EQ(alive.readLine(), "ready");
  // SIGKILL gives the peer no chance to remove its entry, so three entries stay listed.
  dead.kill();  // no chance to unlist itself
  ASSERT_EQ(listedProcesses(), 3u);

  ns::darwin::post("vexa.test.ping");
  EXPECT_TRUE(alive.waitForLine("received vexa.test.ping"));
  EXPECT_TRUE(receiveWithin("vexa.test.ping"));
  // After the post the dead peer's entry is gone, leaving this process and the live peer.
  EXPECT_EQ(listedProcesses(), 2u);
}

TEST(DarwinNotifyNoDevice, WithoutADeviceRootNotificationsStayInTheProcess) {
  ns::RunLoop::main().useVirtualClock();
  ns::darwin::addObserver(nullptr, &recordName, "vexa.test.alone");
  ns::darwin::post("vexa.test.alone");
  EXPECT_THAT(received, IsEmpty());
  EXPECT_TRUE(ns::RunLoop::main().runPending());
  EXPECT_THAT(received, Contains("vexa.test.alone"));
}

}  // namespace
