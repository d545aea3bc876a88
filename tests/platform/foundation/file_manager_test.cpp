/*
 * Tests the device file layer, which maps absolute device paths onto a host folder and performs
 * file operations there. Each fixture test makes a fresh temporary host folder with a "device"
 * subfolder, registers that subfolder as the device root, and deletes the whole host folder
 * afterwards. The parent folder therefore stands for host space outside the device. The cases
 * check path resolution and joining, that escaping paths fail without changing anything, atomic
 * writes with their modes and no leftover names, empty-file creation, removal, and that only
 * regular files are read.
 */
#include "platform/foundation/file_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

// Converts text to the byte container that the file functions take and return, so expected
// contents can be written as string literals.
ns::Data bytes(std::string_view text) { return ns::Data(text.begin(), text.end()); }

unsigned modeOf(const stdfs::path& p) {
  struct stat st {};
  // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns a
  // value. If stat fails, st stays zero-filled and the mode reads 0.
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits, so results compare directly with octal modes such as 0600.
  return st.st_mode & 07777;
}

// Names in a host folder, to see that no temporary file is left behind.
std::vector<std::string> listing(const stdfs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : stdfs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Sorted so the listing compares equal to a fixed vector whatever order the directory iterator
  // yields.
  std::sort(names.begin(), names.end());
  return names;
}

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
    // passed to it.
    std::string folder = (stdfs::temp_directory_path() / "vgp-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    outside = folder;
    root = outside / "device";
    stdfs::create_directory(root);
    // The root is the nested folder, leaving outside as a real place that a path escaping the root
    // could reach.
    ns::fs::setDeviceRoot(root);
    ::umask(027);  // modes asked for must not depend on it
  }
  // Removing outside also removes the device root and anything an escaping operation might have
  // left there.
  void TearDown() override { stdfs::remove_all(outside); }

  stdfs::path outside;  // holds the device root, and stands for "the rest of the host"
  stdfs::path root;
};

TEST_F(FileManagerTest, DevicePathsResolveUnderTheRootAndNeverLeaveIt) {
  struct Case {
    const char* devicePath;
    std::optional<const char*> underRoot;  // none: resolves to nothing
  } cases[] = {
      {"/var/mobile/Library", "var/mobile/Library"},
      {"/", ""},
      {"/var//mobile/./Library/", "var/mobile/Library"},
      {"/var/mobile/../root", "var/root"},
      {"/var/..hidden", "var/..hidden"},
      {"/..", std::nullopt},
      {"/../device/var", std::nullopt},  // back in, but only through the parent
      {"/var/mobile/../../..", std::nullopt},
      {"/var/mobile/Library/../../../../etc/passwd", std::nullopt},
      {"var/mobile", std::nullopt},  // relative
      {"./var", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto host = ns::fs::hostPath(c.devicePath);
    if (c.underRoot) {
      ASSERT_TRUE(host) << c.devicePath;
      stdfs::path expected = root;
      // An empty underRoot means the root itself; appending an empty path would add a trailing
      // separator, and the path comparison would then fail.
      if (**c.underRoot) expected /= *c.underRoot;
      EXPECT_EQ(*host, expected) << c.devicePath;
    } else {
      // value_or prints the host path when one was wrongly returned.
      EXPECT_FALSE(host) << c.devicePath << " -> " << host.value_or("");
    }
  }
}

TEST_F(FileManagerTest, OperationsOnEscapingPathsFailAndTouchNothing) {
  // A real file beside the device root, so a wrongly resolved "/../host.txt" would hit an existing
  // target.
  std::ofstream(outside / "host.txt") << "host file";

  EXPECT_FALSE(ns::fs::fileExists("/.."));  // the host folder exists, but is not a device path
  EXPECT_FALSE(ns::fs::fileExists("/../host.txt"));
  EXPECT_FALSE(ns::fs::readFile("/../host.txt"));
  EXPECT_FALSE(ns::fs::writeAtomically("/../host.txt", bytes("overwritten")));
  EXPECT_FALSE(ns::fs::createEmptyFile("/../host.txt"));
  EXPECT_FALSE(ns::fs::removeItem("/../host.txt"));
  EXPECT_FALSE(ns::fs::createDirectories("/../made"));
  // Removing "/" is expected to fail, and the later check that root still exists confirms nothing
  // was deleted.
  EXPECT_FALSE(ns::fs::removeItem("/"));  // never the whole device

  std::ifstream in(outside / "host.txt");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "host file");
  EXPECT_FALSE(stdfs::exists(outside / "made"));
  EXPECT_TRUE(stdfs::exists(root));
}

// Runs without the fixture, so SetUp registers no root; an empty root must make every path
// unresolvable rather than map onto the host's own root.
TEST(FileManagerNoRoot, NothingResolvesBeforeADeviceRootIsSet) {
  EXPECT_TRUE(ns::fs::deviceRoot().empty());
  EXPECT_FALSE(ns::fs::hostPath("/var/mobile"));
  EXPECT_FALSE(ns::fs::fileExists("/"));
  EXPECT_FALSE(ns::fs::writeAtomically("/tmp/x", bytes("x")));
}

