#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "diversity.h"

namespace kelvor {

class TSimulation;

// The state a cycle left: what a statistics row shows and a chart of the run plots.
struct TRunSample {
    int64_t Cycle = 0;
    double AveFitness = 0.0;   // the mean over the living, summed from index 0
    double BestFitness = 0.0;  // the highest
    int64_t Population = 0;
    int64_t TargetLength = 0;  // the fitness of a perfect genome
    int64_t Births = 0;
    int32_t Food = 0;
    std::string BestGenome;               // the oldest of the best
    std::optional<TDiversity> Diversity;  // when measured
};

// The simulation's state as it stands, from one pass over the living. Measures: the genomes'
// diversity too, which costs a pass with a table of every genome.
TRunSample SampleOf(const TSimulation& Sim, bool Measures = false);

}  // namespace kelvor
