#include "simulation.h"

#include <algorithm>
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
    return TEnvironment{Source, *Tank, Scorer, TankStamp, CyclesDone};
}

void TSimulation::AddCritter(std::string_view Genome, double Energy) {
    Forget();
    Population.AddCritter(Genome, Energy, Environment());
    Tank->Invalidate();
}

void TSimulation::RunCycle() {
    if (Tank == nullptr) {
        throw std::logic_error("the simulation has no tank attached");
    }
    UpdateAverage();
    BirthsPhase();
    FeedingAndDeathsPhases();
    Tank->Invalidate();
}

void TSimulation::Tick() {
    RunCycle();
    ++CyclesDone;
}

void TSimulation::UpdateAverage() {
    if (!SurveyFresh) {
        Population.TakeSurvey(kBirthEnergy, Survey);
    }
    SurveyFresh = false;  // births and feeding change what it says
    Population.UpdateFitness(Survey.FitnessSum);
    if (Shown != nullptr) {
        Shown->ShowAveFitness(Population.AveFitness);
    }
}

void TSimulation::BirthsPhase() {
    TEnvironment Env = Environment();
    Env.Cycle = CyclesDone + 1;  // children are born in the cycle under way
    bool AnyBirth = false;
    // The survey lists, in index order, the critters with the energy to breed; children are
    // appended after them and not visited.
    const std::vector<uint32_t>& Breeders = Survey.Breeders;
    for (size_t Next = 0; Next < Breeders.size(); ++Next) {
        if (Population.Count() >= MaxPopulation) {
            break;
        }
        // Parents lie scattered through the population, and each child shares its parent's
        // genome: both are fetched a few births ahead.
        constexpr size_t kAhead = 4;
        if (Next + kAhead < Breeders.size()) {
            const TCritter& Later = Population.Items(Breeders[Next + kAhead]);
            __builtin_prefetch(&Later);
            Later.Genome.Prefetch();
        }
        const uint32_t I = Breeders[Next];
        TCritter& C = Population.Items(I);
        C.Energy = C.Energy / 2;
        Population.Breed(I, Env);
        ++BirthsSoFar;
        Population.UpdateFitnessAfterAppend();
        AnyBirth = true;
    }
    if (AnyBirth && Shown != nullptr) {
        Shown->ShowAveFitness(Population.AveFitness);
        Shown->ShowBirths(BirthsSoFar);
    }
}

void TSimulation::FeedingAndDeathsPhases() {
    const size_t N = Population.Count();
    // Each critter's feeding draws three outputs, in index order, before the deaths phase
    // draws any; taken at once, they let one pass newest first feed and move each critter
    // and then settle its death, drawing where the deaths phase does.
    if (OutputRoom < 3 * N) {
        OutputRoom = std::max(3 * N, 2 * OutputRoom);
        FeedingOutputs = std::make_unique_for_overwrite<uint32_t[]>(OutputRoom);
    }
    Source.NextOutputs(std::span(FeedingOutputs.get(), 3 * N));
    const uint32_t* Outputs = FeedingOutputs.get();
    const int32_t TankWidth = Tank->Width();
    const int32_t TankHeight = Tank->Height();
    const double Average = Population.AveFitness;
    const double Share = N == 0 ? 0.0 : static_cast<double>(FoodSupply) / static_cast<double>(N);
    const auto Lives = [&](TCritter& C, size_t Index, size_t DeadSoFar) {
        const uint32_t* Draw = Outputs + 3 * Index;
        double E = Selection ? C.Fitness - Average + Share : Share;
        if (E >= kGainCap) {
            E = kGainCap;
        }
        const double Inner = (TRandom::RealOf(Draw[0]) - 0.5) + E;
        C.Feed(Inner - kUpkeep);
        C.MoveBy(Draw[1], Draw[2], TankWidth, TankHeight);
        // Only starving and old critters can die, and only old ones that are not starving
        // draw.
        const bool Starving = !(C.Energy >= 0.0);
        if (!Starving && C.Age <= kOldAge) {
            return true;
        }
        // The oldest is spared when every critter after it has died.
        if (Index == 0 && DeadSoFar == N - 1) {
            return true;
        }
        return !Starving && !(Source.RandomReal() > kAgeDeathDraw);
    };
    Population.Sweep(Lives, kBirthEnergy, Survey);
    SurveyFresh = true;
    if (Shown != nullptr && N > 0) {
        Shown->ShowPopulation(static_cast<int64_t>(N));
    }
}

void TSimulation::Plague() {
    if (Population.Count() > kPlagueSurvivors) {
        Forget();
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
    Forget();
    return true;
}

void TSimulation::ChangeFoodText(std::string_view Text) {
    FoodSupply = ReadFoodText(Text);
}

}  // namespace kelvor
