/*
 * Decides which modules load into this process and loads them. Each .plist in the modules folder
 * is a filter. The .dylib with the same base name is opened only when that filter names the main
 * bundle or a framework every process loads. filterNames lists the base names, parseFilter checks
 * the property list, Filter::names does the match, and loadModules runs them in turn, logging and
 * skipping a file at its first problem.
 */
#include "platform/substrate/module_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/property_list.h"

namespace substrate {
namespace {

namespace stdfs = std::filesystem;

void logSkipped(const std::string& file, const std::string& problem) {
  ns::log("ModuleLoader: " + std::string(kModulesFolder) + "/" + file + ": " + problem +
          "; skipped");
}

// Base names of the filter files in the modules folder, sorted.
std::vector<std::string> filterNames() {
  std::vector<std::string> names;
  // With no host mapping or no such folder there are no modules, and nothing is logged.
  auto folder = ns::fs::hostPath(kModulesFolder);
  std::error_code ec;
  if (!folder || !stdfs::is_directory(*folder, ec)) return names;
  for (const auto& entry : stdfs::directory_iterator(*folder, ec)) {
    const stdfs::path& path = entry.path();
    // A directory named like a filter is left out; stem drops only the last extension, so
    // "a.b.plist" gives "a.b".
    if (path.extension() == ".plist" && !entry.is_directory(ec))
      names.push_back(path.stem().string());
  }
  // Sorting fixes the load order, since directory iteration order is unspecified.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Matches whole bundle strings only; a filter listing "com.apple.UIKit" matches any process
// because that framework is in kLoadedFrameworks.
bool Filter::names(const std::string& bundleIdentifier) const {
  auto named = [this](const std::string& bundle) {
    return std::find(bundles.begin(), bundles.end(), bundle) != bundles.end();
  };
  return named(bundleIdentifier) ||
         std::any_of(std::begin(kLoadedFrameworks), std::end(kLoadedFrameworks), named);
}

Filter parseFilter(const ns::Data& bytes) {
  ns::Result parsed = ns::parsePropertyList(bytes);
  // Each failure returns no bundles and a reason, checked from the outside in, so the reason names
  // the first thing wrong.
  if (!parsed.ok()) return {{}, "not a property list (" + parsed.error + ")"};
  if (!parsed.value.isDictionary()) return {{}, "the top level is not a dictionary"};
  const ns::Value& filter = parsed.value["Filter"];
  if (filter.isNone()) return {{}, "no Filter dictionary"};
  if (!filter.isDictionary()) return {{}, "Filter is not a dictionary"};
  const ns::Value& bundles = filter["Bundles"];
  if (!bundles.isArray()) return {{}, "Filter has no Bundles array"};
  Filter result;
  for (const ns::Value& bundle : *bundles.array()) {
    // One non-string entry rejects the whole filter rather than just that entry.
    if (!bundle.isString()) return {{}, "Bundles holds a value that is not a string"};
    result.bundles.push_back(*bundle.string());
  }
  // An empty Bundles array is accepted but matches no process, since names then finds nothing in
  // either check.
  return result;
}

std::vector<std::string> loadModules() {
  const std::string& bundleIdentifier = ns::ProcessInfo::mainBundleIdentifier();
  std::vector<std::string> loaded;
  for (const std::string& name : filterNames()) {
    const std::string filterFile = name + ".plist";
    const std::string folder = kModulesFolder;
    auto bytes = ns::fs::readFile(folder + "/" + filterFile);
    if (!bytes) {
      logSkipped(filterFile, "cannot be read");
      continue;
    }
    Filter filter = parseFilter(*bytes);
    if (!filter.ok()) {
      logSkipped(filterFile, filter.error);
      continue;
    }
    // A filter that does not name this process is skipped without a log line; only problems are
    // logged.
    if (!filter.names(bundleIdentifier)) continue;

    const std::string moduleFile = name + ".dylib";
    auto modulePath = ns::fs::hostPath(folder + "/" + moduleFile);
    std::error_code ec;
    // The reason is logged against the .dylib file name, not the filter.
    if (!modulePath || !stdfs::is_regular_file(*modulePath, ec)) {
      logSkipped(moduleFile, "missing beside its filter");
      continue;
    }
    // The module's constructor (its entry point) runs inside dlopen. It stays
    // loaded for the life of the process, as on the device.
    if (!::dlopen(modulePath->c_str(), RTLD_NOW | RTLD_LOCAL)) {
      const char* why = ::dlerror();
      logSkipped(moduleFile, std::string("does not load: ") + (why ? why : "unknown error"));
      continue;
    }
    // A name is recorded only after dlopen succeeds, so the result lists the modules actually
    // loaded, in sorted order.
    loaded.push_back(name);
  }
  return loaded;
}

}  // namespace substrate
