#pragma once

#include "cycle.h"

namespace kelvor {

// The cycle as it is defined, one plain function a phase: the average, the births, feeding and
// movement, the deaths. It is the reference the fast engine is held to.
class TCycleRules final : public TCycleEngine {
public:
    TCycleReport RunCycle(TCycleWorld& World) override;
    void Rescore(TPop& Pop, const TTargetScorer& Scorer) override;
    // One pass from index 0.
    TPopSurvey Survey(const TPop& Pop) override;
};

// The phases, in the order a cycle runs them.
void AveragePhase(TCycleWorld& World, TCycleReport& Report);
void BirthsPhase(TCycleWorld& World, TCycleReport& Report);
void FeedingPhase(TCycleWorld& World, TCycleReport& Report);
void DeathsPhase(TCycleWorld& World);

// The rules for one critter, which the fast engine follows too.

// A critter's share of the food supply when Count critters share it.
inline double FoodShare(int32_t Food, size_t Count) {
    return Count == 0 ? 0.0 : static_cast<double>(Food) / static_cast<double>(Count);
}

// The energy term: how far the critter's fitness is above the average, plus its share of the
// food, and no more than the gain cap. Without selection, the share alone.
inline double EnergyTerm(bool Selection, double Fitness, double Average, double Share) {
    double E = Selection ? Fitness - Average + Share : Share;
    if (E >= kGainCap) {
        E = kGainCap;
    }
    return E;
}

// What a critter is fed: the energy term with a uniform luck of -0.5 to 0.5 about it, less the
// upkeep. Luck is a real draw in [0, 1).
inline double FeedingAmount(double EnergyTerm, double Luck) {
    return ((Luck - 0.5) + EnergyTerm) - kUpkeep;
}

// Whether a critter dies: it starves below zero energy, or it is old and a real draw goes
// against it. Only an old critter that is not starving draws.
inline bool Dies(const TCritter& Critter, TRandom& Random) {
    if (!(Critter.Energy >= 0.0)) {
        return true;
    }
    return Critter.Age > kOldAge && Random.RandomReal() > kAgeDeathDraw;
}

}  // namespace kelvor
