// Darwin notifications between OS processes without a daemon.
//
// Every process with at least one observer binds a datagram socket in the
// abstract namespace (no path length limit, gone when the process dies) and
// lists it as an empty file "<pid>-<nonce>.peer" in the device's run folder.
// A post sends the name to every listed socket, the poster's own included;
// the receiver reads its socket as a run-loop source and calls the callbacks
// there. A listing whose socket refuses the connection belongs to a process
// that is gone and is removed.

#include "platform/foundation/notification_center.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/run_loop.h"

namespace ns::darwin {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kRunFolder = "/var/run/notifyd";
constexpr const char* kListingSuffix = ".peer";
constexpr std::size_t kMaxNameLength = 1024;
// How long a post waits for a peer whose queue is full before giving up on it.
constexpr auto kFullPeerPatience = std::chrono::seconds(2);

struct Observation {
  void* observer;
  Callback callback;
  std::string name;
  bool removed = false;  // set when removed while a delivery still holds it
};

struct SocketAddress {
  sockaddr_un addr{};
  socklen_t length = 0;
};

struct Center {
  std::vector<std::shared_ptr<Observation>> observations;

  int socket = -1;        // receiving end, once there is an observer
  pid_t boundPid = 0;     // a forked child binds its own
  stdfs::path boundRoot;  // the device root the socket is listed under
  stdfs::path listing;    // host path of our listing file (empty: not listed)
  SocketAddress ownAddress;
  std::vector<std::string> pending;  // names read off the socket, not yet delivered
};

Center& center() {
  static Center* c = new Center;  // lives for the whole process
  return *c;
}

// The run folder of the current device, with the identity that names its sockets.
struct RunFolder {
  stdfs::path host;
  std::string identity;
};

std::optional<RunFolder> runFolder(bool create) {
  auto host = fs::hostPath(kRunFolder);
  if (!host) return std::nullopt;
  if (create) fs::createDirectories(kRunFolder);
  struct stat st {};
  if (::stat(host->c_str(), &st) != 0) return std::nullopt;
  char identity[64];
  std::snprintf(identity, sizeof identity, "%llx:%llx", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return RunFolder{*host, identity};
}

// Abstract socket address of a listed process: unique per run folder and listing.
SocketAddress addressOf(const RunFolder& folder, const std::string& listingName) {
  SocketAddress a;
  a.addr.sun_family = AF_UNIX;
  std::string name = "vgp-notify:" + folder.identity + ":" + listingName;
  name.resize(std::min(name.size(), sizeof(a.addr.sun_path) - 1));
  std::memcpy(a.addr.sun_path + 1, name.data(), name.size());  // sun_path[0] == 0: abstract
  a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return a;
}

std::string newListingName() {
  std::random_device random;
  char name[64];
  std::snprintf(name, sizeof name, "%d-%08x%08x%s", static_cast<int>(::getpid()), random(),
                random(), kListingSuffix);
  return name;
}

// Reads every datagram waiting on our socket into `pending`. Empty ones only wake us.
void drainSocket() {
  Center& c = center();
  char buffer[kMaxNameLength + 1];
  for (;;) {
    ssize_t n = ::recv(c.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;
    if (n > 0) c.pending.emplace_back(buffer, static_cast<std::size_t>(n));
  }
}

void deliver(const std::string& name) {
  // Callbacks may add or remove observers: walk a snapshot.
  const auto snapshot = center().observations;
  for (const auto& o : snapshot)
    if (!o->removed && o->name == name) o->callback(o->observer, name);
}

void receive() {
  Center& c = center();
  drainSocket();
  // Posts that arrived together are delivered once per name, in arrival order.
  std::vector<std::string> names;
  for (std::string& name : c.pending)
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  c.pending.clear();
  for (const std::string& name : names) deliver(name);
}

void closeSocket() {
  Center& c = center();
  if (c.socket < 0) return;
  RunLoop::main().removeSource(c.socket);
  ::close(c.socket);
  // A forked child must not remove its parent's listing.
  if (c.boundPid == ::getpid() && !c.listing.empty()) ::unlink(c.listing.c_str());
  c.socket = -1;
  c.listing.clear();
}

void unlistAtExit() {
  Center& c = center();
  if (c.boundPid == ::getpid() && !c.listing.empty()) ::unlink(c.listing.c_str());
}

// Binds and lists this process's socket unless that is done for this process and device.
void ensureListening() {
  Center& c = center();
  if (c.socket >= 0 && c.boundPid == ::getpid() && c.boundRoot == fs::deviceRoot()) return;
  closeSocket();

  c.socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (c.socket < 0) {
    log(std::string("Darwin notify: no socket: ") + std::strerror(errno));
    return;
  }
  c.boundPid = ::getpid();
  c.boundRoot = fs::deviceRoot();

  auto folder = runFolder(/*create=*/true);
  std::string listingName = newListingName();
  bool bound = false;
  if (folder) {
    SocketAddress a = addressOf(*folder, listingName);
    bound = ::bind(c.socket, reinterpret_cast<sockaddr*>(&a.addr), a.length) == 0;
  }
  if (!bound) {
    // Without a device we still deliver to ourselves, under a name the kernel picks.
    log("Darwin notify: no run folder under the device root; notifications stay in this process");
    sa_family_t family = AF_UNIX;
    ::bind(c.socket, reinterpret_cast<sockaddr*>(&family), sizeof family);
  }
  c.ownAddress.length = sizeof c.ownAddress.addr;
  ::getsockname(c.socket, reinterpret_cast<sockaddr*>(&c.ownAddress.addr), &c.ownAddress.length);

  // Listed only after binding, so a listed socket that refuses belongs to a dead process.
  if (bound) {
    stdfs::path listing = folder->host / listingName;
    int fd = ::open(listing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      c.listing = listing;
    }
  }
  static bool exitHook = (std::atexit(&unlistAtExit), true);
  (void)exitHook;

  RunLoop::main().addSource(c.socket, &receive);
}

enum class SendResult { Delivered, PeerGone, Failed };

// Sends `payload` to one socket. A full queue is waited for (briefly); while
// waiting we keep reading our own socket, so two processes posting to each
// other cannot block each other.
SendResult sendTo(const SocketAddress& to, std::string_view payload) {
  Center& c = center();
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return SendResult::Failed;
  auto finish = [fd](SendResult r) {
    ::close(fd);
    return r;
  };
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to.addr), to.length) != 0)
    return finish(errno == ECONNREFUSED || errno == ENOENT ? SendResult::PeerGone
                                                           : SendResult::Failed);

