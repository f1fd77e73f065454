/*
 * Hands finished runs from the sweep's thread to one worker thread, which alone calls the store
 * while it serves. Save queues runs in Waiting; Serve takes the whole queue at once, writes it
 * with Lock released, and commits by count, by age or at the end. Lock guards the queue, the
 * counts and the flags, with Due waking the worker and Saved waking Save and Finish. A store error
 * sets Failed for good, which frees both waits.
 */
#include "store_saver.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace kelvor::sweep {

// The thread starts here and uses the other fields at once, so Worker must stay the last one
// declared.
TStoreSaver::TStoreSaver(TStore& Store, TPace Pace)
    : Store(Store), Pace(Pace), Worker([this] { Serve(); }) {}

// Serve writes and commits what still waits before it returns, so join may take as long as the
// disk does.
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
    // Failed is part of the condition because a stopped worker makes no more room; the run is then
    // dropped.
    Saved.wait(Guard, [this] { return Waiting.size() < Pace.Backlog || Failed; });
    if (Failed) {
        return;
    }
    Waiting.push_back(std::move(Result));
    // The saver is woken for the first run, to time its wait, and once Wake runs wait; not for
    // the runs between.
    if (Waiting.size() == 1) {
        FirstWaiting = std::chrono::steady_clock::now();
        Due.notify_one();
    } else if (Waiting.size() == Pace.Wake) {
        Due.notify_one();
    }
}

void TStoreSaver::NearEnd() {
    std::lock_guard Guard(Lock);
    Nearing = true;
    Due.notify_one();
}

// An empty queue is not enough: Serve empties Waiting before it writes, and written runs may still
// be uncommitted.
bool TStoreSaver::Finish() {
    std::unique_lock Guard(Lock);
    Ending = true;
    Due.notify_one();
    Saved.wait(Guard,
               [this] { return (Waiting.empty() && !Saving && Uncommitted == 0) || Failed; });
    return !Failed;
}

void TStoreSaver::Serve() {
    std::unique_lock Guard(Lock);
    for (;;) {
        if (Waiting.empty() && Uncommitted == 0) {
            Due.wait(Guard, [this] { return !Waiting.empty() || CheckpointDue() || Closing; });
            if (Waiting.empty() && !CheckpointDue()) {
                return;
            }
        }
        const auto Deadline = CommitDue();
        Due.wait_until(Guard, Deadline, [this] { return WakeDue(); });
        const bool CheckpointNow = CheckpointDue();
        // Marked before it is tried, so that the checkpoint happens at most once.
        Checkpointed = Checkpointed || CheckpointNow;
        // The runs about to be taken count too: with Batch 100, 90 uncommitted and 10 waiting make
        // a commit.
        const bool CommitNow = Ending || Closing || CheckpointNow ||
                               Uncommitted + Waiting.size() >= Pace.Batch ||
                               std::chrono::steady_clock::now() >= Deadline;
        std::vector<TRunResult> Taken(std::make_move_iterator(Waiting.begin()),
                                      std::make_move_iterator(Waiting.end()));
        Waiting.clear();
        // Taken while locked, since the next Save into the emptied queue sets FirstWaiting anew.
        if (Uncommitted == 0 && !Taken.empty()) {
            FirstUncommitted = Taken.front().Run;
            OpenSince = FirstWaiting;
        }
        Saving = true;
        Guard.unlock();
        bool Stored = true;
        try {
            Store.Add(Taken);
            if (CheckpointNow) {
                Store.Checkpoint();
            } else if (CommitNow) {
                Store.Commit();
            }
        } catch (const TStoreError& Error) {
            Stored = false;
            std::fprintf(stderr,
                         "kelvor-sweep: %s; run %llu and those after it go on without the store, "
                         "which keeps the runs it had\n",
                         Error.what(), static_cast<unsigned long long>(FirstUncommitted + 1));
        }
        Guard.lock();
        Saving = false;
        Uncommitted = CommitNow || !Stored ? 0 : Uncommitted + Taken.size();
        if (!Stored) {
            Failed = true;
            Waiting.clear();
        }
        Saved.notify_all();
        // Nothing more is given to a saver that failed, and it has nothing more to do.
        if (Failed) {
            return;
        }
    }
}

}  // namespace kelvor::sweep
