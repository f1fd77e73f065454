#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "critter.h"
#include "lineage.h"

namespace kelvor {

// What placing a new critter draws on: the random source, the tank it lands in and the target
// it is scored against. ExtentStamp, when not 0, lets label extents be kept with each genome;
// it must change whenever the tank's text metrics could.
struct TEnvironment {
    TRandom& Random;
    const TTank& Tank;
    const TTargetScorer& Scorer;
    uint64_t ExtentStamp = 0;
    int64_t Cycle = 0;  // the cycle a critter placed now is born in
};

// What one pass over the population learns for the next cycle's first two phases: the sum of
// the fitness in index order, and which critters have the energy to breed.
struct TSurvey {
    double FitnessSum = 0.0;
    std::vector<uint32_t> Breeders;  // indices, ascending
};

// The population: critters in the order they were added, so index 0 is the oldest alive.
class TPop {
public:
    double AveFitness = 0.0;

    size_t Count() const { return Critters.size(); }
    TCritter& Items(size_t Index) { return Critters[Index]; }
    const TCritter& Items(size_t Index) const { return Critters[Index]; }
    std::span<const TCritter> All() const { return Critters; }

    // Appends a critter with the given genome and energy at a random place in the tank.
    TCritter& AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env);
    // Appends the offspring of the critter at ParentIndex, just below or above it.
    TCritter& Breed(size_t ParentIndex, const TEnvironment& Env);

    // The mean fitness over all critters, index 0 upward.
    void UpdateFitness();
    // The same mean from a sum already taken in index order over the critters as they are.
    void UpdateFitness(double SumInIndexOrder);
    // The mean once more after a critter was appended: only the newcomer joins the sum, which
    // gives the same double as summing again from index 0.
    void UpdateFitnessAfterAppend();

    void Rescore(const TTargetScorer& Scorer);

    // The index of the critter with the highest fitness, the oldest of them on a tie; 0 for
    // an empty population.
    size_t OldestOfTheBest() const;

    // From now on every critter's line of descent is kept in Lineage; critters alive now start
    // lines of their own. Off unless asked for, and then nothing of it is paid.
    void TrackLineage(TLineage& Lineage);
    TLineage::TLine LineOf(size_t Index) const { return Lines[Index]; }
    bool TracksLineage() const { return Lineage != nullptr; }

    // Deletes the Count oldest critters.
    void DeleteOldest(size_t Count);
    // Deletes the critters at the given indices (ascending, each once), keeping the order of
    // the rest, and surveys the survivors in the one pass it takes.
    void DeleteAt(const std::vector<uint32_t>& Dead, double BirthEnergy, TSurvey& Survey);
    void TakeSurvey(double BirthEnergy, TSurvey& Survey) const;

private:
    TExtent MeasureLabel(const TGenome& Genome, const TLabelFont& Font,
                         const TEnvironment& Env) const;

    void DeleteLinesAt(const std::vector<uint32_t>& Dead);

    std::vector<TCritter> Critters;
    double FitnessSum = 0.0;
    TLineage* Lineage = nullptr;
    std::vector<TLineage::TLine> Lines;  // one a critter, while a lineage is kept
};

}  // namespace kelvor
