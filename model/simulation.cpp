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
    FeedingPhase();
    DeathsPhase();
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

void TSimulation::FeedingPhase() {
    const size_t N = Population.Count();
    if (CandidateRoom < N) {
        CandidateRoom = std::max(N, 2 * CandidateRoom);
        DeathCandidates = std::make_unique_for_overwrite<uint32_t[]>(CandidateRoom);
    }
    size_t Candidates = 0;
    CandidateCount = 0;
    if (N == 0) {
        return;
    }
    const int32_t TankWidth = Tank->Width();
    const int32_t TankHeight = Tank->Height();
    const double Average = Population.AveFitness;
    const double Share = static_cast<double>(FoodSupply) / static_cast<double>(N);
    // Each critter draws three outputs in a row and nothing else draws in between, so they are
    // taken a block at a time: the generator's loop and the critters' loop each run tight.
    constexpr size_t kBlock = 256;
    uint32_t Outputs[3 * kBlock];
    for (size_t Start = 0; Start < N; Start += kBlock) {
        const size_t End = std::min(N, Start + kBlock);
        Source.NextOutputs(std::span(Outputs, 3 * (End - Start)));
        const uint32_t* Draw = Outputs;
        for (size_t I = Start; I < End; ++I, Draw += 3) {
            TCritter& C = Population.Items(I);
            double E = Selection ? C.Fitness - Average + Share : Share;
            if (E >= kGainCap) {
                E = kGainCap;
            }
            const double Inner = (TRandom::RealOf(Draw[0]) - 0.5) + E;
            C.Feed(Inner - kUpkeep);
            C.MoveBy(Draw[1], Draw[2], TankWidth, TankHeight);
            DeathCandidates[Candidates] = static_cast<uint32_t>(I);
            Candidates += static_cast<size_t>(!(C.Energy >= 0.0) || C.Age > kOldAge);
        }
    }
    CandidateCount = Candidates;
    if (Shown != nullptr) {
        Shown->ShowPopulation(static_cast<int64_t>(N));
    }
}

void TSimulation::DeathsPhase() {
    const size_t K = Population.Count();
    Dead.clear();
    // Newest to oldest; only starving and old critters can die, and only old ones that are not
    // starving draw. When index J is reached the population still holds the J + 1 critters up
    // to it and the survivors above it, so only index 0 can be the last one, when every
    // critter above it has died.
    constexpr size_t kAhead = 8;
    for (size_t Next = CandidateCount; Next-- > 0;) {
        if (Next >= kAhead) {
            __builtin_prefetch(&Population.Items(DeathCandidates[Next - kAhead]));
        }
        const size_t J = DeathCandidates[Next];
        if (J == 0 && Dead.size() == K - 1) {
            break;
        }
        const TCritter& C = Population.Items(J);
        bool Dies = true;
        if (C.Energy >= 0.0) {
            Dies = Source.RandomReal() > kAgeDeathDraw;
        }
        if (Dies) {
            Dead.push_back(static_cast<uint32_t>(J));
        }
    }
    // With no deaths this is the survey pass alone.
    std::reverse(Dead.begin(), Dead.end());
    Population.DeleteAt(Dead, kBirthEnergy, Survey);
    SurveyFresh = true;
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
