#include "store_saver.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace kelvor::sweep {

TStoreSaver::TStoreSaver(TStore& Store, size_t Backlog)
    : Store(Store), Backlog(Backlog), Worker([this] { Serve(); }) {}

TStoreSaver::~TStoreSaver() {
    {
        std::lock_guard Guard(Lock);
        Closing = true;
    }
    Changed.notify_all();
    Worker.join();
}

void TStoreSaver::Save(TRunResult Result) {
    std::unique_lock Guard(Lock);
    Changed.wait(Guard, [this] { return Waiting.size() < Backlog || Failed; });
    if (Failed) {
        return;
    }
    Waiting.push_back(std::move(Result));
    Changed.notify_all();
}

bool TStoreSaver::Finish() {
    std::unique_lock Guard(Lock);
    Changed.wait(Guard, [this] { return (Waiting.empty() && !Saving) || Failed; });
    return !Failed;
}

void TStoreSaver::Serve() {
    std::unique_lock Guard(Lock);
    for (;;) {
        Changed.wait(Guard, [this] { return !Waiting.empty() || Closing; });
        if (Waiting.empty()) {
            return;
        }
        // Every run waiting, in one transaction: while one commit waits on the disk, the
        // runs that came meanwhile are saved by the next, and a page the runs share is
        // written once for them all.
        std::vector<TRunResult> Batch(std::make_move_iterator(Waiting.begin()),
                                      std::make_move_iterator(Waiting.end()));
        Waiting.clear();
        Saving = true;
        Guard.unlock();
        bool Saved = true;
        try {
            Store.Save(Batch);
        } catch (const TStoreError& Error) {
            Saved = false;
            std::fprintf(stderr,
                         "kelvor-sweep: %s; run %llu and those after it go on without the store, "
                         "which keeps the runs it had\n",
                         Error.what(), static_cast<unsigned long long>(Batch.front().Run + 1));
        }
        Guard.lock();
        Saving = false;
        if (!Saved) {
            Failed = true;
            Waiting.clear();
        }
        Changed.notify_all();
    }
}

}  // namespace kelvor::sweep
