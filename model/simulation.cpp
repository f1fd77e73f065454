#include "simulation.h"

#include <stdexcept>

#include "food_text.h"

namespace kelvor {

TSimulation::TSimulation(TRandom Random, std::string Target)
    : Scorer(std::move(Target), TargetStamp), FoodSupply(kDefaultFood), Source(std::move(Random)) {}

void TSimulation::AttachTank(TTank& NewTank) {
    Tank = &NewTank;
    ++TankStamp;  // extents measured by another tank no longer hold
}

TEnvironment TSimulation::Environment() {
    if (Tank == nullptr) {
        throw std::logic_error("the simulation has no tank attached");
    }
    return TEnvironment{Source, *Tank, Scorer, TankStamp};
}

void TSimulation::AddCritter(std::string_view Genome, double Energy) {
    Population.AddCritter(Genome, Energy, Environment());
    Tank->Invalidate();
}

void TSimulation::RunCycle() {
    if (Tank == nullptr) {
        throw std::logic_error("the simulation has no tank attached");
    }
    UpdateAverage();
    BirthsPhase();
    FeedingPhase();
    DeathsPhase();
    Tank->Invalidate();
}

void TSimulation::Tick() {
    RunCycle();
    ++CyclesDone;
}

void TSimulation::UpdateAverage() {
    Population.UpdateFitness();
    if (Shown != nullptr) {
        Shown->ShowAveFitness(Population.AveFitness);
    }
}

void TSimulation::BirthsPhase() {
    const TEnvironment Env = Environment();
    const size_t N = Population.Count();
    bool AnyBirth = false;
    // Children are appended after index N - 1, so this phase never visits them.
    for (size_t I = 0; I < N && Population.Count() < MaxPopulation; ++I) {
        TCritter& C = Population.Items(I);
        if (C.Energy >= kBirthEnergy) {
            C.Energy = C.Energy / 2;
            Population.Breed(I, Env);
            ++BirthsSoFar;
            Population.UpdateFitnessAfterAppend();
            AnyBirth = true;
        }
    }
    if (AnyBirth && Shown != nullptr) {
        Shown->ShowAveFitness(Population.AveFitness);
        Shown->ShowBirths(BirthsSoFar);
    }
}

void TSimulation::FeedingPhase() {
    const size_t N = Population.Count();
    if (N == 0) {
        return;
    }
    const int32_t TankWidth = Tank->Width();
    const int32_t TankHeight = Tank->Height();
    const double Average = Population.AveFitness;
    const double Share = static_cast<double>(FoodSupply) / static_cast<double>(N);
    for (size_t I = 0; I < N; ++I) {
        TCritter& C = Population.Items(I);
        double E = C.Fitness - Average + Share;
        if (E >= kGainCap) {
            E = kGainCap;
        }
        const double R = Source.RandomReal();
        const double Inner = (R - 0.5) + E;
        C.Feed(Inner - kUpkeep);
        C.Move(Source, TankWidth, TankHeight);
    }
    if (Shown != nullptr) {
        Shown->ShowPopulation(static_cast<int64_t>(N));
    }
}

void TSimulation::DeathsPhase() {
    const size_t K = Population.Count();
    DeathMarks.assign(K, 0);
    bool AnyDeath = false;
    size_t SurvivorsAbove = 0;
    // Newest to oldest. When index J is reached the population still holds J + 1 critters
    // below and the survivors above, so only index 0, with none above, is ever the last one.
    for (size_t J = K; J-- > 0;) {
        if (J == 0 && SurvivorsAbove == 0) {
            break;
        }
        const TCritter& C = Population.Items(J);
        bool Dies = false;
        if (!(C.Energy >= 0.0)) {
            Dies = true;
        } else if (C.Age > kOldAge) {
            Dies = Source.RandomReal() > kAgeDeathDraw;
        }
        if (Dies) {
            DeathMarks[J] = 1;
            AnyDeath = true;
        } else {
            ++SurvivorsAbove;
        }
    }
    if (AnyDeath) {
        Population.DeleteMarked(DeathMarks);
    }
}

void TSimulation::Plague() {
    if (Population.Count() > kPlagueSurvivors) {
        Population.DeleteOldest(Population.Count() - kPlagueSurvivors);
        if (Tank != nullptr) {
            Tank->Invalidate();
        }
    }
}

bool TSimulation::ChangeTarget(std::string Text) {
    if (Text == Scorer.Target()) {
        return false;
    }
    Scorer = TTargetScorer(std::move(Text), ++TargetStamp);
    Population.Rescore(Scorer);
    return true;
}

void TSimulation::ChangeFoodText(std::string_view Text) { FoodSupply = ReadFoodText(Text); }

}  // namespace kelvor
