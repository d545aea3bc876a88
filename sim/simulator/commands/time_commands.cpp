// Notifications and the passing of time.
#include <cstdio>
#include <string>

#include "sim/simulator/command.h"
#include "sim/simulator/simulator.h"

namespace sim {
namespace {

std::string clockText(double seconds) {
  char text[32];
  // %g keeps the clock short: 0.5 prints "0.5" and 2.0 prints "2", while very large or small
  // values switch to exponent form.
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

void post(Simulator& device, const CommandLine& line) {
  device.post(line.arg(0));
  device.say("posted " + line.arg(0));
}

void wait(Simulator& device, const CommandLine& line) {
  device.wait(secondsArg(line, 0));
  // The reported time is device.now() after the wait, the shared clock's value, not the number
  // given.
  device.say("clock at " + clockText(device.now()) + " s");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar(
        {"post", "post NAME", "posts a Darwin notification to every process", 1, 1, false, &post}),
    CommandRegistrar({"wait", "wait SECONDS",
                      "lets time pass; every process's timers run in deadline order", 1, 1, false,
                      &wait}),
};

}  // namespace
}  // namespace sim
