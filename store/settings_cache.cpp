#include "store/settings_cache.h"

#include <string>
#include <vector>

#include "platform/foundation/file_identity.h"
#include "platform/foundation/run_loop.h"

namespace store {
namespace {

struct CachedRead {
  std::string devicePath;
  std::string passphrase;
  ns::fs::FileIdentity identity;
  std::shared_ptr<const SettingsRead> read;
};

std::vector<CachedRead>& cache() {
  static auto* reads = new std::vector<CachedRead>;  // one per settings file: a few
  return *reads;
}

// Freeing a reading nobody has touched for a while costs more than a read's
// decryption: like an autoreleased object, a replaced reading goes when the
// current event is done. One waits at a time; a second replacement before
// then frees the first at once.
void retire(std::shared_ptr<const SettingsRead> stale) {
  struct Retiring {
    std::shared_ptr<const SettingsRead> reading;
    bool releaseScheduled = false;
  };
  static auto* retiring = new Retiring;
  retiring->reading = std::move(stale);
  if (retiring->releaseScheduled) return;
  retiring->releaseScheduled = true;
  ns::RunLoop::main().schedule(0, [] {
    retiring->reading.reset();
    retiring->releaseScheduled = false;
  });
}

}  // namespace

std::shared_ptr<const SettingsRead> readCached(const SettingsFile& file) {
  // The identity is taken before the read: should the file be replaced in
  // between, the newer contents sit under the older identity, and the next
  // read sees the change and reads again.
  const std::optional<ns::fs::FileIdentity> identity = ns::fs::fileIdentity(file.devicePath());
  CachedRead* entry = nullptr;
  for (CachedRead& c : cache())
    if (c.devicePath == file.devicePath() && c.passphrase == file.passphrase()) entry = &c;
  if (identity && entry && entry->read && entry->identity == *identity) return entry->read;
  if (entry && entry->read) retire(std::move(entry->read));

  auto read = std::make_shared<const SettingsRead>(file.read());
  if (!identity || read->status == ReadStatus::Missing || read->status == ReadStatus::NotReadable)
    return read;
  if (!entry)
    entry = &cache().emplace_back(CachedRead{file.devicePath(), file.passphrase(), {}, {}});
  entry->identity = *identity;
  entry->read = read;
  return read;
}

}  // namespace store
