// vgp-settings-inspector: looks into and repairs the encrypted settings file.
// Run with --help for the commands.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "store/passphrase.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "tools/settings_inspector/json.h"

namespace {

// The prefix of every error line that main writes to standard error.
constexpr char kName[] = "vgp-settings-inspector";

// Printed by run when --help or -h appears anywhere among the arguments, since that check comes
// before any other parsing.
constexpr char kHelp[] =
    R"(Usage: vgp-settings-inspector (--root DIR | --file PATH) [KEY OPTION] COMMAND [ARGS]

Looks into or repairs the encrypted settings file of a device.

Where the file is (one of):
  --root DIR              a simulated device root; the file is
                          DIR/var/mobile/Library/Preferences/com.vexa.vellgardpro.ios8.plist
  --file PATH             the settings file itself

Key (default: the passphrase the system was built with):
  --passphrase TEXT       for a file made with another passphrase (other users
                          can see command lines: prefer --passphrase-file)
  --passphrase-file PATH  the first line of PATH is the passphrase ("-": standard input);
                          a regular file of at most 4 KiB

Commands:
  check                   whether the file exists, decrypts and unarchives, and its keys;
                          exits 1 when it gives no settings
  show [--xml]            the settings as JSON, or as an XML property list; reals
                          that JSON cannot hold print as the strings "nan", "inf"
                          and "-inf"
  get KEY                 one value as JSON, printed as show prints it
  set KEY JSON            stores a value written as JSON: true, 12, 1.5, "text", [...], {...}
  remove KEY              removes one key
  import PLIST            writes a plain property-list dictionary (XML or binary; a
                          regular file of at most 4 MiB) as the encrypted settings
                          file, replacing what is there

Writes replace the file whole and atomically, holding the store's lock, and
refuse text that is not valid UTF-8. set and remove refuse a file that does not
read; import replaces it, keeping the old file beside it as
<file>.unreadable-<time>.

Exit status: 0 done, 1 the file or the input is bad, 2 wrong usage.
)";

// A failure to report in one line, with the exit status it ends with.
struct Failure {
  std::string message;
  // 1 means a bad file or bad input; usage raises it to 2. main returns it as the exit status.
  int status = 1;
};

Failure usage(const std::string& message) { return {message + " (see --help)", 2}; }

// Inputs are small; a device, a pipe or a huge file is a mistake.
constexpr std::size_t kMaxImportBytes = store::kMaxSettingsFileBytes;
// 4096 bytes, the limit for both passphraseFromStandardInput and --passphrase-file.
constexpr std::size_t kMaxPassphraseBytes = 4096;

// Rounds down to whole units: 4096 gives "4 KiB", 1500 gives "1 KiB" and 4 MiB gives "4 MiB".
std::string sizeText(std::size_t bytes) {
  return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MiB"
                            : std::to_string(bytes >> 10) + " KiB";
}

// The bytes of a regular file of at most `limit` bytes, or a failure saying
// why not.
ns::Data readInput(const std::string& path, std::size_t limit) {
  // Errors from status are kept in ec and ignored. A path that does not exist skips both checks
  // and fails at readHostFile with "cannot read". The size check comes before the read so that an
  // oversized file gets its own message.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw Failure{path + " is not a regular file"};
  }
  if (std::filesystem::exists(status) && std::filesystem::file_size(path, ec) > limit) {
    throw Failure{path + " is larger than " + sizeText(limit)};
  }
  std::optional<ns::Data> bytes = ns::fs::readHostFile(path, limit);
  if (!bytes) throw Failure{"cannot read " + path};
  return std::move(*bytes);
}

// Strips any trailing run of CR and LF, so "secret\r\n" gives "secret".
std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

// The first line of standard input, of at most kMaxPassphraseBytes.
std::string passphraseFromStandardInput() {
  std::string line;
  // Stops at the first newline or at end of input without storing the newline. The limit trips
  // only once the line passes 4096 bytes, so a 4096-byte line is accepted, and withoutLineEnd
  // drops a CR left by CRLF input.
  for (char c; std::cin.get(c) && c != '\n';) {
    line += c;
    if (line.size() > kMaxPassphraseBytes) {
      throw Failure{"the passphrase on standard input is longer than " +
                    sizeText(kMaxPassphraseBytes)};
    }
  }
  return withoutLineEnd(line);
}

struct Options {
  std::optional<std::string> root;
  std::optional<std::string> file;
  std::optional<std::string> passphrase;
  std::vector<std::string> command;  // the command and its arguments
};

