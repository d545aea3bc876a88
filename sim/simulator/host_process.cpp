/*
 * Starts a host program as a forked child and talks to it over a Unix socket pair. The child's end
 * sits at descriptor 3, and the simulator keeps the other end to write command lines and read
 * replies. The constructor pings the child and stops it when no good reply comes. request, stop
 * and kill all lead to reap, which records the child's wait status once and marks it ended. After
 * that, request returns nullopt, and kill has closed the descriptor.
 */
#include "sim/simulator/host_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sim/protocol/control_protocol.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/interruptible.h"

namespace sim {
namespace {

// The descriptor number the host finds its control channel under.
constexpr int kControlFd = 3;
constexpr double kStartTimeout = 10;
constexpr double kQuitTimeout = 3;

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void becomeHost(int controlFd, pid_t parent, std::vector<char*>& argv) {
  // Its own process group: Ctrl-C at the terminal reaches only the simulator,
  // which then shuts its processes down in order.
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(126);  // the simulator died before prctl
  // The pair is made with SOCK_CLOEXEC, so an end already at descriptor 3 needs that flag cleared
  // by hand; otherwise dup2 makes a copy at 3 without the flag.
  if (controlFd == kControlFd) {
    ::fcntl(controlFd, F_SETFD, 0);
  } else if (::dup2(controlFd, kControlFd) < 0) {
    ::_exit(126);
  }
  ::signal(SIGPIPE, SIG_DFL);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

HostProcess::HostProcess(const LaunchSpec& launch) : bundleId_(launch.bundleId) {
  std::vector<std::string> args = {launch.program.string(),
                                   "--root",
                                   launch.root.string(),
                                   "--bundle-id",
                                   bundleId_,
                                   "--home",
                                   launch.home,
                                   "--control",
                                   std::to_string(kControlFd)};
  if (launch.clockStart) {
    args.push_back("--virtual-clock");
    args.push_back(protocol::formatTime(*launch.clockStart));
  }
  if (launch.echoLog) args.push_back("--echo-log");
  // The pointers refer into the strings of `args`, so `args` must stay unchanged until exec; execv
  // needs the trailing null.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw SimError(std::string("cannot make a control channel: ") + std::strerror(errno));
  const pid_t parent = ::getpid();
  pid_ = ::fork();
  if (pid_ < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw SimError(std::string("cannot start a process: ") + std::strerror(errno));
  }
  // becomeHost never returns in the child. The parent closes the child's end so that the channel
  // reads as closed once the child exits.
  if (pid_ == 0) becomeHost(ends[1], parent, argv);
  ::close(ends[1]);
  fd_ = ends[0];
  reader_ = protocol::LineReader(fd_);

  auto reply = request("ping", kStartTimeout);
  if (!reply || !reply->ok()) {
    // A reply with an error gives its text; no reply means the child ended, and its wait status
    // tells why.
    std::string why = reply ? reply->error : status();
    stop();
    throw SimError("process " + bundleId_ + " did not start (" + why + ")");
  }
}

HostProcess::~HostProcess() { stop(); }

bool HostProcess::running() {
  reap(false);
  return !ended_;
}

std::string HostProcess::status() const {
  if (!ended_) return "running";
  if (WIFSIGNALED(waitStatus_)) return "killed by signal " + std::to_string(WTERMSIG(waitStatus_));
  return "exited with status " + std::to_string(WEXITSTATUS(waitStatus_));
}

std::optional<protocol::Reply> HostProcess::request(const std::string& line,
                                                    double timeoutSeconds) {
  // A failed write means the peer is gone, so reap waits for the child before returning nothing.
  if (ended_ || fd_ < 0) return std::nullopt;
  if (!protocol::writeAll(fd_, line + "\n")) {
    reap(true);
    return std::nullopt;
  }
  protocol::ReplyDecoder decoder;
  for (;;) {
    // Lines buffered by an earlier read are fed first; the decoder may need several lines before a
    // reply is complete.
    while (auto received = reader_.nextLine()) {
      if (decoder.feed(*received)) return decoder.reply();
    }
    if (!waitReadable(fd_, timeoutSeconds)) {
      kill();
      throw SimError("process " + bundleId_ + " did not answer '" + line + "' within " +
                     protocol::formatTime(timeoutSeconds) + " s; it was killed");
    }
    if (reader_.readAvailable() == protocol::LineReader::Status::Closed) {
      reap(true);  // the channel closes when the process ends
      return std::nullopt;
    }
  }
}

void HostProcess::stop() {
  if (!ended_ && fd_ >= 0 && protocol::writeAll(fd_, "quit\n")) {
    // It answers, then exits; the channel closes with it. Signals are not
    // checked here: stopping is what a signal asks for.
    for (;;) {
      pollfd entry{fd_, POLLIN, 0};
      int ready = ::poll(&entry, 1, static_cast<int>(kQuitTimeout * 1000));
      // EINTR restarts a full kQuitTimeout wait; a timeout or another poll error leaves the loop,
      // and kill follows.
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      if (reader_.readAvailable() == protocol::LineReader::Status::Closed) {
        reap(true);
        break;
      }
      // Reply lines are thrown away; only the close of the channel matters here.
      while (reader_.nextLine()) {
      }
    }
  }
  kill();
}

void HostProcess::kill() {
  if (!ended_) {
    ::kill(pid_, SIGKILL);
    reap(true);
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void HostProcess::reap(bool block) {
  if (ended_ || pid_ <= 0) return;
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  // With ECHILD the child counts as ended with status 0, which status() then reports as "exited
  // with status 0".
  if (done == pid_ || (done < 0 && errno == ECHILD)) {
    ended_ = true;
    waitStatus_ = status;
  }
}

}  // namespace sim
