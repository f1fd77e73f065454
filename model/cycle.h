#pragma once

#include <cstddef>
#include <cstdint>

#include "population.h"

namespace kelvor {

// The cycle's thresholds and constants.
inline constexpr double kGainCap = 2.0;        // the most the fitness-and-food term gives
inline constexpr double kUpkeep = 1.0;         // what living costs a critter each cycle
inline constexpr int32_t kOldAge = 30;         // past this age a critter may die of it
inline constexpr double kAgeDeathDraw = 0.75;  // an old critter dies when a real draw is above

// What one cycle works on: the simulation's state, lent to it for the cycle.
struct TCycleWorld {
    TPop& Pop;
    TRandom& Random;
    const TTank& Tank;
    const TTargetScorer& Scorer;
    int32_t Food;
    // Off: every critter's energy term is its food share alone, as if each were exactly at
    // the average fitness; every draw stays where it is.
    bool Selection = true;
    // The births phase breeds no more once the population holds this many critters.
    size_t MaxPopulation;
    int64_t Cycle;  // the cycle under way, 1 for the first
    int64_t& Births;
    TLineage* Ancestry = nullptr;  // the line of descent of the living, when one is kept
    double BirthEnergy = TModelKnobs{}.BirthEnergy;  // a critter with this much energy breeds
    double MutationChance = TModelKnobs{}.MutationChance;

    TEnvironment Environment() const {
        return {Random, Tank, Scorer, Cycle, Ancestry, MutationChance};
    }
};

// What a cycle changed that the read-outs show: the average as the births phase left it, and
// the population as it was fed, before the deaths.
struct TCycleReport {
    double AveFitness = 0.0;
    bool AnyBirth = false;
    size_t Fed = 0;
};

// A way of running the cycle. The rules are the cycle written as it is defined, one phase after
// another; the fast engine gives the very same results with fewer passes over memory. Both
// keep to the draws in the order the rules make them.
class TCycleEngine {
public:
    virtual ~TCycleEngine() = default;
    virtual TCycleReport RunCycle(TCycleWorld& World) = 0;
    // Every critter scored anew against Scorer's target, as a target edit asks.
    virtual void Rescore(TPop& Pop, const TTargetScorer& Scorer) = 0;
    virtual TPopSurvey Survey(const TPop& Pop) = 0;
};

}  // namespace kelvor