  const auto giveUpAt = std::chrono::steady_clock::now() + kFullPeerPatience;
  for (;;) {
    if (::send(fd, payload.data(), payload.size(), MSG_NOSIGNAL) >= 0)
      return finish(SendResult::Delivered);
    if (errno == EINTR) continue;
    if (errno == ECONNREFUSED) return finish(SendResult::PeerGone);
    if (errno != EAGAIN) return finish(SendResult::Failed);

    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        giveUpAt - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      log("Darwin notify: a receiver is not reading its notifications; one was dropped");
      return finish(SendResult::Failed);
    }
    pollfd waits[2] = {{fd, POLLOUT, 0}, {c.socket, POLLIN, 0}};
    ::poll(waits, c.socket >= 0 ? 2 : 1, static_cast<int>(left.count()) + 1);
    if (c.socket >= 0 && (waits[1].revents & POLLIN)) drainSocket();
  }
}

}  // namespace

void addObserver(void* observer, Callback callback, const std::string& name) {
  Center& c = center();
  bool known = std::any_of(c.observations.begin(), c.observations.end(), [&](const auto& o) {
    return o->observer == observer && o->callback == callback && o->name == name;
  });
  if (!known) c.observations.push_back(std::make_shared<Observation>(observer, callback, name));
  ensureListening();
}

void removeObserver(void* observer, const std::string& name) {
  std::erase_if(center().observations, [&](const std::shared_ptr<Observation>& o) {
    if (o->observer != observer || o->name != name) return false;
    o->removed = true;
    return true;
  });
}

void removeEveryObserver(void* observer) {
  std::erase_if(center().observations, [&](const std::shared_ptr<Observation>& o) {
    if (o->observer != observer) return false;
    o->removed = true;
    return true;
  });
}

void post(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) {
    log("Darwin notify: cannot post a name of " + std::to_string(name.size()) + " bytes");
    return;
  }
  Center& c = center();
  if (!c.observations.empty()) ensureListening();
  const bool listening = c.socket >= 0;

  // Ourselves first (also when not listed), then every other listed process.
  if (listening) sendTo(c.ownAddress, name);
  if (auto folder = runFolder(/*create=*/false)) {
    std::error_code ec;
    for (const auto& entry : stdfs::directory_iterator(folder->host, ec)) {
      const std::string listingName = entry.path().filename().string();
      if (!listingName.ends_with(kListingSuffix) || entry.path() == c.listing) continue;
      if (sendTo(addressOf(*folder, listingName), name) == SendResult::PeerGone)
        ::unlink(entry.path().c_str());
    }
  }

  // Names read off our socket while waiting for a full peer are delivered by
  // the run loop; make sure the socket wakes it.
  if (listening && !c.pending.empty()) {
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      ::sendto(fd, "", 0, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&c.ownAddress.addr),
               c.ownAddress.length);
      ::close(fd);
    }
  }
}

}  // namespace ns::darwin
