#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "run_result.h"
#include "store.h"

namespace kelvor::sweep {

// Saves runs in a store on a thread of its own, in the order they are given, so that the one
// who writes the outputs never waits on the disk: a commit that the machine's other writers
// hold up for a while holds up no run. The saver wakes once Wake runs wait, not at every run,
// to take a core from the runs only now and then, and writes them into the store's open
// transaction; that commits, each run whole, once Batch runs are in it or the first of them has
// waited Longest, and a run is saved once its transaction commits. Writing as the runs come
// leaves little for the end of the sweep, when every core but the saver's is idle. At most
// Backlog runs wait to be written; one more waits for room. The first run that cannot be saved
// is said on stderr, and no run after it is saved. The runs given are all saved (or given up)
// when Finish returns or the saver goes.
class TStoreSaver {
public:
    struct TPace {
        size_t Backlog;
        size_t Wake;
        size_t Batch;
        std::chrono::milliseconds Longest;
    };
    TStoreSaver(TStore& Store, TPace Pace);
    ~TStoreSaver();
    TStoreSaver(const TStoreSaver&) = delete;
    TStoreSaver& operator=(const TStoreSaver&) = delete;

    void Save(TRunResult Result);
    // Says that the sweep's last runs are being made: the saver commits what it has and
    // readies the store to be closed, while the cores finish them.
    void NearEnd();
    // Saves the runs given at once, waits for them, and says whether every one was saved.
    bool Finish();

private:
    void Serve();
    // Once Finish is called, the closing checkpoints instead, and the saver touches the store
    // no more once Finish returns.
    bool CheckpointDue() const { return Nearing && !Checkpointed && !Ending && !Closing; }
    bool WakeDue() const {
        return Waiting.size() >= Pace.Wake || CheckpointDue() || Ending || Closing;
    }
    // When the oldest run not yet committed must be.
    std::chrono::steady_clock::time_point CommitDue() const {
        return (Uncommitted > 0 ? OpenSince : FirstWaiting) + Pace.Longest;
    }

    TStore& Store;
    TPace Pace;
    std::mutex Lock;
    std::condition_variable Due;    // for the saver: runs to save, or the end
    std::condition_variable Saved;  // for the sweep: room, or every run saved
    std::deque<TRunResult> Waiting;
    std::chrono::steady_clock::time_point FirstWaiting;  // when the first of Waiting came
    size_t Uncommitted = 0;         // runs written into the store's open transaction
    uint64_t FirstUncommitted = 0;  // the first of them
    std::chrono::steady_clock::time_point OpenSince;  // when the first of them came
    bool Saving = false;        // runs taken from Waiting are being written or committed
    bool Nearing = false;       // NearEnd was called
    bool Checkpointed = false;  // and the saver has readied the store
    bool Ending = false;        // Finish was called: what waits is saved at once
    bool Closing = false;
    bool Failed = false;
    std::thread Worker;
};

}  // namespace kelvor::sweep
