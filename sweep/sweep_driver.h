#pragma once

#include <cstdint>
#include <cstdio>
#include <stop_token>
#include <string>

#include "output/text_output.h"
#include "ranks.h"
#include "store.h"
#include "sweep.h"

namespace kelvor::sweep {

// Where rank 0 writes: the table, and the summary and the chart when asked for (opened before
// the sweep starts, so that a bad path stops it before any output).
struct TSweepOutputs {
    sim::TOutput* Table = nullptr;
    sim::TOutput* Summary = nullptr;
    std::FILE* Plot = nullptr;
    std::FILE* Progress = nullptr;  // where to show the runs done, if anywhere
    TStore* Store = nullptr;        // with --store, on rank 0
};

// The sweep's end, for the exit status.
struct TSweepEnd {
    uint64_t RunsEnded = 0;  // on rank 0: the runs done or failed, from the first, in order
    int FailedRuns = 0;
    bool Interrupted = false;  // a stop request, here or on another rank, ended it early
    bool StoreFailed = false;  // a run could not be saved, and the store took no more
};

// Runs this rank's share of the sweep on Jobs threads (see TRunShares: the ranks share the
// runs as they have threads). Rank 0 takes every run's result in order, its own and the others',
// and writes the table's rows as they come, a line on stderr for a run that failed, and at the end
// the summary and the chart; the others send it their results. A stop requested of Stop begins no
// more runs: those under way are finished, and the summary and the chart describe the runs ended
// before the first that was not. With a store, the runs it holds are read from it, not made
// again, and each run made is saved in it, on a thread of its own (see TStoreSaver); a run that
// cannot be saved is said on stderr, and the sweep goes on without the store (which keeps what
// it had).
// Throws sim::TWriteError when an output cannot be written.
TSweepEnd RunSweep(const TSweep& Sweep, TRanks& Ranks, unsigned Jobs, const TSweepOutputs& Outputs,
                   const std::stop_token& Stop = {});

}  // namespace kelvor::sweep
