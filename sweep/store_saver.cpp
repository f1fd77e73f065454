#include "store_saver.h"

#include <cstdio>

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
        TRunResult Result = std::move(Waiting.front());
        Waiting.pop_front();
        Saving = true;
        Guard.unlock();
        bool Saved = true;
        try {
            Store.Save(Result);
        } catch (const TStoreError& Error) {
            Saved = false;
            std::fprintf(stderr,
                         "kelvor-sweep: %s; run %llu and those after it go on without the store, "
                         "which keeps the runs it had\n",
                         Error.what(), static_cast<unsigned long long>(Result.Run + 1));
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
