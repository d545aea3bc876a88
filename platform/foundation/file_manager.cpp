/*
 * Maps device paths onto one host folder set by setDeviceRoot and performs file operations there.
 * Each operation that touches a device file resolves its path through hostPathText (hostPath wraps
 * it) and fails when that gives nothing, so ".." never leads out of the root. Reads go through
 * readToEnd with a byte cap. Writes go through a hidden temporary beside the target that is
 * flushed and renamed over it; removeStaleTemporaries finds those temporaries by the same prefix
 * and suffix. The root is process-wide state that every resolution reads, so it must be set before
 * any device path resolves.
 */
#include "platform/foundation/file_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace ns::fs {
namespace stdfs = std::filesystem;

namespace {

// Never destroyed, so code that runs during static destruction still finds the root.
stdfs::path& root() {
  static stdfs::path* r = new stdfs::path;  // lives for the whole process
  return *r;
}

// Writes all of `bytes`, retrying short writes.
bool writeAll(int fd, const Data& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure like an error does, so the loop cannot spin on a
    // descriptor that accepts nothing.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads to the end of `fd`, expecting `size` bytes; nullopt past `maxBytes`.
std::optional<Data> readToEnd(int fd, std::size_t size, std::size_t maxBytes) {
  Data bytes(size + 1);  // one byte more shows the end, or that the file grew
  std::size_t done = 0;
  for (;;) {
    // A full buffer grows by the larger of its size and 4096 bytes. For example, a 10-byte file
    // that grew fills all 11 bytes, and the buffer becomes 4107.
    if (done == bytes.size()) bytes.resize(done + std::max<std::size_t>(done, 4096));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    // The cap is checked after every read, so a file that keeps growing stops at the first read
    // past maxBytes instead of at its end.
    if (done > maxBytes) return std::nullopt;
  }
  bytes.resize(done);
  return bytes;
}

// Makes `folder` and its missing parents with exactly `mode`.
bool makeFolders(const stdfs::path& folder, unsigned mode) {
  std::error_code ec;
  if (stdfs::is_directory(folder, ec)) return true;
  // Recursion ends at the file system root, whose parent_path is itself; reaching it without
  // finding a folder fails.
  if (folder == folder.parent_path() || !makeFolders(folder.parent_path(), mode)) return false;
  // mkdir's mode is reduced by the umask, so chmod sets it exactly afterwards.
  if (::mkdir(folder.c_str(), mode & 07777) == 0) return ::chmod(folder.c_str(), mode & 07777) == 0;
  // Another process may make the folder between the check and mkdir; EEXIST then succeeds only if
  // a folder is there.
  return errno == EEXIST && stdfs::is_directory(folder, ec);
}

// The name writeAtomically gives its temporary: ".<name>.XXXXXX".
std::string temporaryPrefix(const stdfs::path& target) {
  // For "/a/x.plist" this gives ".x.plist.", which mkstemp completes with six random characters.
  return "." + target.filename().string() + ".";
}
// mkstemp needs the template to end in exactly these six characters, and removeStaleTemporaries
// matches names by that length.
constexpr char kTemporarySuffix[] = "XXXXXX";

// Makes a rename in `folder` survive a crash.
void syncFolder(const stdfs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so a folder that cannot be opened is skipped and the write
  // still succeeds.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void setDeviceRoot(const stdfs::path& hostFolder) {
  std::error_code ec;
  stdfs::path absolute = stdfs::absolute(hostFolder, ec);
  // When absolute fails, the root becomes empty, and then no device path resolves.
  stdfs::path normal = ec ? stdfs::path() : absolute.lexically_normal();
  // "/tmp/device/" and "/tmp/device" name the same root.
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  root() = normal;
}

const stdfs::path& deviceRoot() { return root(); }

std::optional<std::string> hostPathText(std::string_view devicePath) {
  if (root().empty() || devicePath.empty() || devicePath.front() != '/') return std::nullopt;
  // A NUL would cut the path short at the system call, so such a path is refused.
  if (devicePath.find('\0') != std::string_view::npos) return std::nullopt;

  // Lexical normalisation that refuses to climb above "/" (which stands for the root).
  std::string host;
  host.reserve(root().native().size() + devicePath.size());
  host = root().native();
  if (host.back() == '/') host.pop_back();  // the root is "/" itself
  // Device components are appended after rootLength, and ".." may trim back only to it. With root
  // "/tmp/d", "/a/../b" gives "/tmp/d/a", then "/tmp/d", then "/tmp/d/b", while "/.." fails at
  // once.
  const std::size_t rootLength = host.size();
  std::size_t start = 0;
  // The condition is <= so the last component, after the final slash, is also handled; a trailing
  // slash yields an empty part that is skipped.
  while (start <= devicePath.size()) {
    std::size_t end = devicePath.find('/', start);
    if (end == std::string_view::npos) end = devicePath.size();
    std::string_view part = devicePath.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (host.size() == rootLength) return std::nullopt;
      // Here host is longer than the root, so rfind finds the slash this component added.
      host.resize(host.rfind('/'));
      continue;
    }
    host += '/';
    host += part;
  }
  // host is empty only for root "/" with a path naming it, such as "/" or "/a/..", and then "/" is
  // returned.
  if (host.empty()) return root().native();
  return host;
}

std::optional<stdfs::path> hostPath(std::string_view devicePath) {
  std::optional<std::string> host = hostPathText(devicePath);
  if (!host) return std::nullopt;
  return stdfs::path(std::move(*host));
}

std::string join(std::string_view base, std::string_view component) {
  while (base.size() > 1 && base.back() == '/') base.remove_suffix(1);
  // Leading slashes of the component are dropped only after a non-empty base. So join("", "/x")
  // stays "/x" and join("/", "/x") gives "/x", while the lone "/" of a base is kept.
  if (!base.empty()) {
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
  }
  if (component.empty()) return std::string(base);
  if (base.empty()) return std::string(component);
  std::string joined(base);
  if (joined.back() != '/') joined += '/';
  joined += component;
  return joined;
}

bool fileExists(std::string_view devicePath) {
  const std::optional<std::string> host = hostPathText(devicePath);
  struct stat info {};
  // stat follows symbolic links, so a link whose target is missing counts as missing.
  return host && ::stat(host->c_str(), &info) == 0;
}

bool createDirectories(std::string_view devicePath, unsigned mode) {
  auto host = hostPath(devicePath);
  return host && makeFolders(*host, mode);
}

bool createEmptyFile(std::string_view devicePath, unsigned mode) {
  auto host = hostPath(devicePath);
  if (!host) return false;
  // O_TRUNC empties an existing file, and the mode argument applies only to a new one.
  int fd = ::open(host->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode & 07777);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode & 07777) == 0;  // exact mode, whatever the umask
  return ::close(fd) == 0 && ok;
}

