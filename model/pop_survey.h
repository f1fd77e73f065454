#pragma once

#include <cstddef>

namespace kelvor {

// The population at one moment, as the read-outs and charts sum it up.
struct TPopSurvey {
    size_t Count = 0;
    double FitnessSum = 0.0;  // added up from index 0
    double BestFitness = 0.0;
    size_t OldestOfTheBest = 0;  // the index of the first critter with the best fitness
    double AveFitness() const { return Count == 0 ? 0.0 : FitnessSum / static_cast<double>(Count); }
};

}  // namespace kelvor
