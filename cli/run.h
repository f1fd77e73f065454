#pragma once

#include <cstdint>

#include "run_plan.h"
#include "text_output.h"

namespace kelvor::sim {

// Runs a checked plan: start-up as the program's, then the cycles with their events, writing
// the report to Out.
void RunSimulation(const TRunPlan& Plan, uint32_t Seed, TOutput& Out);

}  // namespace kelvor::sim
