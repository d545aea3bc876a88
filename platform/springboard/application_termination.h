// Ending an application's process from SpringBoard. A signal sent with
// posix::kill to the pid of a running application (its SBApplication record)
// ends that application: its process is ended, its record forgets the pid,
// and when it was in front the home screen comes back. A pid that no running
// application has is not SpringBoard's to signal (ESRCH).
//
//   sb::setProcessTerminator([](const std::string& bundleId, int pid) { endHostProcess(pid); });
//   posix::kill(camera->pid, SIGKILL);   // camera->pid is 0 afterwards
#pragma once

#include <functional>
#include <string>

namespace sb {

// Ends the real process behind an application; the simulator sets it. By
// default nothing runs behind a record, so there is nothing to end.
using ProcessTerminator = std::function<void(const std::string& bundleIdentifier, int pid)>;
void setProcessTerminator(ProcessTerminator terminator);

// Ends the running application whose pid is `pid`; false when none has it.
bool terminateApplicationWithPid(int pid);

// The process behind an application has started as `pid`, or has ended by
// itself: its record follows. Unknown applications are ignored.
void applicationStarted(const std::string& bundleIdentifier, int pid);
void applicationExited(const std::string& bundleIdentifier);

}  // namespace sb
