/*
 * Loads preference bundle executables and maps objects back to their bundles. loadBundle reads the
 * bundle's Info.plist, returns its principal class name, and opens the executable with dlopen,
 * recording its device path in a process-wide set so it is opened at most once.
 * bundlePathForObject asks dladdr which loaded library holds the object's type information and
 * converts that library's folder back to a device path.
 */
#include "platform/preferences/preference_bundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <set>
#include <typeinfo>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"

namespace ps {
namespace {

namespace stdfs = std::filesystem;

std::set<std::string>& loadedExecutables() {
  // Allocated once and never freed, so the set outlives static destruction.
  static auto* loaded = new std::set<std::string>;
  return *loaded;
}

// The device path of a host path under the device root, or "".
std::string devicePathOf(const stdfs::path& host) {
  std::error_code ec;
  stdfs::path root = stdfs::weakly_canonical(ns::fs::deviceRoot(), ec);
  stdfs::path file = stdfs::weakly_canonical(host, ec);
  stdfs::path relative = file.lexically_relative(root);
  // Gives "" when the root is empty or the file is not under it; e.g. root "/r" and file
  // "/r/System/X.bundle" give "/System/X.bundle".
  if (root.empty() || relative.empty() || *relative.begin() == "..") return {};
  return "/" + relative.generic_string();
}

}  // namespace

BundleLoad loadBundle(const std::string& bundlePath) {
  BundleLoad load;
  auto info = ns::fs::readFile(ns::fs::join(bundlePath, "Info.plist"));
  if (!info) {
    load.error = "no Info.plist in " + bundlePath;
    return load;
  }
  ns::Result plist = ns::parsePropertyList(*info);
  const std::string* executable = plist.value["CFBundleExecutable"].string();
  const std::string* principal = plist.value["NSPrincipalClass"].string();
  // A parse failure and missing keys lead to the same error.
  if (!plist.ok() || !executable || !principal) {
    load.error = bundlePath + "/Info.plist needs CFBundleExecutable and NSPrincipalClass";
    return load;
  }
  load.principalClass = *principal;
  const std::string devicePath = ns::fs::join(bundlePath, *executable);
  // An executable that is already loaded returns the principal class with no error.
  if (loadedExecutables().count(devicePath)) return load;
  auto host = ns::fs::hostPath(devicePath);
  if (!host || !ns::fs::fileExists(devicePath)) {
    load.error = "no executable " + devicePath;
    return load;
  }
  // Its load-time functions run inside dlopen; it stays for the process's life.
  if (!::dlopen(host->c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // dlerror can return null, so a fixed text stands in.
    const char* why = ::dlerror();
    load.error = devicePath + " does not load: " + (why ? why : "unknown error");
    return load;
  }
  // Recorded only after success, so a failed load is tried again on the next call.
  loadedExecutables().insert(devicePath);
  return load;
}

std::string bundlePathForObject(const objc::Object* object) {
  if (!object) return {};
  // The class's type information lives in the library that defines the class.
  Dl_info image{};
  if (!::dladdr(&typeid(*object), &image) || !image.dli_fname) return {};
  stdfs::path folder = stdfs::path(image.dli_fname).parent_path();
  // Only a library whose folder ends in ".bundle" counts as coming from a bundle.
  if (folder.extension() != ".bundle") return {};
  return devicePathOf(folder);
}

}  // namespace ps
