// A module for the loader's tests: its constructor logs the file it was
// loaded from, so a test sees which modules ran and in what order.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/foundation/log.h"

namespace {

__attribute__((constructor)) void loaderTestModuleEntry() {
  Dl_info info{};
  std::string file = "unknown";
  if (::dladdr(reinterpret_cast<void*>(&loaderTestModuleEntry), &info) && info.dli_fname)
    file = std::filesystem::path(info.dli_fname).filename().string();
  ns::log("loader test module ran from " + file);
}

}  // namespace
