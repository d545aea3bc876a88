// A second OS process on a simulated device, driven by the Darwin notification
// test over its standard input and output.
//
//   darwin_peer DEVICE_ROOT NAME...
//
// Observes every NAME and prints "ready" once it listens. Prints "received
// NAME" for each delivery. Reads commands, one a line: "post NAME" posts NAME
// and prints "posted NAME". Ends at the end of its input.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/run_loop.h"

namespace {

void say(const std::string& line) {
  std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::perror("darwin_peer");
}

void onNotification(void*, const std::string& name) { say("received " + name); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: darwin_peer DEVICE_ROOT NAME...\n");
    return 2;
  }
  ns::fs::setDeviceRoot(argv[1]);
  for (int i = 2; i < argc; ++i) ns::darwin::addObserver(nullptr, &onNotification, argv[i]);

  ns::RunLoop& loop = ns::RunLoop::main();
  std::string input;
  loop.addSource(STDIN_FILENO, [&] {
    char buffer[256];
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      loop.stop();
      return;
    }
    input.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1)) {
      std::string command = input.substr(0, end);
      if (command.starts_with("post ")) {
        ns::darwin::post(command.substr(5));
        say("posted " + command.substr(5));
      }
    }
  });
  say("ready");
  loop.run();
  return 0;
}
