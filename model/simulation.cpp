/*
 * Holds the simulation's state and lends it to an engine that runs the cycles. A tank must be
 * attached before a cycle runs or a critter is added, since both fetch it through AttachedTank,
 * which throws without one. A target edit replaces the scorer and has the engine score the
 * population again, while a food edit only stores the parsed number.
 */
#include "simulation.h"

#include <stdexcept>

#include "cycle_rules.h"
#include "fast_cycle.h"
#include "food_text.h"
#include "target_text.h"
#include "workers.h"

namespace kelvor {
namespace {

std::unique_ptr<TCycleEngine> MakeEngine(const TSimulationOptions& Options) {
    if (Options.Form == ECycleForm::Rules) {
        return std::make_unique<TCycleRules>();
    }
    return std::make_unique<TFastCycle>(Options.Threads);
}

}  // namespace

// Members initialise in declaration order, so Source must stay declared ahead of DrawingAhead,
// which asks it whether it is scripted. A scripted source never draws ahead, whatever the options
// say.
TSimulation::TSimulation(TRandom Random, std::string_view TargetText, TSimulationOptions Options)
    : Scorer(TextToTargetBytes(TargetText), Options.Knobs.Case),
      Source(std::move(Random)),
      DrawingAhead(Options.DrawAhead && UsableCores() > 1 && !Source.Scripted()),
      Ceiling(Options.MaxPopulation),
      ModelKnobs(Options.Knobs),
      Engine(MakeEngine(Options)) {
    Population.SetMostCritters(Ceiling);
}

TSimulation::~TSimulation() = default;

void TSimulation::AttachTank(const TTank& NewTank) {
    Tank = &NewTank;
}

const TTank& TSimulation::AttachedTank() const {
    if (Tank == nullptr) {
        throw std::logic_error("the simulation has no tank attached");
    }
    return *Tank;
}

TEnvironment TSimulation::Environment() {
    return {Source, AttachedTank(), Scorer, CyclesDone, Lineage.get(), ModelKnobs.MutationChance};
}

TCycleWorld TSimulation::World() {
    // The cycle about to run goes by CyclesDone + 1, so the first one is number 1.
    return TCycleWorld{Population,
                       Source,
                       AttachedTank(),
                       Scorer,
                       FoodSupply,
                       Selection,
                       Ceiling,
                       CyclesDone + 1,
                       BirthsSoFar,
                       Lineage.get(),
                       ModelKnobs.BirthEnergy,
                       ModelKnobs.MutationChance};
}

void TSimulation::TrackAncestry() {
    // A second call drops the earlier lineage and makes the critters now alive its roots, dated to
    // the current count of cycles.
    Lineage = std::make_unique<TLineage>();
    for (const TCritter& C : Population.All()) {
        Lineage->Root(C.Genome, CyclesDone);
    }
}

void TSimulation::AddCritter(std::string_view Genome, double Energy) {
    Population.AddCritter(Genome, Energy, Environment());
}

// Leaves CyclesDone alone: calling this twice without Tick runs two cycles under the same number.
TCycleReport TSimulation::RunCycle() {
    TCycleWorld Now = World();
    const TCycleReport Report = Engine->RunCycle(Now);
    if (Lineage != nullptr) {
        Lineage->PruneSome();
    }
    return Report;
}

TTickReport TSimulation::Tick() {
    TTickReport Report{RunCycle()};
    ++CyclesDone;
    if (DrawingAhead) {
        // A cycle draws three outputs a critter for feeding, and a few more for births and
        // old age.
        const size_t N = Population.Count();
        // Count is read after the cycle, so births and deaths are already in it. For 3000 critters
        // this asks for 9000 + 1000 + 4096 = 14096 outputs.
        Source.DrawAhead(3 * N + N / 3 + 4096);
    }
    return Report;
}

bool TSimulation::Plague() {
    const size_t Survivors = ModelKnobs.PlagueSurvivors;
    // Returning here also keeps the unsigned subtraction below from wrapping. With 12 critters and
    // 5 survivors, 7 are deleted.
    if (Population.Count() <= Survivors) {
        return false;
    }
    Population.DeleteOldest(Population.Count() - Survivors);
    if (Lineage != nullptr) {
        Lineage->Prune();
    }
    return true;
}

bool TSimulation::ChangeTargetText(std::string_view Text) {
    return ChangeTarget(TextToTargetBytes(Text));
}

bool TSimulation::ChangeTarget(std::string Bytes) {
    // Compares converted bytes, so two typed texts that differ only in characters outside Latin-1
    // count as the same target.
    if (Bytes == Scorer.Target()) {
        return false;
    }
    // The new scorer must be in place before Rescore, which is handed it.
    Scorer = TTargetScorer(std::move(Bytes), ModelKnobs.Case);
    Engine->Rescore(Population, Scorer);
    return true;
}

void TSimulation::ChangeFoodText(std::string_view Text) {
    FoodSupply = ReadFoodText(Text);
}

}  // namespace kelvor
