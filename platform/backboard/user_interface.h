// Restarting the device's user interface, as ending backboardd does on the
// device: every process of the user interface ends, SpringBoard starts again,
// and each module loads afresh. A process only asks; the device carries it
// out (the simulator, which owns the processes, checks for the request).
//
//   backboard::restartUserInterface();        // asks; returns at once
//   // in the simulator, after the step:
//   if (backboard::restartRequested()) { restartEveryProcess(); backboard::clearRestartRequest(); }
//
// The request is the device file kRestartRequestFile, holding the bundle
// identifier of the process that asked.
#pragma once

namespace backboard {

inline constexpr char kRestartRequestFile[] = "/var/run/backboardd.restart";

// False when the request cannot be written.
bool restartUserInterface();
bool restartRequested();
void clearRestartRequest();

}  // namespace backboard
