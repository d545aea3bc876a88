/*
 * Exercises the settings operations that the SpringBoard, Photos-Camera and panel settings classes
 * inherit, through empty subclasses, on a temporary device tree from TempDeviceTest. It covers
 * single-key and boolean reads, merging and removing keys, the temp-lock and kill files, the
 * enable marker, reads of a file that cannot be read, and which path each operation uses when home
 * is /var/mobile or an app container. The module classes and the panel differ at a few edges:
 * panel boolean reads skip the existence test, and only the panel rewrites the file for an empty
 * dictionary. A file written by any class must read the same in the others.
 */
#include <gtest/gtest.h>

#include <functional>

#include "store/keys.h"
#include "store/module_settings_file.h"
#include "store/panel_settings_file.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tests/store/temp_device.h"

namespace {

using store_test::TempDeviceTest;

// The deliverables' settings classes inherit these operations.
class SpringBoardClass : public store::SpringBoardSettingsFile {};
class PhotosCameraClass : public store::PhotosCameraSettingsFile {};
class PanelClass : public store::PanelSettingsFile {};

constexpr char kContainerHome[] = "/var/mobile/Containers/Data/Application/1234";
// Where home-relative module operations land when home is the container directory.
const std::string kContainerSettings =
    std::string(kContainerHome) + "/Library/Preferences/com.vexa.vellgardpro.ios8.plist";

class SettingsClassesTest : public TempDeviceTest {
 protected:
  static ns::Dictionary settingsAt(const std::string& devicePath) {
    // Reads with a fresh SettingsFile and a direct read(), so each check sees what is on disk.
    return store::SettingsFile(devicePath).read().settings;
  }
  static void seed(const std::string& devicePath, const ns::Dictionary& settings) {
    store::SettingsFile file(devicePath);
    // The callback ignores the current reading and supplies `settings` as the file's whole
    // contents.
    ASSERT_TRUE(file.update(
        [&](const store::SettingsRead&) { return std::optional<ns::Dictionary>(settings); }));
  }
  bool exists(const std::string& devicePath) const { return ns::fs::fileExists(devicePath); }
};

TEST_F(SettingsClassesTest, SingleKeyReadsBeforeTheFirstRun) {
  // Before any file exists, module reads give none, even with the boolean flag set.
  EXPECT_TRUE(SpringBoardClass::getObjectWithKey("DelayLock", true).isNone());
  EXPECT_TRUE(PhotosCameraClass::getObjectWithKey("DelayLock", false).isNone());
  EXPECT_FALSE(SpringBoardClass::getObjectWithKey("DelayLock", true).boolValue());
  // The panel has no existence test: with the flag it always answers a boolean.
  EXPECT_EQ(PanelClass::getObjectWithKey("DelayLock", true), ns::Value(false));
  EXPECT_TRUE(PanelClass::getObjectWithKey("DelayLock", true).kind() == ns::Value::Kind::Boolean);
  EXPECT_TRUE(PanelClass::getObjectWithKey("DelayLock", false).isNone());
  EXPECT_FALSE(exists(store::path::kSettingsFile));  // reads create nothing
}

TEST_F(SettingsClassesTest, SingleKeyReadsOfAFile) {
  seed(store::path::kSettingsFile, {{"Yes", "yes"},
                                    {"Zero", "0"},
                                    {"Two", 2},
                                    {"On", true},
                                    {"Word", "1234"},
                                    {"List", ns::Array{"a"}}});
  using Read = std::function<ns::Value(std::optional<std::string_view>, bool)>;
  // Pointers to the static reads let one table drive both the module and the panel.
  const Read module = &SpringBoardClass::getObjectWithKey;
  const Read panel = &PanelClass::getObjectWithKey;
  struct Case {
    std::optional<std::string_view> key;
    bool isBool;
    ns::Value module;
    ns::Value panel;
  };
  // In boolean reads, "yes", the number 2 and true read as true, while "0", a missing key and an
  // array read as false; in plain reads a missing key or an absent key gives none.
  const Case cases[] = {
      {"Word", false, "1234", "1234"}, {"List", false, ns::Array{"a"}, ns::Array{"a"}},
      {"Missing", false, {}, {}},      {"Yes", true, true, true},
      {"Zero", true, false, false},    {"Two", true, true, true},
      {"On", true, true, true},        {"Missing", true, false, false},
      {"List", true, false, false},    {std::nullopt, false, {}, {}},
      {std::nullopt, true, false, {}},  // the module reads on and finds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.key ? std::string(*c.key) : "(absent)") << " " << c.isBool);
    const ns::Value fromModule = module(c.key, c.isBool);
    const ns::Value fromPanel = panel(c.key, c.isBool);
    EXPECT_EQ(fromModule, c.module);
    // Kind is checked as well as value, so a result of the wrong kind fails even if the values
    // compare equal.
    EXPECT_EQ(fromModule.kind(), c.module.kind());
    EXPECT_EQ(fromPanel, c.panel);
    EXPECT_EQ(fromPanel.kind(), c.panel.kind());
  }
}

TEST_F(SettingsClassesTest, MergeWriteChangesOneKeyAndKeepsTheOthers) {
  // Nineteen other keys plus DelayLock make twenty, so a merge that dropped any key would show.
  ns::Dictionary twenty;
  for (int i = 0; i < 19; ++i) twenty["Key" + std::to_string(i)] = "value" + std::to_string(i);
  twenty["DelayLock"] = false;
  seed(store::path::kSettingsFile, twenty);

  // Only DelayLock changes, and the other nineteen keys stay as they were.
  ASSERT_TRUE(SpringBoardClass::writeDictToSave(ns::Dictionary{{"DelayLock", true}}));
  ns::Dictionary expected = twenty;
  expected["DelayLock"] = true;
  EXPECT_EQ(settingsAt(store::path::kSettingsFile), expected);

  // One panel merge both adds a new key and overwrites an existing one.
  ASSERT_TRUE(PanelClass::writeDictToSave(ns::Dictionary{{"New", "x"}, {"Key3", "three"}}));
  expected["New"] = "x";
  expected["Key3"] = "three";
  EXPECT_EQ(settingsAt(store::path::kSettingsFile), expected);
}

TEST_F(SettingsClassesTest, AnyModuleWriteStartsTheFileWhenThereIsNone) {
  ASSERT_TRUE(
      SpringBoardClass::writeDictToSave(ns::Dictionary{{"DontShowPasswordDelayBool", false}}));
  // The new file holds exactly the written keys and nothing else.
  EXPECT_EQ(settingsAt(store::path::kSettingsFile),
            (ns::Dictionary{{"DontShowPasswordDelayBool", false}}));
}

TEST_F(SettingsClassesTest, EmptyAndAbsentWrites) {
  seed(store::path::kSettingsFile, {{"A", "1"}});
  // A replaced file gets a new inode, so comparing inodes shows whether a write touched the file.
  const ino_t before = inodeOf(store::path::kSettingsFile);

  EXPECT_TRUE(SpringBoardClass::writeDictToSave(ns::Dictionary{}));
  EXPECT_TRUE(PhotosCameraClass::writeDictToSave(std::nullopt));
  EXPECT_TRUE(PanelClass::writeDictToSave(std::nullopt));
  EXPECT_EQ(inodeOf(store::path::kSettingsFile), before);  // modules left it alone

  EXPECT_TRUE(PanelClass::writeDictToSave(ns::Dictionary{}));
  EXPECT_NE(inodeOf(store::path::kSettingsFile), before);  // the panel rewrote it
  // Although rewritten, the contents are unchanged.
  EXPECT_EQ(settingsAt(store::path::kSettingsFile), (ns::Dictionary{{"A", "1"}}));
}

TEST_F(SettingsClassesTest, RemovalRemovesOneKeyAndNeverCreatesTheFile) {
  // With no file, removals still report success and create nothing.
  EXPECT_TRUE(SpringBoardClass::removeObjectForMyKey("A"));
  EXPECT_TRUE(PanelClass::removeObjectForMyKey("A"));
  EXPECT_FALSE(exists(store::path::kSettingsFile));

  seed(store::path::kSettingsFile, {{"A", "1"}, {"B", "2"}, {"C", "3"}});
  // Removing a key that is not there succeeds and leaves the rest in place.
  EXPECT_TRUE(SpringBoardClass::removeObjectForMyKey("LaunchThenDeleteAppID"));
  EXPECT_TRUE(SpringBoardClass::removeObjectForMyKey("A"));
  EXPECT_TRUE(PanelClass::removeObjectForMyKey("B"));
  // An absent key removes nothing.
  EXPECT_TRUE(PanelClass::removeObjectForMyKey(std::nullopt));
  EXPECT_EQ(settingsAt(store::path::kSettingsFile), (ns::Dictionary{{"C", "3"}}));
}

TEST_F(SettingsClassesTest, TempLockAppsMergesBothKeysOnlyWithAnArray) {
  // Without an array nothing is written, yet the call reports success.
  EXPECT_TRUE(PanelClass::writeTempLockApps(std::nullopt, true));
  EXPECT_FALSE(exists(store::path::kSettingsFile));

  seed(store::path::kSettingsFile, {{"A", "1"}});
  // TempUnlock takes the flag and TempAppCheck takes the array, and both are merged beside the
  // existing keys.
  ASSERT_TRUE(PanelClass::writeTempLockApps(ns::Array{"com.apple.camera"}, true));
  EXPECT_EQ(
      settingsAt(store::path::kSettingsFile),
      (ns::Dictionary{
          {"A", "1"}, {"TempUnlock", true}, {"TempAppCheck", ns::Array{"com.apple.camera"}}}));
}

TEST_F(SettingsClassesTest, KeyExistence) {
  EXPECT_FALSE(PanelClass::doesObjectExistInSettingsForKey("A"));
  seed(store::path::kSettingsFile, {{"A", "1"}});
  EXPECT_TRUE(PanelClass::doesObjectExistInSettingsForKey("A"));
  EXPECT_FALSE(PanelClass::doesObjectExistInSettingsForKey("B"));
  // An absent key never counts as present.
  EXPECT_FALSE(PanelClass::doesObjectExistInSettingsForKey(std::nullopt));
}

TEST_F(SettingsClassesTest, EnableMarker) {
  EXPECT_FALSE(SpringBoardClass::isVellgardProEnabled());
  ASSERT_TRUE(SpringBoardClass::toEnableVellgardPro(true));
  EXPECT_TRUE(PhotosCameraClass::isVellgardProEnabled());
  // The enabled state is the presence of an empty marker file that only its owner can read and
  // write.
  EXPECT_EQ(std::filesystem::file_size(host(store::path::kEnableMarker)), 0u);
  EXPECT_EQ(modeOf(store::path::kEnableMarker), 0600);
  EXPECT_TRUE(SpringBoardClass::toEnableVellgardPro(false));
  EXPECT_FALSE(SpringBoardClass::isVellgardProEnabled());
  EXPECT_TRUE(SpringBoardClass::toEnableVellgardPro(false));  // already gone: no error
}

TEST_F(SettingsClassesTest, KillFileCarriesOneIdentifierOnce) {
  // With no kill file, reading gives none.
  EXPECT_TRUE(PhotosCameraClass::getToDeleteAppIDAndDelete().isNone());
  EXPECT_TRUE(PhotosCameraClass::writeTempDeleteAppID(std::nullopt));
  EXPECT_FALSE(exists(store::path::kTempKillFile));

  ASSERT_TRUE(PhotosCameraClass::writeTempDeleteAppID("com.apple.mobileslideshow"));
  // A second write replaces the first identifier rather than adding to it.
  ASSERT_TRUE(PhotosCameraClass::writeTempDeleteAppID("com.apple.camera"));  // replaces
  EXPECT_EQ(modeOf(store::path::kTempKillFile), 0600);
  // Reading returns the identifier and deletes the file, so a second read finds none.
  EXPECT_EQ(PhotosCameraClass::getToDeleteAppIDAndDelete(), ns::Value("com.apple.camera"));
  EXPECT_FALSE(exists(store::path::kTempKillFile));
  EXPECT_TRUE(PhotosCameraClass::getToDeleteAppIDAndDelete().isNone());
}

TEST_F(SettingsClassesTest, AFileWrittenByOneClassReadsInTheOtherTwo) {
  using Write = std::function<bool(const std::optional<ns::Dictionary>&)>;
  using Read = std::function<ns::Value(std::optional<std::string_view>, bool)>;
  const std::pair<const char*, Write> writers[] = {
      {"panel", &PanelClass::writeDictToSave},
      {"springboard", &SpringBoardClass::writeDictToSave},
      {"photos-camera", &PhotosCameraClass::writeDictToSave},
  };
  const std::pair<const char*, Read> readers[] = {
      {"panel", &PanelClass::getObjectWithKey},
      {"springboard", &SpringBoardClass::getObjectWithKey},
      {"photos-camera", &PhotosCameraClass::getObjectWithKey},
  };
  const ns::Array lockList{ns::Dictionary{{store::key::kBundleID, "com.apple.camera"},
                                          {store::key::kPassword, "1234"},
                                          {store::key::kIsFolder, false}}};
  // Each round removes the file first, so the writer under test creates it.
  for (const auto& [writerName, write] : writers) {
    ns::fs::removeItem(store::path::kSettingsFile);
    ASSERT_TRUE(write(
        ns::Dictionary{{store::key::kIdentifiers, lockList}, {store::key::kDelayLock, true}}));
    for (const auto& [readerName, read] : readers) {
      SCOPED_TRACE(std::string(writerName) + " -> " + readerName);
      EXPECT_EQ(read(store::key::kIdentifiers, false), ns::Value(lockList));
      EXPECT_EQ(read(store::key::kDelayLock, true), ns::Value(true));
    }
    // Exactly the two written keys are present, so no writer adds keys of its own.
    EXPECT_EQ(SpringBoardClass::readWholeSettings()->size(), 2u);
  }
}

TEST_F(SettingsClassesTest, AnUnreadableFileReadsAsNoDataEverywhere) {
  // 64 bytes that the reads must treat as an unreadable settings file.
  ASSERT_TRUE(ns::fs::writeAtomically(store::path::kSettingsFile, ns::Data(64, 0x7f)));
  EXPECT_NO_THROW({
    EXPECT_TRUE(SpringBoardClass::doesVGPPlistFileExist());
    EXPECT_TRUE(SpringBoardClass::getObjectWithKey("DelayLock", false).isNone());
    EXPECT_EQ(SpringBoardClass::getObjectWithKey("DelayLock", true), ns::Value(false));
    EXPECT_EQ(PanelClass::getObjectWithKey("DelayLock", true), ns::Value(false));
    EXPECT_FALSE(PanelClass::doesObjectExistInSettingsForKey("DelayLock"));
    EXPECT_FALSE(SpringBoardClass::readWholeSettings().has_value());
    EXPECT_TRUE(SpringBoardClass::removeObjectForMyKey("DelayLock"));  // nothing to remove from
  });
  EXPECT_EQ(std::filesystem::file_size(host(store::path::kSettingsFile)), 64u);  // untouched
}

TEST_F(SettingsClassesTest, PathChoiceFollowsTheHomeDirectory) {
  struct Case {
    const char* home;
    std::string homeFile;    // where module reads, writes and removals go
    std::string reloadFile;  // where the existence test and the full reload look
  };
  const Case cases[] = {
      {"/var/mobile", store::path::kSettingsFile, store::path::kSettingsFile},
      {kContainerHome, kContainerSettings, store::path::kSettingsFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    // Home is pointed at the case's directory, and removing /var clears both candidate files
    // before the case runs.
    setHome(c.home);
    ns::fs::removeItem("/var");
    // The home-relative path follows home, while the reload path is the absolute settings path in
    // both cases.
    EXPECT_EQ(store::settingsFilePath(store::SettingsPath::HomeRelative), c.homeFile);
    EXPECT_EQ(store::settingsFilePath(store::SettingsPath::HomeWhenMobile), c.reloadFile);

    // A module write goes to the home-relative file.
    ASSERT_TRUE(SpringBoardClass::writeDictToSave(ns::Dictionary{{"Where", "home"}}));
    EXPECT_TRUE(exists(c.homeFile));
    // The existence test looks only at the reload path, so in the container case it finds nothing.
    EXPECT_EQ(SpringBoardClass::doesVGPPlistFileExist(), exists(c.reloadFile));

    // A panel write goes to the absolute path.
    ASSERT_TRUE(PanelClass::writeDictToSave(ns::Dictionary{{"Where", "absolute"}}));
    // A full reload with no argument reads the reload path and so sees the panel's value.
    EXPECT_EQ(SpringBoardClass::readWholeSettings()->at("Where"), ns::Value("absolute"));
    const bool sameFile = c.homeFile == c.reloadFile;
    // In the container case, the home-relative file still holds the module's value.
    EXPECT_EQ(SpringBoardClass::readWholeSettings(store::SettingsPath::HomeRelative)->at("Where"),
              ns::Value(sameFile ? "absolute" : "home"));
    // A module read first needs the file at the reload path, which the panel write provided, and
    // then reads the home-relative file.
    EXPECT_EQ(PhotosCameraClass::getObjectWithKey("Where", false),
              ns::Value(sameFile ? "absolute" : "home"));
  }
}

TEST_F(SettingsClassesTest, TheModuleReadNeedsTheFileAtTheReloadPath) {
  // In a container home with only the home-relative file, the existence test
  // (absolute path) fails first, so the read gives none.
  setHome(kContainerHome);
  ASSERT_TRUE(SpringBoardClass::writeDictToSave(ns::Dictionary{{"A", "1"}}));
  // The existence test looks at the absolute path, where nothing was written.
  EXPECT_FALSE(SpringBoardClass::doesVGPPlistFileExist());
  EXPECT_TRUE(SpringBoardClass::getObjectWithKey("A", false).isNone());
  // Unlike the panel, the module gives none here even with the boolean flag.
  EXPECT_TRUE(SpringBoardClass::getObjectWithKey("A", true).isNone());
}

}  // namespace
