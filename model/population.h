#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "critter.h"
#include "delayed_release.h"
#include "exact_fitness_sum.h"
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

    size_t Count() const { return Critters.size() - First; }
    TCritter& Items(size_t Index) { return Critters[First + Index]; }
    const TCritter& Items(size_t Index) const { return Critters[First + Index]; }
    std::span<const TCritter> All() const { return std::span(Critters).subspan(First); }

    // Appends a critter with the given genome and energy at a random place in the tank.
    TCritter& AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env);
    // Appends the offspring of the critter at ParentIndex, just below or above it.
    TCritter& Breed(size_t ParentIndex, const TEnvironment& Env);

    // The fitness of every critter added up from index 0.
    double FitnessSumInOrder() const;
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
    // Visits every critter newest first and lets Fate(Critter, Index, DeadSoFar) change it and
    // say whether it lives on; the dead are deleted, the rest keep their order, and the
    // survivors are surveyed, all in the one pass. Survivors slide towards the newest end,
    // which leaves the oldest slots empty for later.
    template <class TFate>
    void Sweep(TFate&& Fate, double BirthEnergy, TSurvey& Survey);
    void TakeSurvey(double BirthEnergy, TSurvey& Survey) const;

private:
    // Appends a critter, first moving the living down into the empty slots before them once
    // those are many enough.
    TCritter& Append(TGenome Genome);
    TExtent MeasureLabel(const TGenome& Genome, const TLabelFont& Font,
                         const TEnvironment& Env) const;

    void DeleteLinesAt(const std::vector<uint32_t>& Dead);
    // The lines of the critters a sweep found dead, newest first.
    void DeleteLinesOfTheDead() {
        std::reverse(DeadIndices.begin(), DeadIndices.end());
        DeleteLinesAt(DeadIndices);
    }

    // The living are Critters[First..]; the slots before First are empty.
    std::vector<TCritter> Critters;
    size_t First = 0;
    double FitnessSum = 0.0;
    TLineage* Lineage = nullptr;
    std::vector<TLineage::TLine> Lines;  // one a critter, while a lineage is kept
    std::vector<uint32_t> DeadIndices;   // a sweep's dead, while a lineage is kept
};

template <class TFate>
void TPop::Sweep(TFate&& Fate, double BirthEnergy, TSurvey& Survey) {
    const size_t N = Count();
    TExactFitnessSum Sum;
    TDelayedRelease Released;
    Survey.Breeders.clear();
    DeadIndices.clear();
    size_t Dead = 0;
    // Survivors fill the slots from the end down; the next one takes Critters[Free - 1].
    // Each critter is moved there before Fate changes it, so that it is read once and
    // written once; one that dies leaves the slot to the next.
    size_t Free = Critters.size();
    const auto MoveDown = [this, &Free](size_t Slot) -> TCritter& {
        if (Free - 1 != Slot) {
            Critters[Free - 1] = std::move(Critters[Slot]);
        }
        return Critters[Free - 1];
    };
    size_t I = N;
    try {
        while (I-- > 0) {
            TCritter& C = MoveDown(First + I);
            if (Fate(C, I, Dead)) {
                Sum.Add(C.Fitness);
                if (C.Energy >= BirthEnergy) {
                    Survey.Breeders.push_back(static_cast<uint32_t>(Free - 1));
                }
                --Free;
            } else {
                ++Dead;
                Released.Add(std::move(C.Genome));
                if (Lineage != nullptr) {
                    DeadIndices.push_back(static_cast<uint32_t>(I));
                }
            }
        }
    } catch (...) {
        // The critter at hand, already moved, and those not yet visited stay, so the
        // population is whole, if not swept.
        --Free;
        for (size_t J = I; J-- > 0;) {
            MoveDown(First + J);
            --Free;
        }
        First = Free;
        Survey.Breeders.clear();
        DeleteLinesOfTheDead();
        throw;
    }
    First = Free;
    // The breeders were found newest first, by slot.
    std::reverse(Survey.Breeders.begin(), Survey.Breeders.end());
    for (uint32_t& Breeder : Survey.Breeders) {
        Breeder -= static_cast<uint32_t>(First);
    }
    Survey.FitnessSum = Sum.IsExact(Count()) ? Sum.Sum() : FitnessSumInOrder();
    DeleteLinesOfTheDead();
}

}  // namespace kelvor
