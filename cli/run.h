#pragma once

#include <stop_token>

#include "output/text_output.h"
#include "run_plan.h"

namespace kelvor::sim {

// Runs a checked plan's recipe (its seed given or chosen): start-up as the program's, then the
// cycles with their events, writing the report to Out, then the lineage and the chart when
// asked for. Colour: Out is a terminal. Between cycles it looks at Stop and returns at once
// when a stop is requested, its records whole, the lineage and the chart unwritten (a stop
// while the lineage is written cuts it short there).
// Throws std::runtime_error when the chart cannot be written, TWriteError when Out cannot.
void RunSimulation(const TRunPlan& Plan, TOutput& Out, bool Colour = false,
                   const std::stop_token& Stop = {});

}  // namespace kelvor::sim
