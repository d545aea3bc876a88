/*
 * Tests the encrypted settings store: sealing and opening bytes with a passphrase, reading the
 * settings file with a status that says why no settings came back, and updating it so that an
 * unreadable file is set aside under a ".unreadable-" name before it is replaced. Each test runs
 * on a fresh simulated device root from TempDeviceTest. put writes bytes atomically at the
 * settings path, and file_ reads and updates that same path. Helpers build encrypted or hand-made
 * keyed archives and read host files back, so results can be compared byte for byte. Later tests
 * cover file modes, refused writes, leftover temporaries, hostile archives, archives from other
 * writers, the openssl tool and merges from several processes at once.
 */
#include "store/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/foundation/property_list.h"
#include "store/cipher.h"
#include "store/data_aes.h"
#include "store/enable_marker.h"
#include "store/keys.h"
#include "store/module_settings_file.h"
#include "store/paths.h"
#include "tests/platform/foundation/hostile_plists.h"
#include "tests/store/temp_device.h"

namespace {

using store::ReadStatus;
using store::SettingsFile;
using store_test::TempDeviceTest;

// Mixes text, booleans, an array of dictionaries and an array of strings, so a sealed and reopened
// copy that compares equal shows that none of these kinds is lost.
const ns::Dictionary kSample{
    {"UniversalPassword", "1234"},
    {"DelayLock", true},
    {"Identifiers",
     ns::Array{ns::Dictionary{
         {"BundleID", "com.apple.mobilemail"}, {"Password", "1234"}, {"IsFolder", false}}}},
    {"CustomPasswords", ns::Array{"1234", "9876"}},
    {"Version", "1.0"},
};

// Archives any value, not only a dictionary, so a test can make a file that decrypts and
// unarchives but has the wrong root type; the default passphrase is the one file_ opens with, as
// the Ok reads below show.
ns::Data encryptedArchiveOf(const ns::Value& root, std::string_view passphrase = "quietharbor") {
  ns::Result archived = ns::archiveRootObject(root);
  EXPECT_TRUE(archived.ok()) << archived.error;
  return *store::aes::encryptWithString(*archived.value.data(), passphrase);
}

// A keyed-archive reference: a dictionary whose "CF$UID" is the index of an entry in the
// "$objects" array.
ns::Value uid(std::int64_t n) { return ns::Dictionary{{"CF$UID", n}}; }

// The class entry that objects point at through "$class"; its "$classes" chain runs from the class
// itself up to NSObject.
ns::Value classDescription(const char* name) {
  return ns::Dictionary{{"$classname", name}, {"$classes", ns::Array{name, "NSObject"}}};
}

// A keyed archive of hand-made `objects` whose root is `root`.
ns::Data archiveAround(ns::Array objects, std::int64_t root) {
  // "$top"/"root" picks which entry of `objects` is the archive's root, so callers choose the root
  // by index.
  const ns::Value archive = ns::Dictionary{{"$archiver", "NSKeyedArchiver"},
                                           {"$version", 100000},
                                           {"$top", ns::Dictionary{{"root", uid(root)}}},
                                           {"$objects", std::move(objects)}};
  // Written as a binary property list, the same form the openssl test below finds inside a sealed
  // file.
  return *ns::serializePropertyList(archive, ns::PlistFormat::Binary).value.data();
}

// Reads the whole host file as raw bytes; a missing file yields empty data.
ns::Data readHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return ns::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file beside the settings file whose name starts as a kept copy does.
std::vector<std::filesystem::path> keptCopies(const std::filesystem::path& settings) {
  std::vector<std::filesystem::path> found;
  // For a settings file "x.plist" the prefix is "x.plist.unreadable-"; rfind with position 0
  // succeeds only at the start, making it a starts-with test.
  const std::string prefix = settings.filename().string() + ".unreadable-";
  for (const auto& entry : std::filesystem::directory_iterator(settings.parent_path())) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

class SettingsFileTest : public TempDeviceTest {
 protected:
  void put(const ns::Data& bytes) {
    ASSERT_TRUE(ns::fs::writeAtomically(store::path::kSettingsFile, bytes));
  }
  // Holds a device path, the same one put writes through ns::fs, so every read and write here
  // meets at one host file.
  SettingsFile file_{store::path::kSettingsFile};
};

TEST_F(SettingsFileTest, SealedSettingsOpenWithTheSamePassphraseOnly) {
  // Sealing gives nullopt on failure, so the ASSERT stops before the dereference below.
  const std::optional<ns::Data> sealed = store::sealSettings(kSample, "quietharbor");
  ASSERT_TRUE(sealed);
  store::SettingsRead back = store::openSettings(*sealed, "quietharbor");
  ASSERT_EQ(back.status, ReadStatus::Ok);
  EXPECT_EQ(ns::Value(back.settings), ns::Value(kSample));
  // A wrong passphrase must read as unreadable, never as some other set of settings.
  EXPECT_TRUE(store::openSettings(*sealed, "another").unreadable());
}

// The statuses name the stage that failed: Missing when there is no file, NotDecrypted when
// decryption fails (an empty file and a plain property list included), NotArchive when the
// plaintext is no keyed archive, NotDictionary when the root is not a dictionary; in every case
// settings stay empty.
TEST_F(SettingsFileTest, FilesThatGiveNoSettingsReadAsNoDataWithTheirReason) {
  const ns::Data good = *store::sealSettings(kSample, "quietharbor");
  struct Case {
    const char* what;
    std::optional<ns::Data> bytes;  // nullopt: no file
    ReadStatus status;
  };
  const Case cases[] = {
      {"no file", std::nullopt, ReadStatus::Missing},
      {"empty file", ns::Data{}, ReadStatus::NotDecrypted},
      {"truncated mid-block", ns::Data(good.begin(), good.end() - 5), ReadStatus::NotDecrypted},
      {"random bytes", ns::Data(100, 0x5c), ReadStatus::NotDecrypted},
      {"a plain property list",
       *ns::serializePropertyList(ns::Value(kSample), ns::PlistFormat::Xml).value.data(),
       ReadStatus::NotDecrypted},
      {"encrypted text", *store::aes::encryptWithString(ns::Data(64, 'x'), "quietharbor"),
       ReadStatus::NotArchive},
      {"an archived array", encryptedArchiveOf(ns::Array{"a", "b"}), ReadStatus::NotDictionary},
  };
  // Each case first removes the file, because the previous case's file would otherwise still be
  // there for the "no file" case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ns::fs::removeItem(store::path::kSettingsFile);
    if (c.bytes) put(*c.bytes);
    store::SettingsRead read;
    // Reading hostile bytes must report a status, never throw.
    ASSERT_NO_THROW(read = file_.read());
    EXPECT_EQ(read.status, c.status);
    EXPECT_FALSE(read.hasData());
    EXPECT_TRUE(read.settings.empty());
  }
}

TEST_F(SettingsFileTest, TruncatedByWholeBlocksOrForeignKeyIsNeverData) {
  const ns::Data good = *store::sealSettings(kSample, "quietharbor");
  // Cutting whole blocks leaves aligned bytes: bad padding or a broken archive.
  for (std::size_t cut = 16; cut < good.size(); cut += 16) {
    // Cutting 16 drops the last block, so the block before it now ends the ciphertext and its
    // final bytes are taken as padding.
    const ns::Data cutShort(good.begin(), good.end() - static_cast<long>(cut));
    EXPECT_TRUE(store::openSettings(cutShort, "quietharbor").unreadable()) << cut;
  }
  // With a wrong key the last byte can still look like valid padding now and then, so fifty
  // different keys check that the archive stage also refuses what slips through.
  for (int i = 0; i < 50; ++i) {
    const ns::Data foreign = *store::sealSettings(kSample, "other passphrase " + std::to_string(i));
    EXPECT_TRUE(store::openSettings(foreign, "quietharbor").unreadable()) << i;
  }
}

// The update writes kSample over the junk; report.keptAs gives the device path of the copy, and
// host() turns it into a host path for the byte compare.
TEST_F(SettingsFileTest, UnreadableFilesAreKeptAsideBeforeTheFirstWriteReplacesThem) {
  const ns::Data firstJunk(48, 0x11);
  put(firstJunk);
  store::UpdateReport report;
  ASSERT_TRUE(file_.update(
      [](const store::SettingsRead&) { return std::optional<ns::Dictionary>(kSample); }, &report));
  EXPECT_EQ(file_.read().settings, kSample);
  ASSERT_FALSE(report.keptAs.empty());
  EXPECT_EQ(readHostFile(host(report.keptAs)), firstJunk);

  // A change that writes nothing keeps nothing.
  const ns::Data secondJunk(32, 0x22);
  put(secondJunk);
  // The preset values make an empty keptAs afterwards prove that update cleared it.
  store::UpdateReport again{"unset", "unset"};
  ASSERT_TRUE(file_.update(
      [](const store::SettingsRead&) { return std::optional<ns::Dictionary>(); }, &again));
  EXPECT_TRUE(again.keptAs.empty());
  EXPECT_EQ(keptCopies(host(store::path::kSettingsFile)).size(), 1u);

  // A second broken file, likely in the same second, gets a name of its own.
  ASSERT_TRUE(store::mergeSettings(file_, {{"DelayLock", false}}));
  const auto copies = keptCopies(host(store::path::kSettingsFile));
  ASSERT_EQ(copies.size(), 2u);
  // Directory order is unspecified, so both contents are searched instead of being matched by
  // index.
  std::vector<ns::Data> contents{readHostFile(copies[0]), readHostFile(copies[1])};
  EXPECT_NE(std::find(contents.begin(), contents.end(), firstJunk), contents.end());
  EXPECT_NE(std::find(contents.begin(), contents.end(), secondJunk), contents.end());
  EXPECT_EQ(file_.read().settings, (ns::Dictionary{{"DelayLock", false}}));
}

TEST_F(SettingsFileTest, AReadableFileIsNotKeptAside) {
  put(*store::sealSettings(kSample, "quietharbor"));
  ASSERT_TRUE(store::mergeSettings(file_, {{"DelayLock", false}}));
  EXPECT_TRUE(keptCopies(host(store::path::kSettingsFile)).empty());
}

TEST_F(SettingsFileTest, AFailedWriteSaysSoAndLeavesThePreviousFile) {
  put(*store::sealSettings(kSample, "quietharbor"));
  const ns::Data before = readHostFile(host(store::path::kSettingsFile));
  // A platform object has no property-list form, so nothing can be written.
  auto object = objc::make<NSObject>();
  EXPECT_FALSE(
      store::mergeSettings(file_, {{"Broken", ns::Value(objc::Ref<objc::Object>(object))}}));
  EXPECT_EQ(readHostFile(host(store::path::kSettingsFile)), before);
}

TEST_F(SettingsFileTest, FilesTheStoreCreatesAreOwnerOnly) {
  ASSERT_TRUE(store::mergeSettings(file_, {{"DelayLock", true}}));
  EXPECT_EQ(modeOf(store::path::kSettingsFile), 0600);
  // The ".lock" beside the settings file is created on the first write and gets the same
  // owner-only mode.
  EXPECT_EQ(modeOf(std::string(store::path::kSettingsFile) + ".lock"), 0600);

  // Whatever the umask, on a device without the folder yet.
  ns::fs::removeItem("/var/mobile/Library");
  const mode_t before = ::umask(0);
  const bool written = store::mergeSettings(file_, {{"DelayLock", true}});
  const bool marked = store::createEnableMarker();
  // Junk at the settings path makes the next update keep a copy, so the kept file's mode is
  // checked too.
  put(ns::Data(32, 0));  // unreadable: the next write keeps it aside
  store::UpdateReport report;
  const bool rewritten = file_.update(
      [](const store::SettingsRead&) { return std::optional<ns::Dictionary>(kSample); }, &report);
  ::umask(before);
  ASSERT_TRUE(written && marked && rewritten);
  EXPECT_EQ(modeOf(store::path::kPreferencesFolder), 0700);
  EXPECT_EQ(modeOf("/var/mobile/Library"), 0700);
  for (const std::string& file :
       {std::string(store::path::kSettingsFile), std::string(store::path::kSettingsFile) + ".lock",
        std::string(store::path::kEnableMarker), report.keptAs}) {
    EXPECT_EQ(modeOf(file), 0600) << file;
  }
}

// Each change merges into the current settings; the write must be refused with report.error naming
// the reason, and the sealed file's bytes must stay exactly as they were.
TEST_F(SettingsFileTest, WritesThatWouldNotReadBackAreRefusedWithTheReason) {
  put(*store::sealSettings(kSample, "quietharbor"));
  const ns::Data before = readHostFile(host(store::path::kSettingsFile));
  struct Case {
    const char* what;
    ns::Dictionary entries;
    const char* error;
  };
  const Case cases[] = {
      {"text cut in the middle of a character", {{"SafetyWord", "\xc3"}}, "not valid UTF-8"},
      {"a key in Latin-1", {{"Caf\xe9", true}}, "not valid UTF-8"},
      {"a NUL inside text", {{"SafetyWord", std::string("ab\0cd", 5)}}, "NUL"},
      {"a file larger than readers accept",
       {{"Blob", ns::Data(store::kMaxSettingsFileBytes, 7)}},
       "larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store::UpdateReport report;
    EXPECT_FALSE(file_.update(
        [&](store::SettingsRead& current) {
          ns::Dictionary next = current.settings;
          for (const auto& [key, value] : c.entries) next.insert_or_assign(key, value);
          return std::optional(next);
        },
        &report));
    EXPECT_NE(report.error.find(c.error), std::string::npos) << report.error;
    EXPECT_EQ(readHostFile(host(store::path::kSettingsFile)), before);
  }
}

// Leftovers are shaped as a dot, the settings file name and a six-character suffix; names with a
// longer suffix, another base name or an unrelated plist must survive the cleanup.
TEST_F(SettingsFileTest, TheNextWriterRemovesTheTemporariesOfWritersThatDied) {
  ASSERT_TRUE(store::mergeSettings(file_, kSample));
  const std::filesystem::path folder = host(store::path::kPreferencesFolder);
  const std::vector<std::string> leftovers = {".com.vexa.vellgardpro.ios8.plist.aB3xYz",
                                              ".com.vexa.vellgardpro.ios8.plist.000000"};
  const std::vector<std::string> others = {".com.vexa.vellgardpro.ios8.plist.toolong1",
                                           ".VGPTempFile.plist.aB3xYz", "com.apple.other.plist"};
  for (const auto& name : leftovers) std::ofstream(folder / name) << "old settings";
  for (const auto& name : others) std::ofstream(folder / name) << "not ours";

  ASSERT_TRUE(store::mergeSettings(file_, {{"DelayLock", false}}));
  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

// A FIFO with no writer would block an open for reading, so the read must see that it is not a
// regular file and return at once.
TEST_F(SettingsFileTest, SomethingOtherThanAFileIsNotReadAndDoesNotHang) {
  const std::filesystem::path settings = host(store::path::kSettingsFile);
  ASSERT_TRUE(ns::fs::createDirectories(store::path::kPreferencesFolder));
  ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);  // nobody ever writes to it
  store::SettingsRead read = file_.read();
  EXPECT_EQ(read.status, ReadStatus::NotReadable);
  EXPECT_NE(read.detail.find("not a regular file"), std::string::npos) << read.detail;

  std::filesystem::remove(settings);
  std::ofstream(settings).close();
  // The sparse file is one byte over the limit, so its size alone must be refused before any read.
  std::filesystem::resize_file(settings, store::kMaxSettingsFileBytes + 1);  // sparse
  read = file_.read();
  EXPECT_EQ(read.status, ReadStatus::NotReadable);
  EXPECT_NE(read.detail.find("larger than 4 MiB"), std::string::npos) << read.detail;
}

// Each decrypted payload is encrypted with the right passphrase so it reaches the archive reader;
// an empty expected detail matches any non-empty detail, since find("") returns 0.
TEST_F(SettingsFileTest, HostileFilesReadAsNotReadableAndAreKeptAsideNeverACrash) {
  struct Case {
    std::string name;
    ns::Data archive;  // the decrypted contents
    std::string detail;
  };
  std::vector<Case> cases;
  // Damaged property lists; those the keyed-archive reader refuses before
  // it reaches the damage say so in their own words.
  for (const plist_test::Hostile& h : plist_test::hostilePlists()) {
    cases.push_back({h.name, h.bytes, ""});
  }
  // Keyed-archive dictionaries each holding the previous one twice: 2^60
  // values if expanded; and a dictionary holding itself.
  ns::Array bomb{
      "$null", "k", classDescription("NSDictionary"),
      ns::Dictionary{{"NS.keys", ns::Array{}}, {"NS.objects", ns::Array{}}, {"$class", uid(2)}}};
  for (int level = 4; level < 64; ++level) {
    bomb.push_back(ns::Dictionary{{"NS.keys", ns::Array{uid(1), uid(1)}},
                                  {"NS.objects", ns::Array{uid(level - 1), uid(level - 1)}},
                                  {"$class", uid(2)}});
  }
  cases.push_back(
      {"archived dictionaries sharing each other", archiveAround(bomb, 63), "too many objects"});
  // Index 0 is "$null", 1 the class; the array at each index holds a reference to the next index,
  // ending in the empty array at index 2000, and the root is 2.
  ns::Array deep{"$null", classDescription("NSArray")};
  for (int level = 2; level < 2000; ++level) {
    deep.push_back(ns::Dictionary{{"NS.objects", ns::Array{uid(level + 1)}}, {"$class", uid(1)}});
  }
  deep.push_back(ns::Dictionary{{"NS.objects", ns::Array{}}, {"$class", uid(1)}});
  cases.push_back(
      {"archived arrays nested 2,000 deep", archiveAround(deep, 2), "nested too deeply"});
  // Object 3 stores a reference to index 3 as its own value.
  cases.push_back({"an archived dictionary holding itself",
                   archiveAround({"$null", "k", classDescription("NSDictionary"),
                                  ns::Dictionary{{"NS.keys", ns::Array{uid(1)}},
                                                 {"NS.objects", ns::Array{uid(3)}},
                                                 {"$class", uid(2)}}},
                                 3),
                   "contains itself"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ns::Data bytes = *store::aes::encryptWithString(c.archive, "quietharbor");
    put(bytes);
    // Copies left by earlier cases are removed, so exactly one copy should appear after this
    // case's merge.
    for (const auto& copy : keptCopies(host(store::path::kSettingsFile))) {
      std::filesystem::remove(copy);
    }

    const store::SettingsRead read = file_.read();
    EXPECT_EQ(read.status, ReadStatus::NotArchive);
    EXPECT_TRUE(read.unreadable());
    EXPECT_FALSE(read.detail.empty());
    EXPECT_NE(read.detail.find(c.detail), std::string::npos) << read.detail;
    // The module's key lookup reads the same file and must get nothing from it.
    EXPECT_TRUE(store::ModuleSettingsFile::getObjectWithKey("UniversalPassword", false).isNone());

    // The merge replaces the hostile file and keeps its exact encrypted bytes aside.
    ASSERT_TRUE(store::mergeSettings(file_, {{"DelayLock", true}}));
    const auto copies = keptCopies(host(store::path::kSettingsFile));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readHostFile(copies[0]), bytes);
    EXPECT_EQ(file_.read().settings, (ns::Dictionary{{"DelayLock", true}}));
  }
}

TEST_F(SettingsFileTest, ArchivesWrittenByAppleFoundationRead) {
  struct Case {
    const char* fixture;
    ReadStatus status;
    const char* key;  // a key the settings must hold
    ns::Value value;
  };
  // The two fixtures with a dictionary root read Ok; the two with an array root decrypt and
  // unarchive but read as NotDictionary.
  const Case cases[] = {
      {"goios-int64-value-in-nskeyedarchive.bin", ReadStatus::Ok, nullptr, {}},
      {"goios-dict.bin", ReadStatus::Ok, "string", "string"},
      {"scf-NSKeyedUnarchiver-ArrayTest.plist", ReadStatus::NotDictionary, nullptr, {}},
      {"goios-arrays.xml", ReadStatus::NotDictionary, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ns::Data archive =
        readHostFile(std::filesystem::path(VGP_FIXTURES_DIR) / "keyed-archives" / c.fixture);
    ASSERT_FALSE(archive.empty());
    put(*store::aes::encryptWithString(archive, "quietharbor"));
    store::SettingsRead read = file_.read();
    EXPECT_EQ(read.status, c.status) << read.detail;
    if (c.key != nullptr) {
      EXPECT_EQ(read.settings[c.key], c.value);
    }
  }
  // The dictionary with integers and booleans keeps them.
  put(*store::aes::encryptWithString(
      readHostFile(std::filesystem::path(VGP_FIXTURES_DIR) / "keyed-archives" /
                   "goios-int64-value-in-nskeyedarchive.bin"),
      "quietharbor"));
  // All eleven entries of that fixture survive, integers and booleans included.
  EXPECT_EQ(file_.read().settings.size(), 11u);
}

TEST_F(SettingsFileTest, AFileWrittenHereDecryptsWithTheStandardCommandLineTool) {
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "the openssl command is not installed";
  }
  ASSERT_TRUE(store::mergeSettings(file_, kSample));
  // The key is the SHA-256 of the passphrase, the IV sixteen zero bytes.
  std::string keyHex;
  // Each of the 32 digest bytes becomes two lowercase hex digits, giving the 64-digit key that -K
  // takes for AES-256.
  for (std::uint8_t b :
       store::sha256(ns::Data{'q', 'u', 'i', 'e', 't', 'h', 'a', 'r', 'b', 'o', 'r'})) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", b);
    keyHex += two;
  }
  const std::filesystem::path plain = root_ / "plain.bin";
  // Paths are in single quotes so the shell passes them as single arguments.
  const std::string command =
      "openssl enc -d -aes-256-cbc -K " + keyHex + " -iv " + std::string(32, '0') + " -in '" +
      host(store::path::kSettingsFile).string() + "' -out '" + plain.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const ns::Data archive = readHostFile(plain);
  ASSERT_GE(archive.size(), 8u);
  // "bplist00" opens every binary property list, so the plaintext is the archive itself, with no
  // other framing.
  EXPECT_EQ(std::string(archive.begin(), archive.begin() + 8), "bplist00");
  ns::Result outer = ns::parsePropertyList(archive);
  ASSERT_TRUE(outer.ok()) << outer.error;
  EXPECT_EQ(outer.value["$archiver"], ns::Value("NSKeyedArchiver"));
  EXPECT_EQ(outer.value["$version"], ns::Value(100000));
  ns::Result root = ns::unarchiveRootObject(archive);
  ASSERT_TRUE(root.ok()) << root.error;
  EXPECT_EQ(root.value, ns::Value(kSample));
}

// Four children each merge ten keys of their own; each merge reads, changes and rewrites the file,
// so any overlap between processes would lose keys and the total would fall below 40.
TEST_F(SettingsFileTest, ProcessesMergeWritingAtOnceLoseNoKey) {
  constexpr int kProcesses = 4;
  constexpr int kKeysEach = 10;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      alarm(60);  // a stuck child must not hang the test run
      // Each child opens its own SettingsFile, as a separate process would.
      SettingsFile mine(store::path::kSettingsFile);
      bool ok = true;
      for (int k = 0; k < kKeysEach; ++k) {
        const std::string key = "P" + std::to_string(p) + "K" + std::to_string(k);
        // The merge is called before `&& ok`, so every key is tried even after a failure.
        ok = store::mergeSettings(mine, {{key, k}}) && ok;
      }
      // _exit leaves the child without running the exit handlers and stdio flushes it shares with
      // the parent.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const store::SettingsRead all = file_.read();
  ASSERT_TRUE(all.hasData());
  std::vector<std::string> lost;
  for (int p = 0; p < kProcesses; ++p) {
    for (int k = 0; k < kKeysEach; ++k) {
      const std::string key = "P" + std::to_string(p) + "K" + std::to_string(k);
      if (all.settings.count(key) == 0) lost.push_back(key);
    }
  }
  EXPECT_TRUE(lost.empty()) << lost.size() << " keys lost, first " << lost.front();
  EXPECT_EQ(all.settings.size(), static_cast<std::size_t>(kProcesses * kKeysEach));
}

}  // namespace
