#include "fast_cycle.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

#include "cycle_rules.h"
#include "exact_fitness_sum.h"

namespace kelvor {

TCycleReport TFastCycle::RunCycle(TCycleWorld& World) {
    TCycleReport Report;
    AveragePhase(World, Report);
    BirthsPhase(World, Report);
    FeedAndSettleDeaths(World, Report);
    return Report;
}

void TFastCycle::AveragePhase(TCycleWorld& World, TCycleReport& Report) {
    World.Pop.UpdateFitness(Survey(World.Pop).FitnessSum);
    Report.AveFitness = World.Pop.AveFitness;
}

TPopSurvey TFastCycle::Survey(const TPop& Pop) {
    if (Pop.LastSurvey()) {
        return *Pop.LastSurvey();
    }
    // Pieces pay once each is large enough to outweigh waking a thread for it; below that, one
    // plain pass in order.
    constexpr size_t kPiece = 65536;
    const std::span<const TCritter> Critters = Pop.All();
    if (Critters.size() < 2 * kPiece || Workers.Count() == 1) {
        return TCycleRules().Survey(Pop);
    }
    struct TPiece {
        size_t Begin = 0;
        TExactFitnessSum Sum;
        double Best = 0.0;
        size_t BestAt = 0;
    };
    std::vector<TPiece> Pieces;
    std::mutex Lock;
    Workers.ForEachPiece(Critters.size(), kPiece, [&](size_t Begin, size_t End) {
        TPiece Piece{Begin, {}, Critters[Begin].Fitness, Begin};
        for (size_t I = Begin; I < End; ++I) {
            const double F = Critters[I].Fitness;
            Piece.Sum.Add(F);
            if (F > Piece.Best) {
                Piece.Best = F;
                Piece.BestAt = I;
            }
        }
        const std::lock_guard Guard(Lock);
        Pieces.push_back(Piece);
    });
    std::sort(Pieces.begin(), Pieces.end(),
              [](const TPiece& A, const TPiece& B) { return A.Begin < B.Begin; });
    TExactFitnessSum Sum;
    for (const TPiece& Piece : Pieces) {
        Sum.Merge(Piece.Sum);
    }
    // Fitness that is not a plain multiple of one half (only a test makes such a value, NaN
    // among them) is surveyed again in order, as the rules do.
    if (!Sum.IsExact(Critters.size())) {
        return TCycleRules().Survey(Pop);
    }
    TPopSurvey S;
    S.Count = Critters.size();
    S.FitnessSum = Sum.Sum();
    for (const TPiece& Piece : Pieces) {
        // A later piece has the best only when it beats the earlier ones: ties go to the oldest.
        if (&Piece == &Pieces.front() || Piece.Best > S.BestFitness) {
            S.BestFitness = Piece.Best;
            S.OldestOfTheBest = Piece.BestAt;
        }
    }
    return S;
}

void TFastCycle::BirthsPhase(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const TEnvironment Env = World.Environment();
    const size_t N = Pop.Count();
    const double Threshold = World.BirthEnergy;
    Unscored.clear();
    // Read through the const view: a change, which forgets the population's survey, is made
    // only for a breeder.
    const TPop& Living = Pop;
    for (size_t I = 0; I < N && Pop.Count() < World.MaxPopulation; ++I) {
        if (Living.Items(I).Energy >= Threshold) {
            TCritter& C = Pop.Items(I);
            C.Energy = C.Energy / 2;
            if (Pop.BreedUnscored(I, Env)) {
                Unscored.push_back(static_cast<uint32_t>(Pop.Count() - 1));
            }
            ++World.Births;
            Report.AnyBirth = true;
        }
    }
    if (Report.AnyBirth) {
        ScoreNewborns(World, N);
        Report.AveFitness = Pop.AveFitness;
    }
}

void TFastCycle::ScoreNewborns(TCycleWorld& World, size_t FirstNewborn) {
    TPop& Pop = World.Pop;
    const std::span<TCritter> Critters = Pop.All();
    const std::span<const uint32_t> Newborns(Unscored);
    // Waking the other threads pays only for pieces of a few thousand steps of the distance: a
    // step is a genome byte against 64 bytes of target.
    const size_t TargetWords = World.Scorer.Target().size() / 64 + 1;
    const size_t MinPiece = std::max<size_t>(1, 2048 / TargetWords);
    CycleWorkers.ForEachPiece(Newborns.size(), MinPiece, [&](size_t Begin, size_t End) {
        for (size_t K = Begin; K < End; ++K) {
            Critters[Newborns[K]].CalcFitness(World.Scorer);
        }
    });
    // The average after each birth takes in one more critter, last in index order; the last
    // of them is what the phase leaves.
    double Sum = Pop.FitnessSum();
    for (size_t I = FirstNewborn; I < Critters.size(); ++I) {
        Sum += Critters[I].Fitness;
    }
    Pop.UpdateFitness(Sum);
}

void TFastCycle::FeedAndSettleDeaths(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const size_t N = Pop.Count();
    Report.Fed = N;
    Draws.Take(World.Random, N);
    const int32_t TankWidth = World.Tank.Width();
    const int32_t TankHeight = World.Tank.Height();
    const double Average = Pop.AveFitness;
    const double Share = FoodShare(World.Food, N);

    // Survivors fill the slots from the end down; the next one takes Slots[Free - 1]. Each
    // critter is moved there before it is fed, so that it is read once and written once; one
    // that dies leaves the slot to the next.
    const std::span<TCritter> Slots = Pop.Slots();
    const size_t First = Pop.FirstLiving();
    size_t Free = Slots.size();
    const auto MoveDown = [&](size_t Slot) -> TCritter& {
        if (Free - 1 != Slot) {
            Slots[Free - 1] = std::move(Slots[Slot]);
        }
        return Slots[Free - 1];
    };
    // The survivors are surveyed as they are settled, for the next cycle's average and for
    // whoever reads the population before then. Newest first, a tie goes to the later one met.
    TExactFitnessSum Sum;
    double Best = 0.0;
    size_t BestSlot = Slots.size();
    size_t Dead = 0;
    size_t I = N;
    try {
        while (I-- > 0) {
            TCritter& C = MoveDown(First + I);
            const double Term = EnergyTerm(World.Selection, C.Fitness, Average, Share);
            C.Feed(FeedingAmount(Term, Draws.Luck(I)));
            C.MoveBy(Draws.StepY(I), Draws.StepX(I), TankWidth, TankHeight);
            // The last critter left is never taken.
            if (N - Dead > 1 && Dies(C, World.Random)) {
                ++Dead;
                const TGenome Gone = std::move(C.Genome);
            } else {
                --Free;
                const double F = C.Fitness;
                Sum.Add(F);
                if (F >= Best || BestSlot == Slots.size()) {
                    Best = F;
                    BestSlot = Free;
                }
            }
        }
    } catch (...) {
        // A draw that fails (only a scripted source can) leaves the critter at hand, already
        // moved, and those not yet visited in place: the population is whole, if not swept.
        --Free;
        for (size_t J = I; J-- > 0;) {
            MoveDown(First + J);
            --Free;
        }
        Pop.SetFirstLiving(Free);
        throw;
    }
    Pop.SetFirstLiving(Free);
    KeepSurvey(Pop, Sum, Best, BestSlot);
}

void TFastCycle::KeepSurvey(TPop& Pop, const TExactFitnessSum& Sum, double Best, size_t BestSlot) {
    TPopSurvey Survey;
    Survey.Count = Pop.Count();
    // Fitness that is not a plain multiple of one half (only a test makes such a value) leaves
    // the next survey to a pass in index order.
    if (!Sum.IsExact(Survey.Count)) {
        return;
    }
    Survey.FitnessSum = Sum.Sum();
    if (Survey.Count > 0) {
        Survey.BestFitness = Best;
        Survey.OldestOfTheBest = BestSlot - Pop.FirstLiving();
    }
    Pop.KeepSurvey(Survey);
}

void TFastCycle::Rescore(TPop& Pop, const TTargetScorer& Scorer) {
    const std::span<TCritter> Critters = Pop.All();
    Workers.ForEachPiece(Critters.size(), 4096, [&](size_t Begin, size_t End) {
        // Critters that share a genome are mostly scored once a piece: a small table of the
        // genomes last scored, by key, in a fixed room (a genome it has forgotten is only
        // scored again, to the same value).
        constexpr size_t kRoom = 4096;
        struct TScored {
            uint64_t Key = 0;
            double Fitness = 0.0;
        };
        std::vector<TScored> Scored(kRoom);
        for (size_t I = Begin; I < End; ++I) {
            TCritter& C = Critters[I];
            const uint64_t Key = C.Genome.Key();
            TScored& Slot = Scored[(Key * 0x9E3779B97F4A7C15u) >> 52];  // 12 bits: kRoom
            if (Slot.Key != Key || Key == 0) {
                Slot = {Key, Scorer.Fitness(C.Genome.View())};
            }
            C.Fitness = Slot.Fitness;
        }
    });
}

}  // namespace kelvor
