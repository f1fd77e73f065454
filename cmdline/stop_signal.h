#pragma once

namespace kelvor::sim {

// SIGINT and SIGTERM as a request to stop: the run finishes the records it has begun, writes
// them, and then the process ends as killed by that signal, so that the shell sees the usual
// status. A second signal ends the process at once, as if nothing had been caught.

// Catches both signals, unless the process was started with them ignored.
void CatchStopSignals();
// The signal that asked to stop, or 0.
int StopSignal();
bool StopRequested();
// Ends the process by Signal with its default action.
[[noreturn]] void EndBySignal(int Signal);

}  // namespace kelvor::sim
