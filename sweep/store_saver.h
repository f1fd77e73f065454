#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "run_result.h"
#include "store.h"

namespace kelvor::sweep {

// Saves runs in a store on a thread of its own, in the order they are given, so that the one
// who writes the outputs never waits on the disk: a commit that the machine's other writers
// hold up for a while holds up no run. The runs are saved together, each whole, once Batch of
// them wait or the first of them has waited Longest, and a run is saved once its transaction
// commits: the saver wakes once a batch, not at every run, to take a core from the runs. At
// most Backlog runs wait to be saved; one more waits for room. The first run that cannot be
// saved is said on stderr, and no run after it is saved. The runs given are all saved (or
// given up) when Finish returns or the saver goes.
class TStoreSaver {
public:
    struct TPace {
        size_t Backlog;
        size_t Batch;
        std::chrono::milliseconds Longest;
    };
    TStoreSaver(TStore& Store, TPace Pace);
    ~TStoreSaver();
    TStoreSaver(const TStoreSaver&) = delete;
    TStoreSaver& operator=(const TStoreSaver&) = delete;

    void Save(TRunResult Result);
    // Saves the runs given at once, waits for them, and says whether every one was saved.
    bool Finish();

private:
    void Serve();
    bool BatchDue() const { return Waiting.size() >= Pace.Batch || Ending || Closing; }

    TStore& Store;
    TPace Pace;
    std::mutex Lock;
    std::condition_variable Due;    // for the saver: runs to save, or the end
    std::condition_variable Saved;  // for the sweep: room, or every run saved
    std::deque<TRunResult> Waiting;
    std::chrono::steady_clock::time_point FirstWaiting;  // when the first of Waiting came
    bool Saving = false;                                 // runs taken from Waiting are being saved
    bool Ending = false;  // Finish was called: what waits is saved at once
    bool Closing = false;
    bool Failed = false;
    std::thread Worker;
};

}  // namespace kelvor::sweep
