#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "population.h"
#include "random.h"
#include "readouts.h"
#include "tank.h"
#include "target_scorer.h"

namespace kelvor {

// The whole simulation state, and what can be done to it: the clock's cycle, the plague and
// the user's edits of the target and the food supply.
class TSimulation {
public:
    static constexpr std::string_view kDefaultTarget = "Zuppel was wrong.";
    static constexpr std::string_view kSeedGenome = "a";
    static constexpr double kSeedEnergy = 2.5;
    // The births phase stops breeding once the population holds this many critters.
    static constexpr size_t MaxPopulation = 1'000'000;
    static constexpr size_t kPlagueSurvivors = 5;
    static constexpr double kBirthEnergy = 10.0;
    static constexpr double kGainCap = 2.0;
    static constexpr double kUpkeep = 1.0;
    static constexpr int32_t kOldAge = 30;
    static constexpr double kAgeDeathDraw = 0.75;

    // The default state: an empty population against Target, no cycles or births yet, and the
    // default food supply. A tank must be attached before critters are added.
    explicit TSimulation(uint32_t Seed, std::string Target = std::string(kDefaultTarget))
        : TSimulation(TRandom(Seed), std::move(Target)) {}
    // The same with a random source of the caller's, such as a scripted one.
    TSimulation(TRandom Source, std::string Target);

    void AttachTank(TTank& Tank);
    void SetReadouts(TReadouts* Readouts) { Shown = Readouts; }

    void AddCritter(std::string_view Genome, double Energy);
    void AddSeedCritter() { AddCritter(kSeedGenome, kSeedEnergy); }

    // One cycle: the average, births, feeding and movement, deaths.
    void RunCycle();
    // One tick of the clock: a cycle, then one more completed cycle counted.
    void Tick();
    // Deletes the oldest critters until at most five are left.
    void Plague();
    // The target edit: a text that differs from the target replaces it and every critter is
    // scored anew; the same text changes nothing. Returns whether it rescored.
    bool ChangeTarget(std::string Text);
    // The food edit: the text's integer, or the default supply when it is none.
    void ChangeFoodText(std::string_view Text);

    // Experiments beyond the program. With selection off every critter's energy term is its
    // food share alone, as if each were exactly at the average fitness; every draw stays where
    // it is, so a seed gives a run to compare with. Ancestry keeps the line of descent of the
    // living; ask for it before adding critters to have it from the seed.
    void SetSelection(bool On) { Selection = On; }
    void TrackAncestry() { Population.TrackLineage(LineageOfLiving); }
    const TLineage& Ancestry() const { return LineageOfLiving; }

    int64_t Cycles() const { return CyclesDone; }
    int64_t Births() const { return BirthsSoFar; }
    const std::string& Target() const { return Scorer.Target(); }
    int32_t Food() const { return FoodSupply; }
    const TPop& Pop() const { return Population; }
    // For setting up a state by hand; what the simulation kept about the population is
    // dropped, since the caller may change anything.
    TPop& Pop() {
        SurveyFresh = false;
        return Population;
    }
    TRandom& Random() { return Source; }

private:
    TEnvironment Environment();
    void UpdateAverage();
    void BirthsPhase();
    void FeedingAndDeathsPhases();
    void Forget() { SurveyFresh = false; }

    int64_t CyclesDone = 0;
    int64_t BirthsSoFar = 0;
    uint64_t TargetStamp = 1;
    TTargetScorer Scorer;
    int32_t FoodSupply;
    TPop Population;
    TRandom Source;
    TTank* Tank = nullptr;
    uint64_t TankStamp = 0;
    TReadouts* Shown = nullptr;
    bool Selection = true;
    TLineage LineageOfLiving;
    // The last cycle's deaths phase surveys the survivors for the next cycle's average and
    // births; anything else that changes the population or its fitness makes it stale.
    TSurvey Survey;
    bool SurveyFresh = false;
    // The feeding draws of a cycle, kept between cycles to spare the allocation.
    std::unique_ptr<uint32_t[]> FeedingOutputs;
    size_t OutputRoom = 0;
};

}  // namespace kelvor
