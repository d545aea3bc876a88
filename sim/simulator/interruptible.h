// Waiting that Ctrl-C and termination signals cut short.
//
//   sim::installStopHandlers();        // SIGINT, SIGTERM, SIGHUP; SIGPIPE ignored
//   std::string line;
//   while (sim::readLine(0, line)) run(line);   // throws sim::Interrupted on a signal
#pragma once

#include <string>

namespace sim {

void installStopHandlers();
// The signal that asked the simulator to stop, or 0.
int stopSignal();
// Throws Interrupted when a stop signal has arrived.
void throwIfStopped();

// Reads one line (without its line break) from `fd`. False at end of input.
bool readLine(int fd, std::string& line);
// Waits for `fd` to become readable for at most `seconds`. False on timeout.
bool waitReadable(int fd, double seconds);
void sleepFor(double seconds);

}  // namespace sim
