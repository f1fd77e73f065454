#include "store_saver.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace kelvor::sweep {

TStoreSaver::TStoreSaver(TStore& Store, TPace Pace)
    : Store(Store), Pace(Pace), Worker([this] { Serve(); }) {}

TStoreSaver::~TStoreSaver() {
    {
        std::lock_guard Guard(Lock);
        Closing = true;
    }
    Due.notify_one();
    Worker.join();
}

void TStoreSaver::Save(TRunResult Result) {
    std::unique_lock Guard(Lock);
    Saved.wait(Guard, [this] { return Waiting.size() < Pace.Backlog || Failed; });
    if (Failed) {
        return;
    }
    Waiting.push_back(std::move(Result));
    // The saver is woken for the first run, to time its wait, and for a full batch; not for
    // the runs between.
    if (Waiting.size() == 1) {
        FirstWaiting = std::chrono::steady_clock::now();
        Due.notify_one();
    } else if (Waiting.size() == Pace.Batch) {
        Due.notify_one();
    }
}

bool TStoreSaver::Finish() {
    std::unique_lock Guard(Lock);
    Ending = true;
    Due.notify_one();
    Saved.wait(Guard, [this] { return (Waiting.empty() && !Saving) || Failed; });
    return !Failed;
}

void TStoreSaver::Serve() {
    std::unique_lock Guard(Lock);
    for (;;) {
        Due.wait(Guard, [this] { return !Waiting.empty() || Closing; });
        if (Waiting.empty()) {
            return;
        }
        Due.wait_until(Guard, FirstWaiting + Pace.Longest, [this] { return BatchDue(); });
        // Every run waiting, in one transaction: a page the runs share is written once for
        // them all, and the runs that came while a commit waited on the disk go in the next.
        std::vector<TRunResult> Batch(std::make_move_iterator(Waiting.begin()),
                                      std::make_move_iterator(Waiting.end()));
        Waiting.clear();
        Saving = true;
        Guard.unlock();
        bool Stored = true;
        try {
            Store.Save(Batch);
        } catch (const TStoreError& Error) {
            Stored = false;
            std::fprintf(stderr,
                         "kelvor-sweep: %s; run %llu and those after it go on without the store, "
                         "which keeps the runs it had\n",
                         Error.what(), static_cast<unsigned long long>(Batch.front().Run + 1));
        }
        Guard.lock();
        Saving = false;
        if (!Stored) {
            Failed = true;
            Waiting.clear();
        }
        Saved.notify_all();
    }
}

}  // namespace kelvor::sweep
