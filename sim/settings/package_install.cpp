/*
 * Lists the files of the staged package tree as device paths and installs each at its path. It
 * then removes the Settings entry of the panel that does not suit the device, as the package's
 * postinst would.
 */
#include "sim/settings/package_install.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/foundation/file_manager.h"
#include "sim/simulator/device_layout.h"
#include "sim/simulator/errors.h"

namespace sim {
namespace {

namespace stdfs = std::filesystem;

// The package's control files, which dpkg keeps and a device never sees.
constexpr char kControlFolder[] = "DEBIAN";

constexpr char kPhonePanel[] = "VellgardProSettings8";
constexpr char kTabletPanel[] = "VellgardProiPadSettings8";

stdfs::path packageTree() { return VGP_PACKAGE_ROOT; }

}  // namespace

std::vector<std::string> packageFiles() {
  const stdfs::path tree = packageTree();
  std::error_code ec;
  if (!stdfs::is_directory(tree, ec))
    throw SimError("no package tree at " + tree.string() + " (build the target vellgard-package)");
  std::vector<std::string> files;
  // Any iteration error stops the loop and is thrown after it.
  for (auto it = stdfs::recursive_directory_iterator(tree, ec);
       !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
    const stdfs::path relative = it->path().lexically_relative(tree);
    // Only a top-level DEBIAN entry is matched, and recursion into it is stopped, so none of its
    // files are listed.
    if (*relative.begin() == kControlFolder) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec)) files.push_back("/" + relative.generic_string());
  }
  if (ec) throw SimError("cannot read the package tree " + tree.string() + ": " + ec.message());
  // Directory order is unspecified; sorting keeps the list stable.
  std::sort(files.begin(), files.end());
  return files;
}

void installPackage(bool tablet) {
  // The leading slash is dropped because appending an absolute path to the tree would replace the
  // tree instead of extending it.
  for (const std::string& file : packageFiles()) installFile(packageTree() / file.substr(1), file);
  const std::string other = tablet ? kPhonePanel : kTabletPanel;
  ns::fs::removeItem("/Library/PreferenceLoader/Preferences/" + other + ".plist");
}

}  // namespace sim
