/*
 * Tests substrate::loadModules against a modules folder built fresh for each case in a temporary
 * device root. Each Case lists filter plists, copies of the loader test module, files that are not
 * shared objects, and the process bundle identifier. The test compares the names loadModules
 * returns, looks for expected fragments in the log, and reads the lines the test module logs when
 * it runs. From those lines it checks that each loaded module's entry ran once, in load order. Two
 * further tests cover a missing folder and a filter in binary plist form.
 */
#include "platform/substrate/module_loader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/process_info.h"
#include "platform/foundation/property_list.h"

namespace {

namespace stdfs = std::filesystem;

constexpr const char* kSpringBoard = "com.apple.springboard";

// Puts the given body as the value of the Filter key in a top-level dictionary.
std::string filterXml(const std::string& filterBody) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<plist version=\"1.0\"><dict><key>Filter</key>" +
         filterBody + "</dict></plist>\n";
}

// Builds a Filter dictionary whose Bundles array holds one string per id. No ids gives an empty
// array.
std::string bundlesXml(const std::vector<std::string>& ids) {
  std::string array = "<dict><key>Bundles</key><array>";
  for (const std::string& id : ids) array += "<string>" + id + "</string>";
  return filterXml(array + "</array></dict>");
}

// What the modules folder holds for one case.
struct Case {
  const char* title;
  std::vector<std::pair<std::string, std::string>> filters;  // NAME.plist, contents
  std::vector<std::string> modules;     // NAME.dylib, a copy of the test module
  std::vector<std::string> notModules;  // NAME.dylib that is not a shared object
  std::string bundleId = kSpringBoard;
  std::vector<std::string> loaded;  // expected result, in order
  std::vector<std::string> logged;  // each appears in some logged line
};

