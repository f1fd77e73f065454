#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "critter.h"
#include "lineage.h"
#include "pop_survey.h"

namespace kelvor {

// What placing a new critter draws on: the random source, the tank it lands in, the target it
// is scored against, and the cycle it is born in (for its line of descent, when one is kept).
struct TEnvironment {
    TRandom& Random;
    const TTank& Tank;
    const TTargetScorer& Scorer;
    int64_t Cycle = 0;
    TLineage* Ancestry = nullptr;
    double MutationChance = TModelKnobs{}.MutationChance;
};

// The population: critters in the order they were added, so index 0 is the oldest alive.
class TPop {
public:
    double AveFitness = 0.0;

    // Every way to change a critter goes through a non-const member, and each of them forgets
    // the survey the last cycle left (LastSurvey).
    size_t Count() const { return Critters.size() - First; }
    TCritter& Items(size_t Index) {
        Surveyed.reset();
        return Critters[First + Index];
    }
    const TCritter& Items(size_t Index) const { return Critters[First + Index]; }
    std::span<TCritter> All() {
        Surveyed.reset();
        return std::span(Critters).subspan(First);
    }
    std::span<const TCritter> All() const { return std::span(Critters).subspan(First); }

    // The survey of the population as the pass that last rewrote it took it, while no critter
    // has changed since: the next cycle's average and the read-outs of the cycle before take
    // it instead of a pass of their own over every critter.
    const std::optional<TPopSurvey>& LastSurvey() const { return Surveyed; }
    void KeepSurvey(const TPopSurvey& Survey) {
        Surveyed = Survey;
        Breeders.clear();
        BreedersKept = false;
    }
    // The same with the indices, ascending, of the critters whose energy was at least
    // Threshold: the next births phase breeds those without a look at every critter. The
    // population takes Indices' contents and leaves it what it held before, to fill again.
    void KeepSurvey(const TPopSurvey& Survey, double Threshold, std::vector<uint32_t>& Indices) {
        Surveyed = Survey;
        Breeders.swap(Indices);
        BreedersThreshold = Threshold;
        BreedersKept = true;
    }
    // Hands the indices kept with the survey over into Indices, if the survey is still that of
    // the population as it is and was taken with this Threshold; false otherwise.
    bool TakeBreeders(double Threshold, std::vector<uint32_t>& Indices) {
        if (!Surveyed || !BreedersKept || !(BreedersThreshold == Threshold)) {
            return false;
        }
        Indices.swap(Breeders);
        Breeders.clear();
        BreedersKept = false;
        return true;
    }

    // The most critters the population will hold, if it is known: its storage grows to fit.
    void SetMostCritters(size_t Count) { Most = Count; }

    // Appends a critter with the given genome and energy at a random place in the tank.
    TCritter& AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env);
    // Appends the offspring of the critter at ParentIndex, just below or above it, scored
    // against the target.
    TCritter& Breed(size_t ParentIndex, const TEnvironment& Env);
    // The same but for the score of a genome the mutation made new, which is left to the
    // caller; returns whether the child still needs it. A child that carries its parent's
    // genome has its parent's fitness, since both are scored against the one target.
    bool BreedUnscored(size_t ParentIndex, const TEnvironment& Env);

    // The mean fitness over all critters, index 0 upward.
    void UpdateFitness();
    // The same mean from a sum already taken in index order over the critters as they are.
    void UpdateFitness(double SumInIndexOrder);
    // The mean once more after a critter was appended: the sum from index 0 is the last sum
    // and the newcomer's fitness, the very double that adding them all up again gives.
    void UpdateFitnessAfterAppend();
    // The fitness of every critter added up from index 0.
    double FitnessSumInOrder() const;
    // The sum the average was last taken from.
    double FitnessSum() const { return SumOfFitness; }

    // The index of the critter with the highest fitness, the oldest of them on a tie; 0 for
    // an empty population.
    size_t OldestOfTheBest() const;
    // Marks the critter at Index as the one followed, and no other.
    void Follow(size_t Index);
    // The index of the critter followed, while it lives.
    std::optional<size_t> Followed() const;

    // Deletes the critters at the given indices, ascending; the rest keep their order.
    void DeleteAt(std::span<const uint32_t> Indices);
    // Deletes the Count oldest critters.
    void DeleteOldest(size_t Count);

    // The storage as a cycle that rewrites the whole population in one pass sees it: the
    // living are Slots()[FirstLiving()..], and the slots before them are free. Such a pass
    // may move the living towards the end, keeping their order, and then says where they
    // start now.
    std::span<TCritter> Slots() {
        Surveyed.reset();
        return Critters;
    }
    size_t FirstLiving() const { return First; }
    void SetFirstLiving(size_t Slot) {
        Surveyed.reset();
        First = Slot;
    }

private:
    // Appends a critter, first moving the living down into the free slots before them once
    // those are many enough.
    TCritter& Append(TGenome Genome);
    // Moves the living down into the free slots before them, keeping their order.
    void MoveLivingDown();
    size_t GrownCapacity() const;
    TGenome NewGenome(std::string_view Bytes) { return TGenome(Bytes, ++GenomesMade); }

    std::vector<TCritter> Critters;
    size_t First = 0;
    size_t Most = SIZE_MAX;
    double SumOfFitness = 0.0;
    uint64_t GenomesMade = 0;  // the last genome's key
    std::optional<TPopSurvey> Surveyed;
    // Kept with the survey, and only good while it is.
    std::vector<uint32_t> Breeders;
    double BreedersThreshold = 0.0;
    bool BreedersKept = false;
    // Where the followed critter was last found, or kNowhere once it is known to be dead. The
    // population keeps its order and only appends, so a critter's index never rises: the
    // search goes down from here, past as many critters as have died before it meanwhile.
    static constexpr size_t kNowhere = SIZE_MAX;
    mutable size_t FollowedWasAt = kNowhere;
};

}  // namespace kelvor
