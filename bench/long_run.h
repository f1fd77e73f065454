#pragma once

#include <cstdint>

namespace kelvor::bench {

// Registers BM_AncestryOverALongRun for a run of Cycles cycles at the ceiling, with ancestry
// off and on: tens of minutes each, so kelvor-bench registers it only when asked
// (--long-runs=CYCLES).
void RegisterLongRuns(int64_t Cycles);

}  // namespace kelvor::bench
