/*
 * Prepares a simulated device's file tree on the host: the standard folders, files and modules
 * copied to device paths, and a camera roll of generated pictures. Device paths become host paths
 * through ns::fs, so everything lands under the device root ns::fs currently has. A module install
 * pairs a NAME.dylib copy with a NAME.plist filter that lists the bundles it is meant for.
 * Failures throw SimError, or UsageError for a bad module name; installBuiltModule instead returns
 * false when the build has not produced the file.
 */
#include "sim/simulator/device_layout.h"

#include <system_error>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/graphics/png.h"
#include "platform/photos/photo_library.h"
#include "platform/substrate/module_loader.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

namespace stdfs = std::filesystem;

// The folders layOutDevice creates, each with any missing parents.
constexpr const char* kDeviceFolders[] = {
    "/Applications",
    "/Library/MobileSubstrate/DynamicLibraries",
    "/Library/PreferenceLoader/Preferences",
    "/System/Library/PreferenceBundles",
    "/var/mobile/Library/Preferences",
    "/var/mobile/Media/DCIM",
    "/var/run",
};

bool isPlainName(const std::string& name) {
  // Rejecting an empty name, a leading dot (which covers "." and ".."), slashes and NUL bytes
  // keeps NAME.dylib a single file inside the modules folder; "../x" is refused.
  return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

void layOutDevice() {
  for (const char* folder : kDeviceFolders) {
    if (!ns::fs::createDirectories(folder))
      throw SimError(std::string("cannot create the device folder ") + folder + " under " +
                     ns::fs::deviceRoot().string());
  }
}

// VGP_BUILD_DIR is fixed when the simulator is compiled, not read at run time.
stdfs::path buildOutputFolder() { return VGP_BUILD_DIR; }

stdfs::path resolveBuiltFile(const std::string& path) {
  stdfs::path given(path);
  if (given.is_absolute()) return given;
  std::error_code ec;
  stdfs::path inBuild = buildOutputFolder() / given;
  // Given "tests/Foo.so", the build folder's tests/Foo.so wins when it exists; otherwise the path
  // is made absolute against the working folder. An error from exists counts as the file being
  // absent.
  if (stdfs::exists(inBuild, ec)) return inBuild;
  return stdfs::absolute(given, ec);
}

void installFile(const stdfs::path& from, const std::string& devicePath) {
  auto target = ns::fs::hostPath(devicePath);
  std::error_code ec;
  // hostPath can return nothing for a device path it cannot map; that case, a failure making the
  // parent folders, and a failed copy all end in the same SimError.
  if (target) stdfs::create_directories(target->parent_path(), ec);
  if (!target || ec ||
      !stdfs::copy_file(from, *target, stdfs::copy_options::overwrite_existing, ec) || ec)
    throw SimError("cannot install " + from.string() + " as " + devicePath +
                   (ec ? ": " + ec.message() : ""));
}

void installModule(const stdfs::path& file, const std::string& name,
                   const std::vector<std::string>& bundles) {
  if (!isPlainName(name)) throw UsageError("'" + name + "' is not a plain module name");
  std::error_code ec;
  if (!stdfs::is_regular_file(file, ec)) throw SimError("no module file " + file.string());

  const std::string folder = substrate::kModulesFolder;
  auto target = ns::fs::hostPath(folder + "/" + name + ".dylib");
  // The module file goes to the modules folder under the device root, overwriting an earlier
  // install of the same name.
  if (!target || !ns::fs::createDirectories(folder))
    throw SimError("cannot reach the modules folder of the device");
  stdfs::copy_file(file, *target, stdfs::copy_options::overwrite_existing, ec);
  if (ec) throw SimError("cannot install " + file.string() + ": " + ec.message());

  ns::Array names(bundles.begin(), bundles.end());
  // The filter has the shape {Filter: {Bundles: [ids...]}} and is written as an XML property list.
  ns::Value filter = ns::Dictionary{{"Filter", ns::Dictionary{{"Bundles", names}}}};
  ns::Result bytes = ns::serializePropertyList(filter, ns::PlistFormat::Xml);
  if (!bytes.ok() || !bytes.value.data() ||
      !ns::fs::writeAtomically(folder + "/" + name + ".plist", *bytes.value.data()))
    throw SimError("cannot write the filter of " + name +
                   (bytes.error.empty() ? "" : ": " + bytes.error));
}

bool installBuiltModule(const ModuleInstall& module) {
  std::error_code ec;
  stdfs::path file = buildOutputFolder() / module.builtFile;
  // A module that has not been built is skipped quietly, so a partial build still starts.
  if (!stdfs::is_regular_file(file, ec)) return false;
  installModule(file, module.name, module.bundles);
  return true;
}

void installCameraRoll() {
  // Three plain pictures, each its own colour, as a camera would name them.
  constexpr gfx::Pixel kColours[] = {{40, 90, 215, 255}, {90, 150, 50, 255}, {200, 100, 60, 255}};
  const std::string folder = photos::kCameraRollFolder;
  if (!ns::fs::createDirectories(folder)) throw SimError("cannot create " + folder);
  for (std::size_t i = 0; i < std::size(kColours); ++i) {
    // Names run IMG_0001.PNG to IMG_0003.PNG, one per colour.
    const std::string file = folder + "/IMG_000" + std::to_string(i + 1) + ".PNG";
    // An existing picture is not rewritten, so a kept device keeps any pictures it already has
    // under these names.
    if (ns::fs::fileExists(file)) continue;  // a kept device keeps its pictures
    // Each picture is 64 by 48 pixels filled with its one colour.
    gfx::Bitmap pixels(64, 48);
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) pixels.at(x, y) = kColours[i];
    auto bytes = gfx::encodePNG(gfx::Image(std::move(pixels)));
    if (!bytes || !ns::fs::writeAtomically(file, *bytes)) throw SimError("cannot write " + file);
  }
}

}  // namespace sim