// Per the cases, join leaves one slash at the seam, returns the base when the component is empty,
// and with an empty base returns the component as it stands, still relative.
TEST(FileManagerJoin, JoinsDevicePathComponents) {
  struct Case {
    const char* base;
    const char* component;
    const char* joined;
  } cases[] = {
      {"/var/mobile", "Library", "/var/mobile/Library"},
      {"/var/mobile/", "Library", "/var/mobile/Library"},
      {"/var/mobile", "/Library", "/var/mobile/Library"},
      {"/var/mobile", "Library/Preferences", "/var/mobile/Library/Preferences"},
      {"/", "var", "/var"},
      {"/var/mobile", "", "/var/mobile"},
      {"", "Library", "Library"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ns::fs::join(c.base, c.component), c.joined) << c.base << " + " << c.component;
}

TEST_F(FileManagerTest, WritesAtomicallyWithParentsModesAndNoLeftovers) {
  const char* path = "/var/mobile/Library/Preferences/settings.plist";
  // None of the parent folders exist yet; the write is expected to create them.
  ASSERT_TRUE(ns::fs::writeAtomically(path, bytes("first"), 0600));
  const stdfs::path host = root / "var/mobile/Library/Preferences/settings.plist";
  EXPECT_EQ(ns::fs::readFile(path), bytes("first"));
  EXPECT_EQ(modeOf(host), 0600u);

  ASSERT_TRUE(ns::fs::writeAtomically(path, bytes("second, longer"), 0664));
  EXPECT_EQ(ns::fs::readFile(path), bytes("second, longer"));
  EXPECT_EQ(modeOf(host), 0664u);

  ASSERT_TRUE(ns::fs::writeAtomically(path, {}));
  EXPECT_EQ(ns::fs::readFile(path), ns::Data{});
  // A write with no mode gives 0644 although the previous write set 0664, so the default is
  // applied on each write and not kept from the old file. Under the umask of 027 set in SetUp, a
  // requested 0644 would have become 0640.
  EXPECT_EQ(modeOf(host), 0644u);
  // Only the target is left in the folder after three writes, so no temporary file lingers.
  EXPECT_EQ(listing(host.parent_path()), std::vector<std::string>{"settings.plist"});
}

TEST_F(FileManagerTest, FailedAtomicWritesLeaveWhatWasThere) {
  // The target is a folder: the rename fails and the folder stays as it was.
  ASSERT_TRUE(ns::fs::writeAtomically("/var/target/inside.txt", bytes("kept")));
  // The existing path is a folder, so writing a file there fails.
  EXPECT_FALSE(ns::fs::writeAtomically("/var/target", bytes("new")));
  EXPECT_EQ(ns::fs::readFile("/var/target/inside.txt"), bytes("kept"));
  EXPECT_EQ(listing(root / "var"), std::vector<std::string>{"target"});

  // A parent is a file: no folder can be made there.
  ASSERT_TRUE(ns::fs::writeAtomically("/var/plain", bytes("plain")));
  // /var/plain is a file, so its would-be child folder cannot be made and the file keeps its
  // bytes.
  EXPECT_FALSE(ns::fs::writeAtomically("/var/plain/child", bytes("new")));
  EXPECT_EQ(ns::fs::readFile("/var/plain"), bytes("plain"));
}

TEST_F(FileManagerTest, CreatesEmptyFilesWithTheirMode) {
  ASSERT_TRUE(ns::fs::createDirectories("/var/mobile/Library/Preferences"));
  const char* marker = "/var/mobile/Library/Preferences/Enabled";
  ASSERT_TRUE(ns::fs::writeAtomically(marker, bytes("old contents")));

  // Truncates the existing file and applies 0666 exactly; had the umask of 027 applied, the mode
  // would read 0640.
  ASSERT_TRUE(ns::fs::createEmptyFile(marker, 0666));
  EXPECT_EQ(ns::fs::readFile(marker), ns::Data{});
  EXPECT_EQ(modeOf(root / "var/mobile/Library/Preferences/Enabled"), 0666u);
  EXPECT_TRUE(ns::fs::fileExists(marker));
  EXPECT_TRUE(ns::fs::createDirectories("/var/mobile/Library"));  // already there
  EXPECT_FALSE(ns::fs::createDirectories(marker));                // a file is in the way
}

TEST_F(FileManagerTest, RemovesFilesAndFoldersAndMissingIsNoError) {
  ASSERT_TRUE(ns::fs::writeAtomically("/var/mobile/Library/Rostrix/a/b.plist", bytes("b")));
  ASSERT_TRUE(ns::fs::writeAtomically("/var/mobile/Library/keep.txt", bytes("k")));
  ASSERT_TRUE(ns::fs::writeAtomically("/var/mobile/Library/gone.txt", bytes("g")));

  // Removing a folder removes its whole subtree.
  EXPECT_TRUE(ns::fs::removeItem("/var/mobile/Library/Rostrix"));
  EXPECT_TRUE(ns::fs::removeItem("/var/mobile/Library/gone.txt"));
  // A path that never existed still reports success.
  EXPECT_TRUE(ns::fs::removeItem("/var/mobile/Library/never-was"));

  EXPECT_FALSE(ns::fs::fileExists("/var/mobile/Library/Rostrix"));
  EXPECT_FALSE(ns::fs::fileExists("/var/mobile/Library/gone.txt"));
  EXPECT_TRUE(ns::fs::fileExists("/var/mobile/Library/keep.txt"));
}

TEST_F(FileManagerTest, ReadsOnlyRegularFiles) {
  ASSERT_TRUE(ns::fs::createDirectories("/var/folder"));
  // A folder is refused just as a missing path is.
  EXPECT_FALSE(ns::fs::readFile("/var/folder"));
  EXPECT_FALSE(ns::fs::readFile("/var/missing"));
}

}  // namespace
