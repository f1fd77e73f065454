/*
 * Splits a job into pieces shared between a pool of threads and the caller. ForEachPiece publishes
 * the job under Lock and wakes the pool; whoever joins takes pieces in RunPieces until none are
 * left or one has thrown, and the last to leave signals Done. The fields describe a single job, so
 * calls must not overlap.
 */
#include "workers.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>

namespace kelvor {

unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t Allowed;
    if (sched_getaffinity(0, sizeof Allowed, &Allowed) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&Allowed));
    }
#endif
    return std::thread::hardware_concurrency();
}

TWorkers::TWorkers(unsigned Count) {
    if (Count == 0) {
        // hardware_concurrency may return 0 when it cannot tell.
        Count = std::max(1u, UsableCores());
    }
    for (unsigned I = 1; I < Count; ++I) {
        Threads.emplace_back([this] { Serve(); });
    }
}

TWorkers::~TWorkers() {
    {
        std::lock_guard Guard(Lock);
        Stopping = true;
    }
    Wake.notify_all();
}

void TWorkers::ForEachPiece(size_t Size, size_t MinPiece, const TPiece& Piece) {
    if (Size == 0) {
        return;
    }
    // A few pieces a thread, so that one slow piece does not hold the rest up.
    const size_t Pieces =
        std::min<size_t>(Count() * 4, (Size + MinPiece - 1) / std::max<size_t>(MinPiece, 1));
    if (Threads.empty() || Pieces <= 1) {
        Piece(0, Size);
        return;
    }
    {
        std::lock_guard Guard(Lock);
        Job = &Piece;
        JobSize = Size;
        // Rounded up so the pieces cover Size: 1000 items with MinPiece 100 on four workers make
        // min(16, 10) = 10 pieces of 100.
        PieceSize = (Size + Pieces - 1) / Pieces;
        NextPiece = 0;
        Failure = nullptr;
        ++Generation;
        ++Busy;  // the caller
    }
    Wake.notify_all();
    RunPieces();
    std::unique_lock Guard(Lock);
    Done.wait(Guard, [this] { return Busy == 0; });
    Job = nullptr;
    if (Failure) {
        std::rethrow_exception(Failure);
    }
}

void TWorkers::Serve() {
    uint64_t Seen = 0;
    for (;;) {
        {
            std::unique_lock Guard(Lock);
            // Seen keeps a thread from joining the same job twice, and the null check keeps a late
            // waker out of a job whose caller has already finished.
            Wake.wait(Guard, [&] { return Stopping || (Generation != Seen && Job != nullptr); });
            if (Stopping) {
                return;
            }
            Seen = Generation;
            ++Busy;
        }
        RunPieces();
    }
}

void TWorkers::RunPieces() {
    for (;;) {
        size_t Begin;
        const TPiece* Piece;
        {
            std::lock_guard Guard(Lock);
            // After a failure no new piece is handed out, but pieces already running go on to
            // their end.
            if (Failure || NextPiece * PieceSize >= JobSize) {
                if (--Busy == 0) {
                    Done.notify_all();
                }
                return;
            }
            Begin = NextPiece++ * PieceSize;
            Piece = Job;
        }
        try {
            (*Piece)(Begin, std::min(Begin + PieceSize, JobSize));
        } catch (...) {
            std::lock_guard Guard(Lock);
            // Only the first exception is kept for the caller.
            if (!Failure) {
                Failure = std::current_exception();
            }
        }
    }
}

}  // namespace kelvor
