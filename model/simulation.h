#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cycle.h"
#include "kelvor/defaults.h"
#include "model_knobs.h"
#include "population.h"
#include "random.h"
#include "tank.h"
#include "target_scorer.h"

namespace kelvor {

// What a tick of the clock changed, for the read-outs and the tank.
struct TTickReport {
    TCycleReport Cycle;
    // The labels moved: the tank must be drawn again.
    bool Redraw = true;
};

// How a simulation runs its cycle: the fast engine, or the rules it is held to.
enum class ECycleForm { Fast, Rules };

struct TSimulationOptions {
    ECycleForm Form = ECycleForm::Fast;
    unsigned Threads = 0;  // that score critters side by side; 0: every core
    // The births phase stops breeding once the population holds this many critters.
    size_t MaxPopulation = 1'000'000;
    // Whether each tick leaves the next cycle's random outputs being made on a thread of
    // their own. It pays where ticks leave time between them, as the window's clock does,
    // and there is a core to spare.
    bool DrawAhead = false;
    // The model's constants, for an experiment; the program's own by default.
    TModelKnobs Knobs{};
};

// The whole simulation state, and what can be done to it: the clock's cycle, the plague and
// the user's edits of the target and the food supply. It calls out to nothing: whoever drives
// it reads what changed from what each call returns, and the state through const references.
class TSimulation {
public:
    static constexpr std::string_view kSeedGenome = "a";
    static constexpr double kSeedEnergy = 2.5;
    static constexpr size_t MaxPopulation = TSimulationOptions{}.MaxPopulation;
    static constexpr size_t kPlagueSurvivors = TModelKnobs{}.PlagueSurvivors;

    // The default state: an empty population against the target typed as TargetText, no
    // cycles or births yet, and the default food supply. A tank must be attached before
    // critters are added.
    explicit TSimulation(uint32_t Seed, std::string_view TargetText = kDefaultTarget)
        : TSimulation(TRandom(Seed), TargetText) {}
    // The same with a random source of the caller's, such as a scripted one.
    TSimulation(TRandom Source, std::string_view TargetText, TSimulationOptions Options = {});
    ~TSimulation();

    // The tank the critters live in, for the simulation's whole life.
    void AttachTank(const TTank& Tank);

    void AddCritter(std::string_view Genome, double Energy);
    void AddSeedCritter() { AddCritter(kSeedGenome, kSeedEnergy); }

    // One cycle: the average, births, feeding and movement, deaths.
    TCycleReport RunCycle();
    // One tick of the clock: a cycle, then one more completed cycle counted.
    TTickReport Tick();
    // Deletes the oldest critters until at most five (the knobs' survivors) are left; returns
    // whether any died.
    bool Plague();
    // The target edit, as typed (UTF-8): a text that differs from the target replaces it and
    // every critter is scored anew; the same text changes nothing. Returns whether it rescored.
    bool ChangeTargetText(std::string_view Text);
    // The same with the target's bytes themselves.
    bool ChangeTarget(std::string Bytes);
    // The food edit: the text's integer, or the default supply when it is none.
    void ChangeFoodText(std::string_view Text);

    // Experiments beyond the program. With selection off every critter's energy term is its
    // food share alone, as if each were exactly at the average fitness; every draw stays where
    // it is, so a seed gives a run to compare with. Ancestry keeps the line of descent of the
    // living; ask for it before adding critters to have it from the seed.
    void SetSelection(bool On) { Selection = On; }
    bool SelectionOn() const { return Selection; }
    void TrackAncestry();
    const TLineage* Ancestry() const { return Lineage.get(); }

    int64_t Cycles() const { return CyclesDone; }
    int64_t Births() const { return BirthsSoFar; }
    const std::string& Target() const { return Scorer.Target(); }
    int32_t Food() const { return FoodSupply; }
    const TPop& Pop() const { return Population; }
    const TModelKnobs& Knobs() const { return ModelKnobs; }
    // The population's count, fitness sum and best, as they stand.
    TPopSurvey Survey() const { return Engine->Survey(Population); }
    // For setting up a state by hand.
    TPop& Pop() { return Population; }
    TRandom& Random() { return Source; }
    // What placing a critter by hand draws on.
    TEnvironment Environment();

private:
    TCycleWorld World();
    const TTank& AttachedTank() const;

    int64_t CyclesDone = 0;
    int64_t BirthsSoFar = 0;
    TTargetScorer Scorer;
    int32_t FoodSupply = kDefaultFood;
    TPop Population;
    TRandom Source;
    const TTank* Tank = nullptr;
    bool Selection = true;
    bool DrawingAhead;
    size_t Ceiling;
    TModelKnobs ModelKnobs;
    std::unique_ptr<TLineage> Lineage;
    std::unique_ptr<TCycleEngine> Engine;
};

}  // namespace kelvor
