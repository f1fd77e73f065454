#include "fast_cycle.h"

#include <algorithm>
#include <array>
#include <limits>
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
    const auto Breed = [&](size_t I) {
        TCritter& C = Pop.Items(I);
        C.Energy = C.Energy / 2;
        if (Pop.BreedUnscored(I, Env)) {
            Unscored.push_back(static_cast<uint32_t>(Pop.Count() - 1));
        }
        ++World.Births;
        Report.AnyBirth = true;
    };
    // The count changes only with a birth, so the ceiling is looked at before each.
    if (Pop.TakeBreeders(Threshold, Breeders)) {
        // The last cycle's pass noted who has the energy, and nothing has changed since.
        for (const uint32_t I : Breeders) {
            if (Pop.Count() >= World.MaxPopulation) {
                break;
            }
            Breed(I);
        }
    } else {
        // Between births the next breeder is looked for in a plain loop over the energies. A
        // birth may move the storage, so the critters are looked up again after each.
        for (size_t I = 0; Pop.Count() < World.MaxPopulation; ++I) {
            const std::span<const TCritter> Critters = Living.All();
            while (I < N && !(Critters[I].Energy >= Threshold)) {
                ++I;
            }
            if (I == N) {
                break;
            }
            Breed(I);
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
    // Everything the loops read is held in locals: a critter's one-byte fields may alias
    // anything, so each write to one would otherwise fetch these again.
    const TFeedingDraws::TView Drawn = Draws.View();
    const int32_t TankWidth = World.Tank.Width();
    const int32_t TankHeight = World.Tank.Height();
    const bool Selection = World.Selection;
    const double Average = Pop.AveFitness;
    const double Share = FoodShare(World.Food, N);
    const std::span<TCritter> Slots = Pop.Slots();
    TCritter* const Living = Slots.data() + Pop.FirstLiving();
    const auto Feed = [=](TCritter& C, size_t I) {
        const double Term = EnergyTerm(Selection, C.Fitness, Average, Share);
        C.Feed(FeedingAmount(Term, Drawn.Luck(I)));
        C.MoveBy(Drawn.StepY(I), Drawn.StepX(I), TankWidth, TankHeight);
    };

    // Survivors fill the slots from the end down; the next one takes Slots[Free - 1], and one
    // that dies leaves the slot to the next. The survivors are surveyed as they are settled,
    // for the next cycle's average and for whoever reads the population before then. Newest
    // first, a tie goes to the later one met. (A fitness that is no number leaves the survey
    // unkept, whatever it made of the best.)
    size_t Free = Slots.size();
    TExactFitnessSum Sum;
    double Best = -std::numeric_limits<double>::infinity();
    size_t BestSlot = Slots.size();
    // The fitness of a block's survivors is summed once the block is settled.
    std::array<double, kSettleBlock> Survivors;
    size_t Surviving = 0;
    const double BirthEnergy = World.BirthEnergy;
    std::array<uint32_t, kSettleBlock> BreederSlots;
    size_t Breeding = 0;
    Breeders.clear();
    const auto KeepBlock = [&] {
        Sum.AddAll(std::span(Survivors.data(), Surviving));
        Surviving = 0;
        Breeders.insert(Breeders.end(), BreederSlots.begin(), BreederSlots.begin() + Breeding);
        Breeding = 0;
    };
    const auto Survive = [&](TCritter& C) {
        const double F = C.Fitness;
        --Free;
        if (&Slots[Free] != &C) {
            Slots[Free] = std::move(C);
        }
        Survivors[Surviving++] = F;
        // Whom the next births phase breeds, unless something changes before it.
        BreederSlots[Breeding] = static_cast<uint32_t>(Free);
        Breeding += Slots[Free].Energy >= BirthEnergy;
        if (F >= Best) {
            Best = F;
            BestSlot = Free;
        }
    };

    // Critters 1 and up are settled in blocks, newest first. A block is fed and moved first,
    // which tells which of its critters starve and which are old enough to draw for their
    // age; their draws are the next outputs in the order the deaths phase meets them, taken
    // at once; then the block is settled from those, a critter after another. Only critter 0
    // can be the last one left, which is never taken, so it alone is settled on its own.
    enum class EFate : uint8_t { Lives, Starves, Draws };
    std::array<EFate, kSettleBlock> Fates;
    std::array<uint32_t, kSettleBlock> AgeDraws;
    size_t Unsettled = N;  // critters 0..Unsettled-1 are still in their slots
    try {
        while (Unsettled > 1) {
            const size_t End = Unsettled;
            const size_t Begin = End - std::min(End - 1, kSettleBlock);
            size_t Drawing = 0;
            for (size_t I = Begin; I < End; ++I) {
                TCritter& C = Living[I];
                Feed(C, I);
                const bool Starves = !(C.Energy >= 0.0);
                const bool Old = C.Age > kOldAge;
                Fates[I - Begin] = Starves ? EFate::Starves : Old ? EFate::Draws : EFate::Lives;
                Drawing += !Starves && Old;
            }
            World.Random.NextOutputs(std::span(AgeDraws.data(), Drawing));
            const uint32_t* AgeDraw = AgeDraws.data();
            for (size_t I = End; I-- > Begin;) {
                const EFate Fate = Fates[I - Begin];
                bool Dies = Fate == EFate::Starves;
                if (Fate == EFate::Draws) {
                    Dies = TRandom::RealOf(*AgeDraw++) > kAgeDeathDraw;
                }
                if (Dies) {
                    const TGenome Gone = std::move(Living[I].Genome);
                } else {
                    Survive(Living[I]);
                }
            }
            Unsettled = Begin;
            KeepBlock();
        }
        if (Unsettled == 1) {
            TCritter& C = Living[0];
            Feed(C, 0);
            // The last critter left is never taken.
            if (Free < Slots.size() && Dies(C, World.Random)) {
                const TGenome Gone = std::move(C.Genome);
            } else {
                Survive(C);
            }
            Unsettled = 0;
            KeepBlock();
        }
    } catch (...) {
        // A draw that fails (only a scripted source can) leaves the critters not yet settled
        // in place, fed and moved or not: the population is whole, if not swept.
        for (size_t J = Unsettled; J-- > 0;) {
            --Free;
            if (&Slots[Free] != &Living[J]) {
                Slots[Free] = std::move(Living[J]);
            }
        }
        Pop.SetFirstLiving(Free);
        throw;
    }
    Pop.SetFirstLiving(Free);
    // The breeders were noted by their slots, newest first: the next cycle breeds them by
    // index, oldest first.
    std::reverse(Breeders.begin(), Breeders.end());
    for (uint32_t& Slot : Breeders) {
        Slot -= static_cast<uint32_t>(Free);
    }
    KeepSurvey(Pop, Sum, Best, BestSlot, BirthEnergy);
}

void TFastCycle::KeepSurvey(TPop& Pop, const TExactFitnessSum& Sum, double Best, size_t BestSlot,
                            double BirthEnergy) {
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
    Pop.KeepSurvey(Survey, BirthEnergy, Breeders);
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
