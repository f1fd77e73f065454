#pragma once

#include <stop_token>
#include <thread>

namespace kelvor::sim {

// SIGINT and SIGTERM as a request to stop: the program finishes the records it has begun,
// writes them, and then ends as killed by that signal, so that the shell sees the usual
// status. A second signal ends the process at once, as if nothing had been caught.
//
// While a TStopSignals lives, either signal (unless the process was started with it ignored)
// requests a stop of Token(); the runs look at the token between cycles. One lives at a time.
class TStopSignals {
public:
    TStopSignals();
    ~TStopSignals();
    TStopSignals(const TStopSignals&) = delete;
    TStopSignals& operator=(const TStopSignals&) = delete;

    std::stop_token Token() const { return Source.get_token(); }
    // The signal that asked to stop, or 0.
    int Signal() const;

private:
    std::stop_source Source;
    int Wake[2] = {-1, -1};  // the pipe through which the handler wakes Watcher
    std::thread Watcher;
};

// Ends the process by Signal with its default action.
[[noreturn]] void EndBySignal(int Signal);

}  // namespace kelvor::sim
