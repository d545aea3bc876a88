// What a person sees: the screen printout, its picture, and expectations
// about a view and what is inside it. The printout's grammar is in
// platform/uikit/screen_printout.h.
//
//   screen                                  # the front application, SpringBoard's windows over it
//   screen com.apple.Preferences            # one process, in front or not
//   screenshot home.png                     # the same as a picture (PNG)
//   screenshot settings.png com.apple.Preferences
//   expect-within UIAlertView | "Please enter your password:"
//   expect-not-within AppsCustomView (203.5,324 60x80) | image "Vellgard
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

#include "sim/simulator/command.h"
#include "sim/simulator/device_picture.h"
#include "sim/simulator/device_screen.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

// A name made of the characters a file name may safely hold.
std::string fileNamePart(const std::string& name) {
  std::string safe;
  for (char c : name)
    safe += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
  return safe;
}

// With --screenshots DIR: the step's picture, numbered, with the process's name.
void keepStepPicture(Simulator& device, const std::string& process,
                     const std::function<gfx::Image()>& draw) {
  if (!device.screenshotsFolder()) return;
  char number[16];
  std::snprintf(number, sizeof number, "%03d-", device.nextScreenshotNumber());
  savePicture(draw(), *device.screenshotsFolder() / (number + fileNamePart(process) + ".png"));
}

void screen(Simulator& device, const CommandLine& line) {
  if (line.argCount() == 1) {
    HostProcess& process = device.require(line.arg(0));
    const ui::ScreenTree tree = processScreen(device, process);
    for (const std::string& l : printProcess(tree)) device.say(l);
    keepStepPicture(device, process.bundleId(),
                    [&] { return pictureOfProcess(device, process, tree); });
    return;
  }
  const DeviceScreen shown = DeviceScreen::look(device);
  for (const std::string& l : shown.printout()) device.say(l);
  const std::string& front = shown.state().front;
  keepStepPicture(device, front.empty() ? kSpringBoard : front,
                  [&] { return pictureOfScreen(device, shown); });
}

void screenshot(Simulator& device, const CommandLine& line) {
  const std::string& file = line.arg(0);
  const std::string ending = file.size() >= 4 ? file.substr(file.size() - 4) : "";
  if (ending != ".png" && ending != ".PNG")
    throw UsageError("screenshot writes PNG pictures: give a file name ending in .png");
  if (line.argCount() == 2) {
    HostProcess& process = device.require(line.arg(1));
    savePicture(pictureOfProcess(device, process, processScreen(device, process)), file);
  } else {
    savePicture(pictureOfScreen(device, DeviceScreen::look(device)), file);
  }
  device.say("saved " + file);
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
    CommandRegistrar({"screenshot", "screenshot FILE.png [BUNDLEID]",
                      "draws what screen shows into a PNG file (a path on this machine, "
                      "relative to the working folder, missing folders made); replaces a file, "
                      "never anything else",
                      1, 2, false, &screenshot}),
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
