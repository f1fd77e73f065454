#pragma once

#include <cstdint>

#include "output/text_output.h"
#include "run_plan.h"

namespace kelvor::sim {

// Runs a checked plan: start-up as the program's, then the cycles with their events, writing
// the report to Out, then the lineage and the chart when asked for. Colour: Out is a terminal.
// Between cycles it looks for a stop request (see stop_signal.h) and returns at once, its
// records whole, the lineage and chart unwritten. Throws std::runtime_error when the chart
// cannot be written, TWriteError when Out cannot.
void RunSimulation(const TRunPlan& Plan, uint32_t Seed, TOutput& Out, bool Colour = false);

}  // namespace kelvor::sim
