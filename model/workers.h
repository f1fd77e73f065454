#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#if KELVOR_THREADS
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace kelvor {

// The cores this process may run on: a process confined to some (taskset, a container's limit)
// gains nothing from more threads, and loses to their waiting on one another.
unsigned UsableCores();

// Threads that run the pieces of one job side by side, for work whose pieces are independent
// and whose results do not depend on who runs which: scoring a critter is a pure function of
// its genome and the target. The caller's own thread takes part, so one worker means no
// threads at all. A build without threads (KELVOR_THREADS off, as for a web page, which has no
// threads of its own) runs every job on the caller's thread, with the same results.
class TWorkers {
public:
    // Every core when Count is 0.
    explicit TWorkers(unsigned Count = 0);
    ~TWorkers();
    TWorkers(const TWorkers&) = delete;
    TWorkers& operator=(const TWorkers&) = delete;

#if KELVOR_THREADS
    unsigned Count() const {
        return static_cast<unsigned>(Threads.size()) + 1;
    }
#else
    unsigned Count() const {
        return 1;
    }
#endif

    using TPiece = std::function<void(size_t Begin, size_t End)>;
    // Runs Piece over [0, Size) cut into pieces of about MinPiece or more, and returns once
    // every piece is done; a piece that throws stops the job, and the exception reaches the
    // caller.
    void ForEachPiece(size_t Size, size_t MinPiece, const TPiece& Piece);

#if KELVOR_THREADS
private:
    void Serve();
    void RunPieces();

    std::vector<std::jthread> Threads;
    std::mutex Lock;
    std::condition_variable Wake;
    std::condition_variable Done;
    // The job at hand, under Lock; Generation tells the threads a new one has come.
    const TPiece* Job = nullptr;
    size_t JobSize = 0;
    size_t PieceSize = 0;
    size_t NextPiece = 0;
    size_t Busy = 0;
    uint64_t Generation = 0;
    bool Stopping = false;
    std::exception_ptr Failure;
#endif
};

}  // namespace kelvor
