/*
 * Runs the settings inspector tool as a child process on a temporary device root and checks its
 * exit status, its output and what it did to the settings file. inspect spawns the binary with
 * standard input, output and error tied to files under root_, waits for it and returns the status
 * and both texts; inspectDevice adds --root so the tool works on the same simulated device the
 * store in this process reads. Status 0 means success, 1 a failed operation and 2 wrong usage, and
 * errors are one line. Results are also checked through the store and module API.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/foundation/property_list.h"
#include "store/data_aes.h"
#include "store/module_settings_file.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tests/store/temp_device.h"
#include "tools/settings_inspector/json.h"

// Passed to posix_spawn so the child gets this process's environment.
extern char** environ;

namespace {

// The status stays -1 until a run sets it.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SettingsInspectorTest : public store_test::TempDeviceTest {
 protected:
  // Runs the inspector with `args`; standard input from `input`.
  ToolRun inspect(std::vector<std::string> args, const std::string& input = "") {
    const std::filesystem::path in = root_ / "stdin", out = root_ / "stdout",
                                err = root_ / "stderr";
    std::ofstream(in) << input;
    // The tool path is both argv[0] and the file spawned; posix_spawn does not search PATH, so it
    // must be a full path.
    args.insert(args.begin(), VGP_SETTINGS_INSPECTOR);
    std::vector<char*> argv;
    // The pointers point into `args`, which outlives the spawn, so they stay valid.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptors 0, 1 and 2 are opened in the child before the tool starts, so everything it
    // prints lands in the files.
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ToolRun run;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    // Death by a signal maps to 128 plus the signal, the shell convention, so it never equals 0, 1
    // or 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readText(out);
    run.err = readText(err);
    return run;
  }
  ToolRun inspectDevice(std::vector<std::string> args, const std::string& input = "") {
    // --root and its value go before the command, where global options belong.
    args.insert(args.begin(), {"--root", root_.string()});
    return inspect(std::move(args), input);
  }

  std::filesystem::path settingsHost() const { return host(store::path::kSettingsFile); }
  void putSettingsBytes(const ns::Data& bytes) {
    ASSERT_TRUE(ns::fs::writeAtomically(store::path::kSettingsFile, bytes));
  }
  void putSettings(const ns::Dictionary& settings, std::string_view passphrase = "quietharbor") {
    putSettingsBytes(*store::sealSettings(settings, passphrase));
  }
  std::filesystem::path writeHostFile(const std::string& name, const ns::Data& bytes) {
    const std::filesystem::path path = root_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
  }
  static ns::Data xmlOf(const ns::Value& value) {
    return *ns::serializePropertyList(value, ns::PlistFormat::Xml).value.data();
  }
};

// True only for non-empty text whose one newline is its last character: "x\n" passes, while "x"
// and "a\nb\n" do not.
bool oneLine(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST_F(SettingsInspectorTest, HelpDescribesEveryCommand) {
  const ToolRun run = inspect({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* word : {"check", "show", "get", "set", "remove", "import", "--root", "--file",
                           "--passphrase", "--passphrase-file"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

// Each case is a misuse: no --root, both --root and --file, no command, an unknown command, a
// missing key or value, an unknown option to show or the tool itself, or --root with no value.
TEST_F(SettingsInspectorTest, WrongUsageExitsTwoWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"check"},
      {"--root", "/tmp", "--file", "/tmp/x", "check"},
      {"--root", root_.string()},
      {"--root", root_.string(), "frobnicate"},
      {"--root", root_.string(), "get"},
      {"--root", root_.string(), "set", "OnlyKey"},
      {"--root", root_.string(), "show", "--yaml"},
      {"--root", root_.string(), "--colour", "check"},
      {"--root"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const ToolRun run = inspect(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(oneLine(run.err)) << run.err;
  }
}

TEST_F(SettingsInspectorTest, SetGetShowAndRemoveRoundTrip) {
  ASSERT_EQ(inspectDevice({"set", "DelayLock", "true"}).status, 0);
  // Values are JSON; the escaped quote in the password must come back escaped again in the JSON
  // that show prints.
  ASSERT_EQ(inspectDevice({"set", "Identifiers",
                           R"([{"BundleID": "com.apple.camera", "Password": "12\"34",
                                "IsFolder": false}])"})
                .status,
            0);
  ASSERT_EQ(inspectDevice({"set", "Count", "-12"}).status, 0);
  ASSERT_EQ(inspectDevice({"set", "Ratio", "1.0"}).status, 0);

  const ns::Dictionary expected{
      {"DelayLock", true},
      {"Identifiers",
       ns::Array{ns::Dictionary{
           {"BundleID", "com.apple.camera"}, {"Password", "12\"34"}, {"IsFolder", false}}}},
      {"Count", -12},
      {"Ratio", 1.0},
  };
  // The store reads what the tool wrote.
  EXPECT_EQ(store::SettingsFile(store::path::kSettingsFile).read().settings, expected);
  EXPECT_EQ(store::ModuleSettingsFile::getObjectWithKey("DelayLock", true), ns::Value(true));

  EXPECT_EQ(inspectDevice({"get", "Count"}).out, "-12\n");
  // "1.0" stays a real through the store and prints back as "1.0", not "1".
  EXPECT_EQ(inspectDevice({"get", "Ratio"}).out, "1.0\n");
  const ToolRun xml = inspectDevice({"show", "--xml"});
  ASSERT_EQ(xml.status, 0);
  EXPECT_EQ(ns::parsePropertyList(ns::Data(xml.out.begin(), xml.out.end())).value,
            ns::Value(expected));
  const ToolRun json = inspectDevice({"show"});
  ASSERT_EQ(json.status, 0);
  EXPECT_NE(json.out.find(R"("Password": "12\"34")"), std::string::npos) << json.out;

  ASSERT_EQ(inspectDevice({"remove", "Count"}).status, 0);
  const ToolRun gone = inspectDevice({"get", "Count"});
  EXPECT_EQ(gone.status, 1);
  EXPECT_TRUE(oneLine(gone.err));
}

// Each case pairs an exit status with a word the check report must contain; cutting a whole block
// can fail at decryption or at unarchiving, so only "no" is looked for.
TEST_F(SettingsInspectorTest, CheckSaysWhatIsWrong) {
  struct Case {
    const char* what;
    std::optional<ns::Data> bytes;
    int status;
    const char* says;
  };
  const ns::Data good = *store::sealSettings({{"A", "1"}, {"B", true}}, "quietharbor");
  const Case cases[] = {
      {"no file", std::nullopt, 1, "exists: no"},
      {"good", good, 0, "keys (2): A B"},
      {"random", ns::Data(77, 0x3c), 1, "decrypts: no"},
      {"truncated", ns::Data(good.begin(), good.end() - 16), 1, "no"},
      {"not an archive", *store::aes::encryptWithString(ns::Data(40, 'x'), "quietharbor"), 1,
       "unarchives: no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ns::fs::removeItem(store::path::kSettingsFile);
    if (c.bytes) putSettingsBytes(*c.bytes);
    const ToolRun run = inspectDevice({"check"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
  }
}

// Every case must exit 1 with a one-line error and leave the settings file byte for byte as it
// was; devices, pipes, folders and oversized files must be refused without hanging.
TEST_F(SettingsInspectorTest, BadInputFailsInOneLineAndLeavesTheFileAlone) {
  const ns::Data good = *store::sealSettings({{"A", "1"}}, "quietharbor");
  const std::filesystem::path arrayPlist = writeHostFile("array.plist", xmlOf(ns::Array{"a"}));
  const std::filesystem::path junk = writeHostFile("junk.plist", ns::Data(50, 0x01));
  const std::filesystem::path huge = writeHostFile("huge.plist", {});
  std::filesystem::resize_file(huge, store::kMaxSettingsFileBytes + 1);  // sparse
  const std::filesystem::path pipe = root_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody ever writes to it
  const std::filesystem::path longKey = writeHostFile("long-key.txt", ns::Data(5000, 'k'));
  struct Case {
    const char* what;
    ns::Data file;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"wrong passphrase", good, {"--passphrase", "other", "set", "B", "1"}},
      {"wrong passphrase remove", good, {"--passphrase", "other", "remove", "A"}},
      {"truncated file", ns::Data(good.begin(), good.end() - 3), {"set", "B", "1"}},
      {"random file", ns::Data(64, 0x42), {"remove", "A"}},
      {"malformed value", good, {"set", "B", "{\"x\": "}},
      {"null value", good, {"set", "B", "null"}},
      {"trailing text", good, {"set", "B", "true false"}},
      {"NUL in text", good, {"set", "B", R"("a\u0000b")"}},
      {"lone surrogate", good, {"set", "B", R"("\ud83d")"}},
      {"integer too large", good, {"set", "B", "9223372036854775808"}},
      {"missing key", good, {"remove", "Nope"}},
      {"import array", good, {"import", arrayPlist.string()}},
      {"import junk", good, {"import", junk.string()}},
      {"import missing", good, {"import", (root_ / "none.plist").string()}},
      {"show wrong passphrase", good, {"--passphrase", "other", "show"}},
      {"text that is not UTF-8", good, {"set", "SafetyWord", "\"\xc3\""}},
      {"key that is not UTF-8", good, {"set", "Caf\xe9", "true"}},
      {"import a device", good, {"import", "/dev/zero"}},
      {"import a pipe", good, {"import", pipe.string()}},
      {"import a huge file", good, {"import", huge.string()}},
      {"import a folder", good, {"import", root_.string()}},
      {"passphrase from a device", good, {"--passphrase-file", "/dev/zero", "get", "A"}},
      {"passphrase from a pipe", good, {"--passphrase-file", pipe.string(), "get", "A"}},
      {"passphrase file too long", good, {"--passphrase-file", longKey.string(), "get", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putSettingsBytes(c.file);
    const ToolRun run = inspectDevice(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(oneLine(run.err)) << run.err;
    // A failed run must not have touched the file, which a byte compare shows.
    EXPECT_EQ(readText(settingsHost()), std::string(c.file.begin(), c.file.end()));
  }
  // A passphrase on standard input is one line, not an endless stream.
  const ToolRun endless =
      inspectDevice({"--passphrase-file", "-", "get", "A"}, std::string(5000, 'k'));
  EXPECT_EQ(endless.status, 1);
  EXPECT_NE(endless.err.find("longer than 4 KiB"), std::string::npos) << endless.err;
  // Nothing was kept aside either: no write was attempted.
  for (const auto& entry : std::filesystem::directory_iterator(settingsHost().parent_path())) {
    EXPECT_EQ(entry.path().string().find(".unreadable-"), std::string::npos) << entry.path();
  }
}

// NaN and the infinities have no JSON form, so show prints them as the strings "nan", "inf" and
// "-inf" while 0.5 stays a number; non-ASCII text must survive.
TEST_F(SettingsInspectorTest, ShowPrintsJsonThatParsesEvenForRealsJsonCannotHold) {
  const double inf = std::numeric_limits<double>::infinity();
  putSettings({{"NaN", std::nan("")}, {"Up", inf}, {"Down", -inf}, {"Half", 0.5}, {"Text", "ü 😀"}});
  const ToolRun run = inspectDevice({"show"});
  ASSERT_EQ(run.status, 0) << run.err;
  const ns::Result parsed = tools::parseJson(run.out);
  ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << run.out;
  EXPECT_EQ(parsed.value,
            ns::Value(ns::Dictionary{
                {"NaN", "nan"}, {"Up", "inf"}, {"Down", "-inf"}, {"Half", 0.5}, {"Text", "ü 😀"}}));
  EXPECT_EQ(inspectDevice({"get", "Down"}).out, "\"-inf\"\n");
  // The help text documents that spelling.
  EXPECT_NE(inspect({"--help"}).out.find("\"nan\""), std::string::npos);
}

TEST_F(SettingsInspectorTest, ImportRepairsAnUnreadableFileAndKeepsTheOldOne) {
  const ns::Data junk(48, 0x5a);
  putSettingsBytes(junk);
  const ns::Dictionary repaired{{"UniversalPassword", "1234"}, {"Identifiers", ns::Array{}}};
  const std::filesystem::path plist = writeHostFile("repaired.plist", xmlOf(repaired));

  const ToolRun run = inspectDevice({"import", plist.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The line ends with the kept file's path and a newline; the path is usable as printed from this
  // process.
  EXPECT_NE(run.out.find("kept the unreadable file as "), std::string::npos);
  EXPECT_EQ(*store::ModuleSettingsFile::readWholeSettings(), repaired);

  // Everything after " as " is the path; the trailing newline is dropped before reading.
  const std::string keptPath = run.out.substr(run.out.find(" as ") + 4);
  EXPECT_EQ(readText(keptPath.substr(0, keptPath.size() - 1)),
            std::string(junk.begin(), junk.end()));
}

// The passphrase is given as an argument, as a line on standard input and as a file; a trailing
// newline is not part of it.
TEST_F(SettingsInspectorTest, OtherPassphrasesAndDirectFiles) {
  putSettings({{"A", "1"}}, "another key");
  EXPECT_EQ(inspectDevice({"--passphrase", "another key", "get", "A"}).out, "\"1\"\n");
  EXPECT_EQ(inspectDevice({"--passphrase-file", "-", "get", "A"}, "another key\n").out, "\"1\"\n");
  const std::filesystem::path keyFile = root_ / "key.txt";
  std::ofstream(keyFile) << "another key\n";
  EXPECT_EQ(inspectDevice({"--passphrase-file", keyFile.string(), "set", "B", "[1, 2]"}).status, 0);
  EXPECT_EQ(store::SettingsFile(store::path::kSettingsFile, "another key").read().settings,
            (ns::Dictionary{{"A", "1"}, {"B", ns::Array{1, 2}}}));

  const ToolRun direct =
      inspect({"--file", settingsHost().string(), "--passphrase", "another key", "check"});
  EXPECT_EQ(direct.status, 0);
  EXPECT_NE(direct.out.find("keys (2): A B"), std::string::npos) << direct.out;
}

}  // namespace
