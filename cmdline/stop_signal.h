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
// The same request from a front end that learns of a stop otherwise (Python's Ctrl+C), and
// forgetting it once the runs have stopped, so that the next ones run again.
void AskToStop(int Signal);
void ForgetStopRequest();
// Ends the process by Signal with its default action.
[[noreturn]] void EndBySignal(int Signal);

}  // namespace kelvor::sim