// Options count only before the command word. Once command is non-empty, every later argument,
// even one starting with "--", is kept as an argument, so "show --xml" and "set K -1" work. A
// repeated --root or --file keeps the last value, and a second passphrase option is refused.
Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i past the value so the loop does not read the value again as an argument.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw usage(arg + " needs a value");
      return args[++i];
    };
    if (!options.command.empty()) {
      options.command.push_back(arg);
    } else if (arg == "--root") {
      options.root = value();
    } else if (arg == "--file") {
      options.file = value();
    } else if (arg == "--passphrase") {
      if (options.passphrase) throw usage("give the passphrase once");
      options.passphrase = value();
    } else if (arg == "--passphrase-file") {
      if (options.passphrase) throw usage("give the passphrase once");
      const std::string& path = value();
      if (path == "-") {
        // Standard input is read here, while the options are parsed and before the command runs.
        options.passphrase = passphraseFromStandardInput();
      } else {
        const ns::Data bytes = readInput(path, kMaxPassphraseBytes);
        const std::string text(bytes.begin(), bytes.end());
        // Only the first line counts; with no newline, find gives npos and the whole file is used.
        options.passphrase = withoutLineEnd(text.substr(0, text.find('\n')));
      }
    } else if (arg.rfind("--", 0) == 0) {
      throw usage("unknown option " + arg);
    } else {
      options.command.push_back(arg);
    }
  }
  // Exactly one of --root and --file must be given; both or neither is a usage error.
  if (options.root.has_value() == options.file.has_value()) {
    throw usage("give either --root DIR or --file PATH");
  }
  if (options.command.empty()) throw usage("no command");
  return options;
}

// Points the file layer at the file and returns its device path.
std::string locate(const Options& options) {
  // With --root, sets that directory as the device root and returns the store's fixed settings
  // path. With --file, sets the device root to "/" and uses the absolute, normalised host path as
  // the device path; for example, "a/./b/../c" becomes "a/c" under the working directory.
  std::error_code ec;
  if (options.root) {
    if (!std::filesystem::is_directory(*options.root, ec)) {
      throw Failure{"no such device root: " + *options.root};
    }
    ns::fs::setDeviceRoot(*options.root);
    return store::path::kSettingsFile;
  }
  const std::filesystem::path file = std::filesystem::absolute(*options.file, ec);
  if (ec) throw Failure{"bad path: " + *options.file};
  if (std::filesystem::is_directory(file, ec)) throw Failure{*options.file + " is a folder"};
  ns::fs::setDeviceRoot("/");
  return file.lexically_normal().string();
}

// count leaves out the command word, so "get KEY" has count 1 and needs two words.
void expectArguments(const std::vector<std::string>& command, std::size_t count, const char* form) {
  if (command.size() != count + 1) throw usage(std::string("usage: ") + form);
}

// The settings of a file that must read; one-line failures otherwise.
ns::Dictionary readable(const store::SettingsRead& read, const std::string& shown) {
  // Returns the settings whenever the read has data. Otherwise it throws, with its own message for
  // a missing file and a hint when decryption failed.
  if (read.hasData()) return read.settings;
  if (read.status == store::ReadStatus::Missing) throw Failure{shown + ": no such file"};
  std::string message = shown + ": " + std::string(store::describe(read.status));
  if (read.status == store::ReadStatus::NotDecrypted) {
    message += " (wrong passphrase, or not a settings file)";
  }
  throw Failure{message};
}

// Prints one line per stage and stops at the first stage that fails, returning 1. The stages are
// existence, readability, decryption, unarchiving and then whether a dictionary came out. Only a
// file that passes every stage gets its keys printed and returns 0.
int check(const store::SettingsFile& file, const std::string& shown) {
  const store::SettingsRead read = file.read();
  auto yesNo = [](bool yes) { return yes ? "yes" : "no"; };
  std::cout << "file: " << shown << "\n";
  std::cout << "exists: " << yesNo(read.status != store::ReadStatus::Missing) << "\n";
  if (read.status == store::ReadStatus::Missing) return 1;
  if (read.status == store::ReadStatus::NotReadable) {
    std::cout << "readable: no\n";
    return 1;
  }
  const bool decrypts = read.status != store::ReadStatus::NotDecrypted;
  std::cout << "decrypts: " << yesNo(decrypts);
  if (!decrypts) std::cout << " (" << read.detail << ")";
  std::cout << "\n";
  if (!decrypts) return 1;
  const bool archive = read.status != store::ReadStatus::NotArchive;
  std::cout << "unarchives: " << yesNo(archive);
  if (!archive) std::cout << " (" << read.detail << ")";
  std::cout << "\n";
  if (!archive) return 1;
  std::cout << "dictionary: " << yesNo(read.hasData()) << "\n";
  if (!read.hasData()) return 1;
  std::cout << "keys (" << read.settings.size() << "):";
  for (const auto& [key, value] : read.settings) std::cout << " " << key;
  std::cout << "\n";
  return 0;
}

void show(const store::SettingsFile& file, const std::string& shown, bool xml) {
  // A file that does not read fails through readable. The XML bytes are written as they are with
  // no newline added, while the JSON output gets one.
  const ns::Value settings(readable(file.read(), shown));
  if (!xml) {
    std::cout << tools::toJson(settings) << "\n";
    return;
  }
  const ns::Result plist = ns::serializePropertyList(settings, ns::PlistFormat::Xml);
  if (!plist.ok()) throw Failure{shown + ": cannot be shown as a property list: " + plist.error};
  const ns::Data& bytes = *plist.value.data();
  std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
}

