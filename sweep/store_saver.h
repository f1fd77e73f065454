#pragma once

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
// hold up for a while holds up no run. The runs that wait are saved together, each whole,
// and a run is saved once its transaction commits. At most Backlog runs wait to be saved; one more
// waits for room. The first run that cannot be saved is said on stderr, and no run after it is
// saved. The runs given are all saved (or given up) when Finish returns or the saver goes.
class TStoreSaver {
public:
    TStoreSaver(TStore& Store, size_t Backlog);
    ~TStoreSaver();
    TStoreSaver(const TStoreSaver&) = delete;
    TStoreSaver& operator=(const TStoreSaver&) = delete;

    void Save(TRunResult Result);
    // Waits for the runs given, and says whether every one was saved.
    bool Finish();

private:
    void Serve();

    TStore& Store;
    size_t Backlog;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<TRunResult> Waiting;
    bool Saving = false;  // a run taken from Waiting is being saved
    bool Closing = false;
    bool Failed = false;
    std::thread Worker;
};

}  // namespace kelvor::sweep