// Cases are filled by position: title, filters, modules, notModules, bundleId, loaded, logged.
// bundleId must therefore be written out to reach the later fields. A bundle matches only exactly,
// and com.apple.UIKit matches any application. The expected order C, a, b puts uppercase before
// lowercase.
const Case kCases[] = {
    {"MatchingFilterLoads",
     {{"A", bundlesXml({kSpringBoard})}},
     {"A"},
     {},
     kSpringBoard,
     {"A"},
     {"loader test module ran from A.dylib"}},
    {"OneOfSeveralBundles",
     {{"A", bundlesXml({"com.apple.Preferences", kSpringBoard})}},
     {"A"},
     {},
     kSpringBoard,
     {"A"},
     {}},
    {"OtherBundleIsNotLoaded",
     {{"A", bundlesXml({"com.apple.Preferences"})}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {}},
    {"BundleMatchIsExact",
     {{"A", bundlesXml({"com.apple.SpringBoard", "com.apple"})}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {}},
    {"UIKitReachesEveryApplication",
     {{"A", bundlesXml({"com.apple.UIKit"})}},
     {"A"},
     {},
     "com.example.journal",
     {"A"},
     {}},
    {"OtherFrameworkIsNotLoaded",
     {{"A", bundlesXml({"com.apple.MobileCoreServices"})}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {}},
    {"EmptyBundlesLoadNothing", {{"A", bundlesXml({})}}, {"A"}, {}, kSpringBoard, {}, {}},
    {"AlphabeticalOrder",
     {{"b", bundlesXml({kSpringBoard})},
      {"a", bundlesXml({kSpringBoard})},
      {"C", bundlesXml({kSpringBoard})}},
     {"a", "b", "C"},
     {},
     kSpringBoard,
     {"C", "a", "b"},
     {}},
    {"ModuleWithoutFilterIsIgnored", {}, {"A"}, {}, kSpringBoard, {}, {}},
    {"NotAPropertyList",
     {{"A", "this is not a plist"}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"DynamicLibraries/A.plist: not a property list"}},
    {"TopLevelNotADictionary",
     {{"A", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: the top level is not a dictionary"}},
    {"NoFilter",
     {{"A",
       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Bundles</key><array>"
       "<string>com.apple.springboard</string></array></dict></plist>"}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: no Filter dictionary"}},
    {"FilterNotADictionary",
     {{"A", filterXml("<string>com.apple.springboard</string>")}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: Filter is not a dictionary"}},
    {"NoBundles",
     {{"A", filterXml("<dict><key>Executables</key><array/></dict>")}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: Filter has no Bundles array"}},
    {"BundlesNotAnArray",
     {{"A", filterXml("<dict><key>Bundles</key><string>com.apple.springboard</string></dict>")}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: Filter has no Bundles array"}},
    {"BundlesWithANumber",
     {{"A", filterXml("<dict><key>Bundles</key><array><string>com.apple.springboard</string>"
                      "<integer>7</integer></array></dict>")}},
     {"A"},
     {},
     kSpringBoard,
     {},
     {"A.plist: Bundles holds a value that is not a string"}},
    {"MissingModule",
     {{"A", bundlesXml({kSpringBoard})}},
     {},
     {},
     kSpringBoard,
     {},
     {"A.dylib: missing beside its filter"}},
    {"ModuleThatDoesNotLoad",
     {{"A", bundlesXml({kSpringBoard})}},
     {},
     {"A"},
     kSpringBoard,
     {},
     {"A.dylib: does not load"}},
    {"BadEntriesDoNotStopTheOthers",
     {{"A", "garbage"}, {"B", bundlesXml({kSpringBoard})}, {"C", bundlesXml({kSpringBoard})}},
     {"A", "B"},
     {"C"},
     kSpringBoard,
     {"B"},
     {"A.plist: not a property list", "loader test module ran from B.dylib",
      "C.dylib: does not load"}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.title; }

class ModuleLoader : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so pattern then holds the made directory's path.
    char pattern[] = "/tmp/vgp-loader-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    // File manager paths resolve inside the temporary root from here on.
    ns::fs::setDeviceRoot(root_);
    // Log lines go to a sink that drops them. The test reads them back through ns::loggedLines.
    ns::setLogSink([](const std::string&) {});
  }
  void TearDown() override { stdfs::remove_all(root_); }

  // Creates the modules folder under the device root if needed, then returns its host path.
  // Helpers can call it before each write.
  stdfs::path modulesFolder() {
    ns::fs::createDirectories(substrate::kModulesFolder);
    return *ns::fs::hostPath(substrate::kModulesFolder);
  }
  void write(const std::string& file, const std::string& contents) {
    std::ofstream(modulesFolder() / file, std::ios::binary) << contents;
  }

  stdfs::path root_;
};

TEST_P(ModuleLoader, LoadsWhatTheFiltersName) {
  const Case& c = GetParam();
  for (const auto& [name, contents] : c.filters) write(name + ".plist", contents);
  for (const std::string& name : c.modules)
    stdfs::copy_file(VGP_LOADER_TEST_MODULE, modulesFolder() / (name + ".dylib"));
  // Text content cannot be loaded as a shared object, which exercises the "does not load" path.
  for (const std::string& name : c.notModules) write(name + ".dylib", "not an ELF file");
  // The loader matches filters against this bundle identifier.
  ns::ProcessInfo::set({c.bundleId, "/var/mobile"});

  std::vector<std::string> loaded = substrate::loadModules();

  EXPECT_EQ(loaded, c.loaded);
  const std::vector<std::string>& lines = ns::loggedLines();
  for (const std::string& expected : c.logged) {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(expected) != l.npos; }))
        << "no logged line contains: " << expected;
  }
  // Each loaded module's entry point ran once, in loading order; no other ran.
  std::vector<std::string> ran;
  for (const std::string& line : lines)
    if (line.starts_with("loader test module ran from ")) ran.push_back(line.substr(28));
  std::vector<std::string> expectedRuns;
  for (const std::string& name : c.loaded) expectedRuns.push_back(name + ".dylib");
  EXPECT_EQ(ran, expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Filters, ModuleLoader, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

// No fixture here: the temporary root has no modules folder, and loading must return an empty
// list.
TEST(ModuleLoaderFolder, NoModulesFolderLoadsNothing) {
  char pattern[] = "/tmp/vgp-loader-test-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  ns::fs::setDeviceRoot(pattern);
  ns::ProcessInfo::set({kSpringBoard, "/var/mobile"});
  EXPECT_TRUE(substrate::loadModules().empty());
  stdfs::remove_all(pattern);
}

TEST(ModuleFilter, ReadsBinaryPropertyLists) {
  ns::Value filter =
      ns::Dictionary{{"Filter", ns::Dictionary{{"Bundles", ns::Array{"com.apple.camera"}}}}};
  // A binary plist checks that parseFilter reads that format as well as the XML used above.
  ns::Result bytes = ns::serializePropertyList(filter, ns::PlistFormat::Binary);
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  substrate::Filter parsed = substrate::parseFilter(*bytes.value.data());
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // names matches the listed bundle and nothing else.
  EXPECT_TRUE(parsed.names("com.apple.camera"));
  EXPECT_FALSE(parsed.names("com.apple.springboard"));
}

}  // namespace