bool removeItem(std::string_view devicePath) {
  auto host = hostPath(devicePath);
  // Never the whole device.
  if (!host || *host == root()) return false;
  std::error_code ec;
  // remove_all reports no error for a path that is not there, which makes missing a success.
  stdfs::remove_all(*host, ec);
  return !ec;
}

std::optional<Data> readFile(std::string_view devicePath, std::size_t maxBytes) {
  auto host = hostPath(devicePath);
  if (!host) return std::nullopt;
  return readHostFile(*host, maxBytes);
}

std::optional<Data> readHostFile(const stdfs::path& host, std::size_t maxBytes) {
  // Non-blocking, so that opening a pipe does not wait for a writer.
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<Data> bytes;
  // fstat checks the file that was actually opened, and the size test rejects a large file before
  // its buffer is allocated.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) <= maxBytes) {
    bytes = readToEnd(fd, static_cast<std::size_t>(info.st_size), maxBytes);
  }
  ::close(fd);
  return bytes;
}

bool writeAtomically(std::string_view devicePath, const Data& bytes, unsigned mode) {
  auto host = hostPath(devicePath);
  if (!host || *host == root()) return false;
  const stdfs::path folder = host->parent_path();
  // mode | ((mode & 0444) >> 2) adds search permission where read is set: 0644 gives 0755 and 0600
  // gives 0700. Its result is ignored, since mkstemp fails next if the folder is missing.
  makeFolders(folder, mode | ((mode & 0444) >> 2));

  // A unique hidden name beside the target, so the rename stays in one file system.
  std::string temporary = (folder / (temporaryPrefix(*host) + kTemporarySuffix)).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  // Each step runs only if the previous one succeeded; fsync before the rename means the new name
  // never points at data still unwritten.
  bool ok = writeAll(fd, bytes) && ::fchmod(fd, mode & 07777) == 0 && ::fsync(fd) == 0;
  // close runs even after a failure, and a failing close fails the write.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), host->c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

void removeStaleTemporaries(std::string_view devicePath) {
  auto host = hostPath(devicePath);
  if (!host) return;
  const std::string prefix = temporaryPrefix(*host);
  // Only names of exactly this length match: ".x.plist.ab12cd" is removed, but ".x.plist.old" and
  // ".x.plist.backup1" are not.
  const std::size_t length = prefix.size() + std::strlen(kTemporarySuffix);
  std::error_code ec;
  for (const stdfs::directory_entry& entry : stdfs::directory_iterator(host->parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == length && name.starts_with(prefix)) stdfs::remove(entry.path(), ec);
  }
}

}  // namespace ns::fs
