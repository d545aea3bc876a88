// The built package: dpkg-deb lists every file of the staged package tree at
// its device path, and the package unpacked into a fresh device root boots
// with the locker loaded and its settings panel in Settings.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace stdfs = std::filesystem;

// What a command printed and whether it exited with 0.
struct Output {
  // Everything the command wrote, with standard error folded in by run.
  std::string text;
  bool ok = false;
};

// Runs the command through the shell with popen and sends standard error into the same pipe, so
// the text holds both streams in the order written. If popen fails, the result has empty text and
// ok false. Otherwise ok is true only when the shell exited normally with status 0, so a command
// killed by a signal counts as failed.
Output run(const std::string& command) {
  Output out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  // Reads in 4096-byte chunks until fread returns 0, at end of output or on a read error.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.text.append(buffer, n);
  // pclose waits for the shell to end and returns its wait status, which the wait macros then
  // decode.
  const int status = ::pclose(pipe);
  out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return out;
}

// Single quotes keep a path with spaces, such as the Application Support folder, as one word for
// the shell.
std::string quoted(const stdfs::path& path) { return "'" + path.string() + "'"; }

// The device paths of the regular files under `root`, its DEBIAN folder left out.
std::set<std::string> filesUnder(const stdfs::path& root) {
  std::set<std::string> files;
  // Each entry is made relative to root with forward slashes. For example, 'DEBIAN/control' fails
  // the prefix test and is skipped, and 'Library/x.dylib' becomes '/Library/x.dylib'. Directories
  // are skipped by the regular-file test.
  for (const auto& entry : stdfs::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    if (entry.is_regular_file() && relative.rfind("DEBIAN/", 0) != 0) files.insert("/" + relative);
  }
  return files;
}

class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own scratch folder named by process id and test name, so concurrent runs
    // and the two tests never share files. Anything left over under the same name is removed
    // first.
    scratch_ = stdfs::temp_directory_path() /
               ("vgp-package-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    stdfs::remove_all(scratch_);
    stdfs::create_directories(scratch_);
  }
  void TearDown() override { stdfs::remove_all(scratch_); }

  stdfs::path scratch_;
};

TEST_F(PackageTest, ListsEveryFileAtItsDevicePath) {
  const Output listing = run("dpkg-deb --contents " + quoted(VGP_PACKAGE_FILE));
  ASSERT_TRUE(listing.ok) << listing.text;
  const std::set<std::string> staged = filesUnder(VGP_PACKAGE_ROOT);
  // The expected files are checked against the staged tree. The loop below then checks every
  // staged file against the dpkg-deb listing, so together they show the expected files are in the
  // package.
  for (const char* expected : {
           "/Library/MobileSubstrate/DynamicLibraries/VellgardProiPad.dylib",
           "/Library/MobileSubstrate/DynamicLibraries/VellgardProiPad.plist",
           "/System/Library/CoreServices/SpringBoard.app/Vellgard-Lock.png",
           "/System/Library/CoreServices/SpringBoard.app/Vellgard-Unlock.png",
           "/System/Library/PreferenceBundles/VellgardProSettings8.bundle/VellgardProSettings8",
           "/System/Library/PreferenceBundles/VellgardProSettings8.bundle/LPHomeView.plist",
           "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/"
           "VellgardProiPadSettings8",
           "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/Info.plist",
           "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/LPStartView.plist",
           "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/"
           "VellgardLock2@2x.png",
           "/Library/PreferenceLoader/Preferences/VellgardProSettings8.plist",
           "/Library/PreferenceLoader/Preferences/VellgardProiPadSettings8.plist",
           "/Library/Application Support/VellgardPro/SavedWallpaperDefault.png",
       })
    EXPECT_TRUE(staged.count(expected)) << expected << " is not in the package tree";
  // dpkg-deb --contents prints tar-style lines that end with the member name, starting with './'.
  // Matching ' ./path' plus a newline stops '/a' from matching '/a/b' or a longer name that begins
  // the same way.
  for (const std::string& file : staged)
    EXPECT_NE(listing.text.find(" ." + file + "\n"), std::string::npos)
        << file << " is not listed by dpkg-deb";

  // With no field names, --field prints the whole control file as 'Name: value' lines. The
  // trailing newline in each search makes the value match in full, so '1.0' does not match
  // '1.0.1'.
  const Output control = run("dpkg-deb --field " + quoted(VGP_PACKAGE_FILE));
  ASSERT_TRUE(control.ok) << control.text;
  EXPECT_NE(control.text.find("Package: com.vexa.vellgardpro\n"), std::string::npos);
  EXPECT_NE(control.text.find("Version: 1.0\n"), std::string::npos);
  EXPECT_NE(control.text.find("Depends: mobilesubstrate, preferenceloader, com.vexa.rostrix\n"),
            std::string::npos);
  EXPECT_NE(control.text.find("Recommends: libactivator\n"), std::string::npos);
}

// Unpacked by dpkg-deb into a fresh device root, the package holds what the
// simulator installs, and the device boots with the locker in it.
TEST_F(PackageTest, UnpackedIntoAFreshDeviceRootItBoots) {
  const stdfs::path root = scratch_ / "device";
  // dpkg-deb -x extracts only the data part, so the unpacked tree has no DEBIAN folder. filesUnder
  // leaves DEBIAN out of the staged tree too, which makes the two sets comparable.
  const Output unpacked = run("dpkg-deb -x " + quoted(VGP_PACKAGE_FILE) + " " + quoted(root));
  ASSERT_TRUE(unpacked.ok) << unpacked.text;
  EXPECT_EQ(filesUnder(root), filesUnder(VGP_PACKAGE_ROOT));

  const stdfs::path scenario = scratch_ / "boot.scenario";
  // The scenario checks that the module is loaded into SpringBoard and that the listed
  // PreferenceLoader file is reported absent. It then opens the panel through Settings and expects
  // its load line in the Preferences log.
  std::ofstream(scenario) << "expect-module com.apple.springboard VellgardProiPad loaded\n"
                             "expect-file /Library/PreferenceLoader/Preferences/"
                             "VellgardProSettings8.plist absent\n"
                             "tap Settings\n"
                             "tap Vellgard Pro\n"
                             "expect-log com.apple.Preferences Vellgard Pro iOS 8 iPad Settings "
                             "1.0 Loaded\n";
  // The simulator is pointed at the unpacked tree as an iPad. The run succeeds only if every
  // scenario line passes, since a failing line ends it with status 1.
  const Output booted = run(std::string(VGP_SIM_PROGRAM) + " --quiet --device iPad --root " +
                            quoted(root) + " --scenario " + quoted(scenario));
  EXPECT_TRUE(booted.ok) << booted.text;
}

}  // namespace
