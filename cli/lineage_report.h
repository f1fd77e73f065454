#pragma once

#include <stop_token>
#include <string>

#include "model/simulation.h"
#include "output/format.h"
#include "output/text_output.h"

namespace kelvor::sim {

// After a run: the line of descent of one living critter, from the seed to it, each genome
// that differs from its parent's aligned against the final target. Which is "best" (the oldest
// of the best) or an index; throws std::runtime_error for an index past the population. A stop
// requested of Stop ends it after the step being written.
void WriteLineage(TOutput& Out, const TSimulation& Sim, const std::string& Which, EFormat Format,
                  bool Colour, const std::stop_token& Stop = {});

}  // namespace kelvor::sim
