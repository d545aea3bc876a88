// What a person sees: the screen printout, and expectations about a view and
// what is inside it. The printout's grammar is in
// platform/uikit/screen_printout.h.
//
//   screen                                  # the front application, SpringBoard's windows over it
//   screen com.apple.Preferences            # one process, in front or not
//   expect-within UIAlertView | "Please enter your password:"
//   expect-not-within AppsCustomView (203.5,324 60x80) | image "Vellgard
#include <algorithm>

#include "sim/simulator/command.h"
#include "sim/simulator/device_screen.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

void screen(Simulator& device, const CommandLine& line) {
  std::vector<std::string> lines =
      line.argCount() == 1 ? printProcess(processScreen(device, device.require(line.arg(0))))
                           : DeviceScreen::look(device).printout();
  for (const std::string& l : lines) device.say(l);
}

std::size_t indentOf(const std::string& line) { return line.find_first_not_of(' '); }

// Whether a line containing `outer` has, in its own block (itself and the
// more indented lines under it), a line containing `inner`.
bool within(const std::vector<std::string>& lines, const std::string& outer,
            const std::string& inner) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(outer) == std::string::npos) continue;
    if (lines[i].find(inner) != std::string::npos) return true;
    for (std::size_t j = i + 1; j < lines.size() && indentOf(lines[j]) > indentOf(lines[i]); ++j)
      if (lines[j].find(inner) != std::string::npos) return true;
  }
  return false;
}

// "OUTER | INNER", each without the blanks around the bar.
std::pair<std::string, std::string> outerAndInner(const CommandLine& line) {
  const std::string text = line.textAfterArgs(0);
  const std::size_t bar = text.find(" | ");
  if (bar == std::string::npos) throw UsageError("usage: " + line.words[0] + " OUTER | INNER");
  return {text.substr(0, bar), text.substr(bar + 3)};
}

void expectWithin(Simulator& device, const CommandLine& line) {
  auto [outer, inner] = outerAndInner(line);
  if (!within(device.lastStepOutput(), outer, inner))
    throw ExpectationFailed("a line containing \"" + inner + "\" within \"" + outer + "\"",
                            "none (look at the printout above)");
}

void expectNotWithin(Simulator& device, const CommandLine& line) {
  auto [outer, inner] = outerAndInner(line);
  if (within(device.lastStepOutput(), outer, inner))
    throw ExpectationFailed("no line containing \"" + inner + "\" within \"" + outer + "\"",
                            "one (look at the printout above)");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"screen", "screen [BUNDLEID]",
                      "shows what a person sees (or what one process shows), a view a line", 0, 1,
                      false, &screen}),
    CommandRegistrar({"expect-within", "expect-within OUTER | INNER",
                      "checks that a line of the last step containing OUTER has a line containing "
                      "INNER in it (itself or a line indented under it)",
                      3, kAnyCount, true, &expectWithin}),
    CommandRegistrar({"expect-not-within", "expect-not-within OUTER | INNER",
                      "checks that no line of the last step containing OUTER has a line "
                      "containing INNER in it",
                      3, kAnyCount, true, &expectNotWithin}),
};

}  // namespace
}  // namespace sim
