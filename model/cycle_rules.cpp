#include "cycle_rules.h"

#include <vector>

namespace kelvor {

TCycleReport TCycleRules::RunCycle(TCycleWorld& World) {
    TCycleReport Report;
    AveragePhase(World, Report);
    BirthsPhase(World, Report);
    FeedingPhase(World, Report);
    DeathsPhase(World);
    return Report;
}

// Index 0 upward, each critter by its own genome.
void TCycleRules::Rescore(TPop& Pop, const TTargetScorer& Scorer) {
    for (TCritter& C : Pop.All()) {
        C.CalcFitness(Scorer);
    }
}

TPopSurvey TCycleRules::Survey(const TPop& Pop) {
    TPopSurvey S;
    S.Count = Pop.Count();
    S.FitnessSum = Pop.FitnessSumInOrder();
    S.OldestOfTheBest = Pop.OldestOfTheBest();
    S.BestFitness = S.Count == 0 ? 0.0 : Pop.Items(S.OldestOfTheBest).Fitness;
    return S;
}

// The average fitness of everyone alive, summed from index 0.
void AveragePhase(TCycleWorld& World, TCycleReport& Report) {
    World.Pop.UpdateFitness();
    Report.AveFitness = World.Pop.AveFitness;
}

// Every critter alive when the phase begins, oldest first, breeds if it has the energy: it
// gives half to a child appended at the end, which this phase does not visit. The average then
// takes the child in. Once the population is at its ceiling nobody else breeds this cycle.
void BirthsPhase(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const size_t N = Pop.Count();
    for (size_t I = 0; I < N && Pop.Count() < World.MaxPopulation; ++I) {
        TCritter& C = Pop.Items(I);
        if (C.Energy >= World.BirthEnergy) {
            C.Energy = C.Energy / 2;
            Pop.Breed(I, World.Environment());
            ++World.Births;
            Pop.UpdateFitnessAfterAppend();
            Report.AveFitness = Pop.AveFitness;
            Report.AnyBirth = true;
        }
    }
}

// Every critter, newborns included, oldest first, is fed by how it compares with the average
// and its share of the food, and then takes one step of its drift.
void FeedingPhase(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const size_t N = Pop.Count();
    const double Share = FoodShare(World.Food, N);
    for (size_t I = 0; I < N; ++I) {
        TCritter& C = Pop.Items(I);
        const double Term = EnergyTerm(World.Selection, C.Fitness, Pop.AveFitness, Share);
        C.Feed(FeedingAmount(Term, World.Random.RandomReal()));
        C.Move(World.Random, World.Tank.Width(), World.Tank.Height());
    }
    Report.Fed = N;
}

// From the newest critter to the oldest, the starving die and the old may die of age; the last
// critter left is never taken.
void DeathsPhase(TCycleWorld& World) {
    TPop& Pop = World.Pop;
    const size_t N = Pop.Count();
    std::vector<uint32_t> Dead;  // newest first
    for (size_t J = N; J-- > 0 && N - Dead.size() > 1;) {
        if (Dies(Pop.Items(J), World.Random)) {
            Dead.push_back(static_cast<uint32_t>(J));
        }
    }
    Pop.DeleteAt(std::vector<uint32_t>(Dead.rbegin(), Dead.rend()));
}

}  // namespace kelvor
