// The simulated device's folders and the modules installed into it, as a
// package install would leave them.
//
//   ns::fs::setDeviceRoot(root);
//   sim::layOutDevice();
//   for (const auto& module : sim::installList()) sim::installBuiltModule(module);
//   sim::installModule("/build/tests/sim/ExampleModule.so", "ExampleModule",
//                      {"com.apple.Preferences"});
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// Creates the device's standard folders under the current device root.
void layOutDevice();

// A module the simulator installs at start, when it has been built.
struct ModuleInstall {
  std::string builtFile;  // relative to the build output folder
  std::string name;       // installed as NAME.dylib beside its filter NAME.plist
  std::vector<std::string> bundles;
};
const std::vector<ModuleInstall>& installList();

// The build output folder the simulator was built in.
std::filesystem::path buildOutputFolder();
// A path given by a person: absolute, else relative to the build output
// folder when a file is there, else relative to the working folder.
std::filesystem::path resolveBuiltFile(const std::string& path);

// Copies a file of the host to a device path, making its folders. Throws SimError.
void installFile(const std::filesystem::path& from, const std::string& devicePath);

// Copies `file` to "/Library/MobileSubstrate/DynamicLibraries/NAME.dylib" and
// writes its filter NAME.plist naming `bundles`. Throws SimError.
void installModule(const std::filesystem::path& file, const std::string& name,
                   const std::vector<std::string>& bundles);
// Installs a listed module; false when it has not been built.
bool installBuiltModule(const ModuleInstall& module);

// Puts a few pictures into the camera roll of the device's photo library.
void installCameraRoll();

}  // namespace sim
