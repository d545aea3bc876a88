// Scenario commands about the device's files and identity: the settings file
// a scenario inspects, device files and modules it adds or removes, and what
// the device reports about itself.
//
//   expect-setting UniversalPassword "1234"
//   expect-settings-keys DontShowPasswordDelayBool
//   device-file create /Library/MobileSubstrate/DynamicLibraries/VellgardLite.dylib
//   device-identity machine iPhone6,1
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/device/device_identity.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "platform/substrate/module_loader.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tools/settings_inspector/json.h"

namespace sim {
namespace {

// One line of JSON: strings quoted, keys sorted, booleans as true/false.
std::string compactJson(const ns::Value& value) {
  // Both sides of expectSetting pass through this function, so two values count as equal exactly
  // when their printouts match, whatever spacing the scenario wrote.
  switch (value.kind()) {
    case ns::Value::Kind::Boolean:
      return value.boolValue() ? "true" : "false";
    case ns::Value::Kind::Integer:
    case ns::Value::Kind::Real:
      return value.description();
    case ns::Value::Kind::String: {
      // Only a double quote and a backslash get a backslash before them, so a"b prints as "a\"b".
      // Every other character, control characters included, is copied as it is.
      std::string out = "\"";
      for (char c : *value.string())
        out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
      return out + "\"";
    }
    case ns::Value::Kind::Array: {
      std::string out;
      // The separator depends on whether out is still empty, so the first element gets none: an
      // array of 1 and 2 prints as [1, 2].
      for (const ns::Value& v : *value.array()) out += (out.empty() ? "" : ", ") + compactJson(v);
      return "[" + out + "]";
    }
    case ns::Value::Kind::Dictionary: {
      std::string out;
      // Each entry prints as the quoted key, a colon and space, then its value, with entries
      // joined by a comma and space, e.g. {"a": 1, "b": true}.
      for (const auto& [k, v] : *value.dictionary())
        out += (out.empty() ? "\"" : ", \"") + k + "\": " + compactJson(v);
      return "{" + out + "}";
    }
    // Any other kind prints as null when the value holds nothing, and otherwise as the value's own
    // description.
    default:
      return value.isNone() ? "null" : value.description();
  }
}

// The settings file is read again on every call. When a caller passes problem and the read yields
// no data, problem gets a short reason: "no settings file" for a missing file, otherwise the
// store's description of the status. When there is data, problem is left untouched.
ns::Dictionary currentSettings(std::string* problem = nullptr) {
  store::SettingsRead read = store::SettingsFile(store::path::kSettingsFile).read();
  if (problem && !read.hasData())
    *problem = read.status == store::ReadStatus::Missing
                   ? "no settings file"
                   : std::string(store::describe(read.status));
  return read.settings;
}

// The reason is printed first, then one line per key with its compact JSON value, so a file that
// cannot be read still prints why.
void showSettingsFile(Simulator& device, const CommandLine&) {
  std::string problem;
  ns::Dictionary settings = currentSettings(&problem);
  if (!problem.empty()) device.say("settings file: " + problem);
  for (const auto& [key, value] : settings) device.say(key + " = " + compactJson(value));
}

void expectSetting(Simulator& device, const CommandLine& line) {
  (void)device;
  const std::string& key = line.arg(0);
  // The expected value is everything after the key, exactly as written, so spaces inside the JSON
  // survive word splitting: expect-setting K [1, 2] gives "[1, 2]".
  const std::string expectedText = line.textAfterArgs(1);
  ns::Dictionary settings = currentSettings();
  auto found = settings.find(key);
  // A missing key compares as the bare word absent. A stored string "absent" prints with quotes,
  // so it does not match that word.
  const std::string actual = found == settings.end() ? "absent" : compactJson(found->second);
  std::string expected = expectedText;
  if (expectedText != "absent") {
    // Parsing and then reprinting makes formatting irrelevant: both {"a":1} and { "a" : 1 } become
    // {"a": 1} before the comparison.
    ns::Result parsed = tools::parseJson(expectedText);
    if (!parsed.ok()) throw UsageError("expect-setting KEY JSON|absent: " + parsed.error);
    expected = compactJson(parsed.value);
  }
  if (actual != expected)
    throw ExpectationFailed("setting " + key + " = " + expected, key + " = " + actual);
}

void expectSettingsKeys(Simulator&, const CommandLine& line) {
  // Every word after the command is an expected key. Sorting lets a scenario list the keys in any
  // order. The comparison is element by element, so listing a key twice makes the check fail.
  std::vector<std::string> expected(line.words.begin() + 1, line.words.end());
  std::sort(expected.begin(), expected.end());
  std::string problem;
  std::vector<std::string> actual;
  for (const auto& [key, value] : currentSettings(&problem)) actual.push_back(key);
  auto list = [](const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& k : keys) text += (text.empty() ? "" : " ") + k;
    return text.empty() ? std::string("(none)") : text;
  };
  // With no keys expected and none present, both lists are empty and the check passes. When the
  // file could not be read, the failure shows the reason instead of the key list.
  if (actual != expected)
    throw ExpectationFailed("settings keys " + list(expected),
                            problem.empty() ? list(actual) : problem);
}

void expectFile(Simulator&, const CommandLine& line) {
  const std::string& path = line.arg(0);
  // choiceArg rejects any word other than present or absent as a usage error. fileExists answers
  // for folders as well as files.
  const std::string& expected = choiceArg(line, 1, {"present", "absent"});
  const std::string actual = ns::fs::fileExists(path) ? "present" : "absent";
  if (actual != expected) throw ExpectationFailed(path + " " + expected, actual);
}

void deviceFile(Simulator& device, const CommandLine& line) {
  const bool create = choiceArg(line, 0, {"create", "remove"}) == "create";
  const std::string& path = line.arg(1);
  // Only device paths starting with a slash are accepted. The empty check comes first, because
  // front() on an empty string is undefined.
  if (path.empty() || path.front() != '/') throw UsageError("device-file: PATH is a device path");
  // For create, the parent folders up to and including the last slash are made first. /a/b/c.dylib
  // makes /a/b/ and then the empty file; /x makes just "/". The && skips creating the file when
  // the folders could not be made.
  bool done = create ? ns::fs::createDirectories(path.substr(0, path.rfind('/') + 1)) &&
                           ns::fs::createEmptyFile(path)
                     : ns::fs::removeItem(path);
  if (!done) throw SimError(std::string("cannot ") + (create ? "create " : "remove ") + path);
  device.say(path + (create ? " created" : " removed"));
}

void deviceIdentity(Simulator& device, const CommandLine& line) {
  const std::string& key = choiceArg(line, 0, {"model", "name", "version", "machine", "screen"});
  const std::string value = line.textAfterArgs(1);
  ns::Value current;
  // The current identity is read first so that changing one key keeps the others. When the file is
  // missing, current stays default-constructed and the identity is built from that.
  if (auto bytes = ns::fs::readFile(device::kIdentityFile))
    current = ns::parsePropertyList(*bytes).value;
  device::Identity identity = device::identityFromPropertyList(current);
  // choiceArg has limited key to the five words, so exactly one branch runs. The value is the rest
  // of the line, so a name may contain spaces.
  if (key == "model") identity.model = value;
  if (key == "name") identity.name = value;
  if (key == "version") identity.systemVersion = value;
  if (key == "machine") identity.machine = value;
  if (key == "screen") {  // WIDTHxHEIGHT in points
    double width = 0, height = 0;
    char by = 0;
    // sscanf must fill all three fields and the middle one must be x. 320x568 passes. 320 x 568
    // reads a space as the separator and fails. 320x0 fails the positive check.
    if (std::sscanf(value.c_str(), "%lf%c%lf", &width, &by, &height) != 3 || by != 'x' ||
        width <= 0 || height <= 0)
      throw UsageError("device-identity screen WIDTHxHEIGHT, e.g. 320x568");
    identity.screenWidth = width;
    identity.screenHeight = height;
  }
  // The whole identity is written back as an XML property list. Either a failed serialization or a
  // failed atomic write becomes a SimError.
  ns::Result bytes =
      ns::serializePropertyList(ns::Value(device::toPropertyList(identity)), ns::PlistFormat::Xml);
  if (!bytes.ok() || !ns::fs::writeAtomically(device::kIdentityFile, *bytes.value.data()))
    throw SimError("cannot write the device identity");
  device.say("device " + key + ": " + value + " (for processes started from now on)");
}

void uninstallModule(Simulator& device, const CommandLine& line) {
  const std::string& name = line.arg(0);
  // The name must be a bare file name with no slash and no leading dot, so names such as ../x or
  // a/b are refused before any path is built.
  if (name.empty() || name.find('/') != std::string::npos || name.front() == '.')
    throw UsageError("'" + name + "' is not a plain module name");
  const std::string folder = substrate::kModulesFolder;
  // The library and its filter plist are both removed, and neither result is checked, so the
  // command reports the uninstall whether or not the files were there.
  ns::fs::removeItem(folder + "/" + name + ".dylib");
  ns::fs::removeItem(folder + "/" + name + ".plist");
  device.say("uninstalled " + name + " (processes that loaded it keep it until they end)");
}

// Each registrar adds its command to the shared list while the program starts. Its fields are:
// name, usage, summary, minimum and maximum argument counts, whether it is an expectation, and the
// function that runs it.
const CommandRegistrar kCommands[] = {
    CommandRegistrar({"show-settings-file", "show-settings-file",
                      "prints every key of the settings file", 0, 0, false, &showSettingsFile}),
    CommandRegistrar({"expect-setting", "expect-setting KEY JSON|absent",
                      "checks one key of the settings file", 2, kAnyCount, true, &expectSetting}),
    CommandRegistrar({"expect-settings-keys", "expect-settings-keys [KEY...]",
                      "checks that the settings file holds exactly these keys", 0, kAnyCount, true,
                      &expectSettingsKeys}),
    CommandRegistrar({"expect-file", "expect-file PATH present|absent",
                      "checks whether a device file or folder exists", 2, 2, true, &expectFile}),
    CommandRegistrar({"device-file", "device-file create|remove PATH",
                      "creates an empty device file, or removes a file or folder", 2, 2, false,
                      &deviceFile}),
    CommandRegistrar({"device-identity", "device-identity model|name|version|machine|screen VALUE",
                      "sets what the device reports (UIDevice, hw.machine, the screen's "
                      "WIDTHxHEIGHT in points)",
                      2, kAnyCount, false, &deviceIdentity}),
    CommandRegistrar({"uninstall-module", "uninstall-module NAME",
                      "removes an installed module and its filter from the device", 1, 1, false,
                      &uninstallModule}),
};

}  // namespace
}  // namespace sim
