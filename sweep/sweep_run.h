#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "run_result.h"
#include "sweep.h"

namespace kelvor::sweep {

// Runs one run of a sweep on the calling thread alone: its simulation scores newborns on that
// thread too, so that the sweep's own jobs are all the parallelism there is. Its table rows
// are those kelvor-sim writes for the same seed and options, with the run, the seed and the
// condition before them, every Every cycles and at the end: the last cycle, or the first
// where --until is met. An error in the run makes a Failed result. A stop requested of
// BeginNoMore (the sweep's: a signal) before the run begins makes an Interrupted one, and a run
// begun goes on to its end; Abandon (the pool's) abandons it at once (Interrupted too).
// With a store, the result keeps its rows' statistics and the chart's points too.
TRunResult RunOne(const TSweep& Sweep, uint64_t Run, const std::stop_token& Abandon = {},
                  const std::stop_token& BeginNoMore = {});

// A run's records of the table from its rows' statistics: the bytes RunOne gave it.
std::string TableRows(const TSweep& Sweep, uint64_t Run, const std::vector<TRunSample>& Samples);

}  // namespace kelvor::sweep
