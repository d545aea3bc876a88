// Installs the locker into the simulated device as its package would: every
// file of the package tree that the build stages (the modules with their
// filters, the preference bundles, their Settings entries...) at its device
// path, then the package's install rule (its postinst): Settings lists the
// tablet panel on a tablet, the phone panel on every other device.
//
//   sim::installPackage(tablet);   // the device root is already set
//   sim::packageFiles();           //
//   "/Library/MobileSubstrate/DynamicLibraries/VellgardProiPad.dylib", ...
#pragma once

#include <string>
#include <vector>

namespace sim {

// Throws SimError when the tree is missing or a file cannot be installed.
void installPackage(bool tablet);
// The device paths of the package's files, sorted (its own DEBIAN folder left out).
std::vector<std::string> packageFiles();

}  // namespace sim