// Runs `change` on the readable settings under the lock and writes the result.
void changeReadable(store::SettingsFile& file, const std::string& shown, bool createWhenMissing,
                    const std::function<void(ns::Dictionary&)>& change) {
  // A Failure from readable or change is stored instead of thrown through file.update, and the
  // callback returns no dictionary. The Failure is rethrown once update has returned, before
  // written is looked at.
  std::optional<Failure> refused;
  store::UpdateReport report;
  const bool written = file.update(
      [&](const store::SettingsRead& current) {
        std::optional<ns::Dictionary> next;
        try {
          // Only a missing file may start empty, and only when the caller allows it; every other
          // state that does not read is refused by readable.
          if (current.status == store::ReadStatus::Missing && createWhenMissing) {
            next.emplace();
          } else {
            next = readable(current, shown);
          }
          change(*next);
        } catch (const Failure& failure) {
          refused = failure;
          next.reset();
        }
        return next;
      },
      &report);
  if (refused) throw *refused;
  if (!written)
    throw Failure{shown + ": could not write the file (" + report.error + "); it is unchanged"};
}

// locate runs before the SettingsFile is built because it sets the device root that devicePath
// refers to.
int run(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    }
  }
  const Options options = parseOptions(args);
  const std::string devicePath = locate(options);
  // Messages use the host path when the device path maps to one, and the device path itself
  // otherwise.
  const std::string shown = ns::fs::hostPath(devicePath).value_or(devicePath).string();
  store::SettingsFile file(devicePath,
                           options.passphrase.value_or(std::string(store::defaultPassphrase())));
  const std::vector<std::string>& command = options.command;
  const std::string& name = command[0];

  if (name == "check") {
    expectArguments(command, 0, "check");
    return check(file, shown);
  }
  if (name == "show") {
    // Only "show" or "show --xml" is accepted; any other extra word is a usage error.
    const bool xml = command.size() == 2 && command[1] == "--xml";
    if (command.size() > 2 || (command.size() == 2 && !xml)) throw usage("usage: show [--xml]");
    show(file, shown, xml);
    return 0;
  }
  if (name == "get") {
    expectArguments(command, 1, "get KEY");
    // A file that does not read, or a missing key, fails with status 1.
    const ns::Dictionary settings = readable(file.read(), shown);
    const auto found = settings.find(command[1]);
    if (found == settings.end()) throw Failure{"no key " + command[1] + " in " + shown};
    std::cout << tools::toJson(found->second) << "\n";
    return 0;
  }
  if (name == "set") {
    expectArguments(command, 2, "set KEY JSON");
    // The JSON is parsed before update is called, so a bad value fails without touching the file.
    // A set on a missing file creates the file holding just this key.
    const ns::Result value = tools::parseJson(command[2]);
    if (!value.ok()) throw Failure{"bad JSON value: " + value.error};
    changeReadable(file, shown, true, [&](ns::Dictionary& settings) {
      settings.insert_or_assign(command[1], value.value);
    });
    return 0;
  }
  if (name == "remove") {
    expectArguments(command, 1, "remove KEY");
    // createWhenMissing is false here, so removing from a missing file fails with "no such file".
    changeReadable(file, shown, false, [&](ns::Dictionary& settings) {
      const auto found = settings.find(command[1]);
      if (found == settings.end()) throw Failure{"no key " + command[1] + " in " + shown};
      settings.erase(found);
    });
    return 0;
  }
  if (name == "import") {
    expectArguments(command, 1, "import PLIST");
    // The input is read and checked to be a dictionary before update. The callback ignores the
    // current read, so a settings file that does not read is replaced as well. report.keptAs is
    // non-empty when the old file was set aside.
    const ns::Data bytes = readInput(command[1], kMaxImportBytes);
    const ns::Result plist = ns::parsePropertyList(bytes);
    if (!plist.ok()) throw Failure{command[1] + ": not a property list: " + plist.error};
    if (!plist.value.isDictionary()) throw Failure{command[1] + ": not a dictionary"};
    store::UpdateReport report;
    const bool written = file.update(
        [&](const store::SettingsRead&) { return std::optional(*plist.value.dictionary()); },
        &report);
    const std::string& keptAs = report.keptAs;
    if (!written) {
      throw Failure{shown + ": could not write the file (" + report.error + "); it is unchanged"};
    }
    if (!keptAs.empty()) {
      std::cout << "kept the unreadable file as "
                << ns::fs::hostPath(keptAs).value_or(keptAs).string() << "\n";
    }
    return 0;
  }
  // Any command word not matched above ends here, with status 2.
  throw usage("unknown command " + name);
}

}  // namespace

// Passes every argument except the program name to run. A Failure exits with its own status and
// any other std::exception with 1; either way one line goes to standard error.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return run(args);
  } catch (const Failure& failure) {
    std::cerr << kName << ": " << failure.message << "\n";
    return failure.status;
  } catch (const std::exception& e) {
    std::cerr << kName << ": " << e.what() << "\n";
    return 1;
  }
}
